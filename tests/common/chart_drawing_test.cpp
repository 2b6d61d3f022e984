// What the chart's drawing step asks a canvas to draw: what is shown, and in which colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "chart_drawing.h"
#include "chart_on_form.h"
#include "recording_canvas.h"

namespace {

// The chart is laid out and then drawn on a canvas that records what it is asked to draw. Drawn
// keeps the layout and the recording together, so the helpers can look up a part by the exact
// coordinates that the layout gave it. One table switches parts on and off and asks whether they
// were drawn; another varies the background and checks the colours chosen for lines and texts. Two
// further tests check that no line shrinks to a point and that bars are cut off at the plot's
// edges.
struct Drawn {
    chart::ChartLayout layout;
    RecordingCanvas canvas;
};

Drawn drawnChart(const FormWithChart& form)
{
    // The layout is taken here, at the time of the call, so whatever a test wants to change on the
    // form has to be set before drawnChart is called.
    Drawn drawn{form.layout(), {}};
    chart::drawChart(*form.chart, drawn.layout, drawn.canvas);
    return drawn;
}

// The lines drawn together with line; null where it was not drawn.
const DrawnLines* linesWith(const RecordingCanvas& canvas, const chart::LineF& line)
{
    for (const DrawnLines& drawn : canvas.lines) {
        // The match is exact, without a tolerance. The result points into canvas.lines, so it can
        // be used for as long as that canvas exists; the caller reads the colour and style of the
        // group from it.
        if (std::find(drawn.lines.begin(), drawn.lines.end(), line) != drawn.lines.end())
            return &drawn;
    }
    return nullptr;
}

bool filled(const RecordingCanvas& canvas, const chart::RectF& area)
{
    // Only a fill of exactly this area counts: one that was cut to a smaller rectangle is not
    // found.
    return std::any_of(canvas.fills.begin(), canvas.fills.end(), [&](const DrawnFill& fill) { return fill.area == area; });
}

bool boxed(const RecordingCanvas& canvas, const chart::RectF& box)
{
    return std::any_of(canvas.boxes.begin(), canvas.boxes.end(), [&](const DrawnBox& drawn) { return drawn.box == box; });
}

// The callout's head: a square of 3 at the bar's end of the first mark's arrow.
chart::RectF headOfFirstMark(const chart::ChartLayout& layout)
{
    const chart::PointF end = layout.marks.at(0).arrow.p1;
    // The square stands on the arrow's end: for an end at (100, 50) it runs from 99 to 102 across
    // and from 47 to 50 down.
    return {end.x - 1, end.y - 3, 3, 3};
}

// One row of the table: setUp changes a new form, shown looks for the part in the result, and
// expected is false in the rows that hide it.
struct ShownCase {
    const char* name;
    std::function<void(FormWithChart&)> setUp;
    std::function<bool(const Drawn&)> shown;
    bool expected;
};

void PrintTo(const ShownCase& row, std::ostream* out)
{
    *out << row.name;
}

void showMarks(FormWithChart& form)
{
    form.series->Marks->Visible = true;
}

const auto axisLine = [](const Drawn& drawn) { return linesWith(drawn.canvas, drawn.layout.leftAxis.line) != nullptr; };
// at(0) throws if the layout has no marks, so rows that use this or calloutHead have to call
// showMarks first, even when they go on to hide the arrow.
const auto markArrow = [](const Drawn& drawn) { return linesWith(drawn.canvas, drawn.layout.marks.at(0).arrow) != nullptr; };
const auto calloutHead = [](const Drawn& drawn) { return filled(drawn.canvas, headOfFirstMark(drawn.layout)); };
const auto plotFill = [](const Drawn& drawn) { return filled(drawn.canvas, drawn.layout.plot); };
const auto legendBox = [](const Drawn& drawn) {
    // A layout without a legend counts as not shown; the check also keeps the empty optional from
    // being dereferenced.
    return drawn.layout.legend.has_value() && boxed(drawn.canvas, drawn.layout.legend->box);
};
const auto markCard = [](const Drawn& drawn) {
    return !drawn.layout.marks.empty() && boxed(drawn.canvas, drawn.layout.marks[0].text.box);
};
const auto tickLines = [](const Drawn& drawn) {
    const auto& ticks = drawn.layout.leftAxis.ticks;
    // all_of is true for an empty list, so without the check for emptiness a chart with no ticks
    // would count as one that draws them.
    return !ticks.empty() && std::all_of(ticks.begin(), ticks.end(), [&](const chart::TickMark& tick) {
        return linesWith(drawn.canvas, tick.line) != nullptr;
    });
};

// Where a part can be hidden, the row that hides it follows one that shows it, so a lookup that
// finds nothing in either case would fail. In TicksOfLength0 the layout still has its ticks; the
// point is that they are not drawn.
const ShownCase shownCases[] = {
    {"AxisLine", [](FormWithChart&) {}, axisLine, true},
    {"AxisLineHidden", [](FormWithChart& f) { f.chart->LeftAxis->Axis->Visible = false; }, axisLine, false},
    {"MarkArrow", showMarks, markArrow, true},
    {"MarkArrowHidden", [](FormWithChart& f) { showMarks(f); f.series->Marks->Arrow->Visible = false; }, markArrow, false},
    {"CalloutHead", showMarks, calloutHead, true},
    {"CalloutHidden", [](FormWithChart& f) { showMarks(f); f.series->Marks->Callout->Arrow->Visible = false; },
     calloutHead, false},
    {"SolidWall", [](FormWithChart&) {}, plotFill, true},
    {"ClearWall", [](FormWithChart& f) { f.chart->BackWall->Brush->Style = chart::bsClear; }, plotFill, false},
    {"Ticks", [](FormWithChart&) {}, tickLines, true},
    {"TicksOfLength0", [](FormWithChart& f) { f.chart->LeftAxis->TickLength = 0; }, tickLines, false},
    {"Legend", [](FormWithChart& f) { f.chart->Legend->Visible = true; }, legendBox, true},
    {"MarkCard", showMarks, markCard, true},
};

// The test is itself a FormWithChart, so each row gets a new form and can pass *this to setUp and
// drawnChart.
struct ChartShows : testing::TestWithParam<ShownCase>, FormWithChart {};

TEST_P(ChartShows, Drawn)
{
    GetParam().setUp(*this);
    EXPECT_EQ(GetParam().shown(drawnChart(*this)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChartShows, testing::ValuesIn(shownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A tick of length 0 is a point, and a canvas may draw a point as a pixel.
TEST(ChartDrawing, NoLineIsAPoint)
{
    FormWithChart form;
    form.chart->LeftAxis->TickLength = 0;
    form.chart->LeftAxis->MinorTickLength = 0;
    const Drawn drawn = drawnChart(form);
    for (const DrawnLines& lines : drawn.canvas.lines) {
        for (const chart::LineF& line : lines.lines)
            EXPECT_GT(line.length(), 0);
    }
}

TEST(ChartDrawing, BarsStayInsideThePlot)
{
    FormWithChart form;
    // The first bar, at 0, lies left of the plot, which starts at 1; the second stands half out.
    form.series->Clear();
    for (const char* label : {"A", "B", "C", "D"})
        form.series->Add(20, label);
    // The fixed range from 1 to 3.5 leaves out the bar at 0 and keeps those at 1, 2 and 3. The
    // maximum goes in before the minimum because an axis refuses a minimum above its maximum.
    form.chart->BottomAxis->Automatic = false;
    form.chart->BottomAxis->Maximum = 3.5;
    form.chart->BottomAxis->Minimum = 1.0;
    const Drawn drawn = drawnChart(form);
    const chart::RectF& plot = drawn.layout.plot;
    std::vector<chart::RectF> bars;
    for (const DrawnFill& fill : drawn.canvas.fills) {
        // The walls are filled on the same canvas, so the bars are picked out by colour. No point
        // was given a colour of its own, so the first point's colour stands for all four.
        if (fill.color == form.series->ValueColor(0))
            bars.push_back(fill.area);
    }
    // The bar at 0 must not be drawn at all, not even as an empty rectangle, and the check
    // protects bars[0] below.
    ASSERT_EQ(bars.size(), 3u);
    for (const chart::RectF& bar : bars) {
        EXPECT_GE(bar.left, plot.left);
        EXPECT_LE(bar.right(), plot.right());
        EXPECT_GE(bar.top, plot.top);
        EXPECT_LE(bar.bottom(), plot.bottom());
    }
    EXPECT_EQ(bars[0].left, plot.left);
    // The first bar drawn is the second in the layout, since the one at 0 was left out; hence
    // index 0 here against 1 there. It has lost the part to the left of the plot and is narrower
    // than laid out.
    EXPECT_LT(bars[0].width, drawn.layout.bars[1].rect.width);
}

// The colours of the chart's lines and texts on a background of the chart's colour.
struct ColourCase {
    const char* name;
    ui::TColor background;
    ui::TColor axisPen;  // the axis line's own colour
    ui::TColor axis;     // the colours they are drawn in
    ui::TColor ticks;    // whose pen stays black
    ui::TColor grid;
    ui::TColor text;
};

void PrintTo(const ColourCase& row, std::ostream* out)
{
    *out << row.name;
}

// A pen keeps its colour where that stands out and otherwise turns black or white: on grey the
// grid becomes black, on black the axis becomes white. In OwnColourKept the yellow axis stays
// while the black ticks beside it turn white. The last row's background names a system colour
// instead of giving red, green and blue.
const ColourCase colourCases[] = {
    {"Light", 0xF0F0F0, ui::clBlack, ui::clBlack, ui::clBlack, ui::clGray, ui::clBlack},
    // Grey stands out from this dark grey by just over 3 to 1.
    {"DarkGrey", 0x373737, ui::clBlack, ui::clWhite, ui::clWhite, ui::clGray, ui::clWhite},
    {"Black", ui::clBlack, ui::clBlack, ui::clWhite, ui::clWhite, ui::clGray, ui::clWhite},
    {"Grey", ui::clGray, ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack, ui::clBlack},
    {"OwnColourKept", 0x373737, ui::clYellow, ui::clYellow, ui::clWhite, ui::clGray, ui::clWhite},
    {"SystemColour", ui::clBtnFace, ui::clBlack, ui::clBlack, ui::clBlack, ui::clGray, ui::clBlack},
};

struct ChartColours : testing::TestWithParam<ColourCase>, FormWithChart {};

TEST_P(ChartColours, StandOut)
{
    const ColourCase& row = GetParam();
    chart->Color = row.background;
    // With a clear wall the lines in the plot stand on the chart's colour; a solid one would put
    // its own colour behind them.
    chart->BackWall->Brush->Style = chart::bsClear;
    chart->LeftAxis->Axis->Color = row.axisPen;
    series->Marks->Visible = false;  // their texts stand on cards of their own
    const Drawn drawn = drawnChart(*this);
    const DrawnLines* axis = linesWith(drawn.canvas, drawn.layout.leftAxis.line);
    const DrawnLines* grid = linesWith(drawn.canvas, drawn.layout.leftAxis.grid.at(0));
    const DrawnLines* minorTicks = linesWith(drawn.canvas, drawn.layout.leftAxis.minorTicks.at(0).line);
    // All three lines must have been found before their colours are read, since linesWith gives
    // null for a line that was not drawn.
    ASSERT_TRUE(axis != nullptr && grid != nullptr && minorTicks != nullptr);
    EXPECT_EQ(axis->color, row.axis);
    EXPECT_EQ(grid->color, row.grid);
    EXPECT_EQ(grid->style, chart::LineStyle::Dotted);
    EXPECT_EQ(minorTicks->color, row.ticks);
    // With no texts recorded the loop would check nothing and the test would pass.
    ASSERT_FALSE(drawn.canvas.texts.empty());
    for (const DrawnTexts& texts : drawn.canvas.texts)
        EXPECT_EQ(texts.color, row.text) << texts.texts.at(0);
}

INSTANTIATE_TEST_SUITE_P(Table, ChartColours, testing::ValuesIn(colourCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
