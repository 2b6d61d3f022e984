// The chart's settings: what they refuse, how they interact, and errors in a description.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "chart/palette.h"
#include "chart_form.h"
#include "ui/form_description_error.h"

namespace {

using chart::TChartAxis;

// The tests work on three levels: settings objects built alone with a change callback, series and
// charts built without a form, and whole forms read from a description text. The first level
// covers how settings affect each other, which values are refused, and how many notices a change
// sends. The second covers the order of points and the choice of colours. The last feeds faulty
// descriptions to TChartForm and compares the line and the problem carried by the error.
TEST(ChartAxis, AutomaticTurnsBothAutomaticBoundsOffAndOn)
{
    // These tests do not look at notices, so the callback does nothing.
    TChartAxis axis([] {});
    EXPECT_TRUE(axis.AutomaticMinimum);
    axis.Automatic = false;
    EXPECT_FALSE(axis.AutomaticMinimum);
    EXPECT_FALSE(axis.AutomaticMaximum);
    // The minimum is still fixed here, and one automatic bound is not enough for Automatic to read
    // as true.
    axis.AutomaticMaximum = true;
    EXPECT_FALSE(axis.Automatic);
    axis.Automatic = true;
    EXPECT_TRUE(axis.AutomaticMinimum);
    EXPECT_TRUE(axis.AutomaticMaximum);
}

TEST(ChartAxis, StartsWithTheUsualTickSettings)
{
    const TChartAxis axis([] {});
    EXPECT_EQ(axis.TickLength, 4);
    EXPECT_EQ(axis.MinorTickCount, 3);
    EXPECT_EQ(axis.MinorTickLength, 2);
    EXPECT_EQ(axis.Minimum, 0.0);
}

TEST(ChartAxis, RefusesCrossingBoundsANegativeIncrementAndWhatCannotBeDrawnAndKeepsItsValues)
{
    TChartAxis axis([] {});
    // The bounds are checked against each other at each assignment, so the maximum goes in before
    // the minimum rises to 10. The messages expected below quote these values.
    axis.Maximum = 50.0;
    axis.Minimum = 10.0;
    axis.Increment = 5.0;
    // If set returns normally, the failure is recorded and the test goes on. An exception of
    // another type leaves the lambda and fails the test, and the message has to match in full.
    const auto refuses = [](auto set, const std::string& message) {
        try {
            set();
            ADD_FAILURE() << "accepted what should give: " << message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
    };
    refuses([&] { axis.Maximum = 9.5; }, "the axis maximum 9.5 is below its minimum 10");
    refuses([&] { axis.Minimum = 60.0; }, "the axis minimum 60 is above its maximum 50");
    refuses([&] { axis.Increment = -1.0; }, "the axis increment -1 is negative");
    refuses([&] { axis.Increment = std::numeric_limits<double>::infinity(); },
            "the axis increment inf is not a finite number");
    refuses([&] { axis.Minimum = std::numeric_limits<double>::quiet_NaN(); }, "the axis minimum nan is not a finite number");
    refuses([&] { axis.Maximum = -std::numeric_limits<double>::infinity(); },
            "the axis maximum -inf is not a finite number");
    // Six refused assignments later, the three values are still the ones set at the start: a
    // refusal changes nothing.
    EXPECT_EQ(axis.Minimum, 10.0);
    EXPECT_EQ(axis.Maximum, 50.0);
    EXPECT_EQ(axis.Increment, 5.0);
    // Both bounds can be finite while their difference is not. From -7e307 to 1e308 is 1.7e308,
    // which a double still holds; from -1e308 it would be 2e308, beyond its largest value of about
    // 1.8e308.
    axis.Maximum = 1e308;
    axis.Minimum = -7e307;
    refuses([&] { axis.Minimum = -1e308; }, "the axis range from -1e+308 to 1e+308 is too wide to draw");
    EXPECT_EQ(axis.Minimum, -7e307);
    axis.Maximum = 50.0;
    axis.Minimum = 10.0;
    // Equal bounds are accepted; it takes a maximum below the minimum to be refused.
    axis.Maximum = 10.0;
    EXPECT_EQ(axis.Maximum, 10.0);
}

// Counts the repaint notices that a chart's parts send.
struct Notices {
    int count = 0;
    chart::ChangeNotice notice()
    {
        // The callback keeps a pointer to this object, so a Notices has to stay in place for as
        // long as a part may still call it.
        return [this] { ++count; };
    }
};

TEST(ChartSettings, ChangingOneSendsOneNoticeAndSettingItAgainSendsNone)
{
    // Declared before the parts that report to it, so it is destroyed after them.
    Notices notices;
    TChartAxis axis(notices.notice());
    chart::TChartPen pen(notices.notice(), ui::clBlack);
    chart::TChartBrush brush(notices.notice(), ui::clWhite);
    chart::TChartLegend legend(notices.notice());
    chart::TSeriesMarks marks(notices.notice());
    const std::vector<chart::ChartPoint> points;
    chart::TChartValueList values(points, &chart::ChartPoint::x, notices.notice());
    // The rows run in this order on the same objects, and later ones build on earlier ones.
    // Automatic = false first turns both bounds off; AutomaticMinimum starts as true, so without
    // that row setting it to true would be no change and send no notice.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"Automatic", [&] { axis.Automatic = false; }},
        {"AutomaticMinimum", [&] { axis.AutomaticMinimum = true; }},
        {"AutomaticMaximum", [&] { axis.AutomaticMaximum = true; }},
        {"Maximum", [&] { axis.Maximum = 50.0; }},
        {"Minimum", [&] { axis.Minimum = -5.0; }},
        {"Increment", [&] { axis.Increment = 10.0; }},
        {"TickLength", [&] { axis.TickLength = 0; }},
        {"MinorTickCount", [&] { axis.MinorTickCount = 1; }},
        {"MinorTickLength", [&] { axis.MinorTickLength = -5; }},
        {"axis font", [&] { axis.LabelsFont->Height = -20; }},
        {"Pen.Visible", [&] { pen.Visible = false; }},
        {"Pen.Color", [&] { pen.Color = ui::clRed; }},
        {"Brush.Color", [&] { brush.Color = ui::clNavy; }},
        {"Brush.Style", [&] { brush.Style = chart::bsClear; }},
        {"Legend.Visible", [&] { legend.Visible = false; }},
        {"Marks.Visible", [&] { marks.Visible = false; }},
        {"ValueList.Order", [&] { values.Order = chart::loDescending; }},
    };
    for (const auto& [name, change] : changes) {
        notices.count = 0;
        // The first call must send exactly one notice, even where it alters two values, as
        // Automatic = false does with both bounds. The second call sets what is already there and
        // must leave the count at 1.
        change();
        EXPECT_EQ(notices.count, 1) << name;
        change();
        EXPECT_EQ(notices.count, 1) << name << " set to the same value again";
    }
}

TEST(BarSeries, KeepsPointsSortedByXWhenAscendingAndAsAddedOtherwise)
{
    chart::TBarSeries series(nullptr);
    const auto xs = [&] {
        std::vector<double> values;
        for (int index = 0; index < series.XValues->Count(); ++index)
            values.push_back(series.XValues->Value(index));
        return values;
    };
    // Set before the points are added, so that they stay in the order 3, 1, 2.
    series.XValues->Order = chart::loNone;
    series.AddXY(3, 30, "c");
    series.AddXY(1, 10, "a");
    series.AddXY(2, 20, "b");
    EXPECT_EQ(xs(), (std::vector<double>{3, 1, 2}));
    // Changing the order also sorts the points that are already in the list, not just those added
    // later.
    series.XValues->Order = chart::loAscending;
    EXPECT_EQ(xs(), (std::vector<double>{1, 2, 3}));
    // The result is the position the point ends up at: 1.5 goes between 1 and 2, which is index 1.
    EXPECT_EQ(series.AddXY(1.5, 15, "between"), 1);
    EXPECT_EQ(series.Points()[1].label, "between");
    // Add takes no x. With 1, 1.5, 2 and 3 in the list the new point goes to index 4 and gets x 4.
    EXPECT_EQ(series.Add(40, "next"), 4);
    EXPECT_EQ(series.Points()[4].x, 4.0);
    EXPECT_EQ(series.YValues->Value(4), 40.0);
}

TEST(BarSeries, WithoutAColourOfItsOwnTakesItsPlaceInTheChartsPalette)
{
    // Declared before the two series, so it outlives them: second is still attached to it when the
    // test ends.
    chart::TChart chart(nullptr);
    chart.ColorPaletteIndex = 13;
    chart::TBarSeries first(nullptr);
    chart::TBarSeries second(nullptr);
    first.ParentChart = &chart;
    second.ParentChart = &chart;
    EXPECT_EQ(first.SeriesColor, chart::colorPalette(13)[0]);
    EXPECT_EQ(second.SeriesColor, chart::colorPalette(13)[1]);
    // A point given its own colour keeps it, while clUseSeriesColor is looked up when asked for:
    // the second point turns navy although SeriesColor is changed after it was added.
    second.Add(1, "own", ui::clRed);
    second.Add(2, "series'", chart::clUseSeriesColor);
    second.SeriesColor = ui::clNavy;
    EXPECT_EQ(second.ValueColor(0), ui::clRed);
    EXPECT_EQ(second.ValueColor(1), ui::clNavy);
    // Clearing ParentChart takes the series out of the chart. second moves up to first place, but
    // a colour that was set explicitly does not follow the palette.
    first.ParentChart = nullptr;
    EXPECT_EQ(chart.SeriesCount(), 1);
    EXPECT_EQ(second.SeriesColor, ui::clNavy);
}

struct BadSetting {
    std::string chartLine;
    std::string seriesLine;
    int line;
    std::string problem;
};

void PrintTo(const BadSetting& bad, std::ostream* out)
{
    *out << (bad.line == 3 ? bad.chartLine : bad.seriesLine);
}

class ChartDescriptionErrors : public testing::TestWithParam<BadSetting> {};

TEST_P(ChartDescriptionErrors, NameTheLineAndWhatIsWrong)
{
    const BadSetting& bad = GetParam();
    // Lines are counted from 1 with the form's own line as the first, so the number of lines put
    // together here must stay in step with the 3 and 5 in the table.
    const std::string description = "object ChartForm: TChartForm\n"
                                    "  object Chart1: TChart\n"
                                    "    " + bad.chartLine + "\n"
                                    "    object Series1: TBarSeries\n"
                                    "      " + bad.seriesLine + "\n"
                                    "    end\n"
                                    "  end\n"
                                    "end\n";
    try {
        TChartForm form(description);
        ADD_FAILURE() << "read without error";
    } catch (const ui::FormDescriptionError& error) {
        EXPECT_EQ(error.line(), bad.line);
        EXPECT_EQ(error.problem(), bad.problem);
    }
}

// The first rows show that a message from a setting that refuses its value comes through unchanged
// as the problem. The third has two assignments on one line: the range becomes too wide when the
// second bound is read.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChartDescriptionErrors,
    testing::Values(
        BadSetting{"LeftAxis.Maximum = -5", "SeriesColor = 0", 3, "the axis maximum -5 is below its minimum 0"},
        BadSetting{"LeftAxis.Increment = -2.5", "SeriesColor = 0", 3, "the axis increment -2.5 is negative"},
        BadSetting{"LeftAxis.Minimum = -1.0e308 LeftAxis.Maximum = 1.0e308", "SeriesColor = 0", 3,
                   "the axis range from -1e+308 to 1e+308 is too wide to draw"},
        BadSetting{"LeftAxis.Colour = clRed", "SeriesColor = 0", 3, "TChartAxis has no property 'Colour'"},
        BadSetting{"Legend.Visible = False", "Marks.Shown = False", 5, "TSeriesMarks has no property 'Shown'"},
        BadSetting{"ColorPaletteIndex = 99", "SeriesColor = 0", 3, "there is no colour palette number 99"},
        BadSetting{"BackWall.Brush.Style = bsHatched", "SeriesColor = 0", 3,
                   "expected one of bsSolid, bsClear, found the name 'bsHatched'"},
        BadSetting{"Legend.Visible = False", "XValues.Order = loSideways", 5,
                   "expected one of loNone, loAscending, loDescending, found the name 'loSideways'"},
        BadSetting{"Title.Font.Height = 500000000", "SeriesColor = 0", 3,
                   "the font height 500000000 is outside -16384 to 16384"},
        BadSetting{"LeftAxis.LabelsFont.Height = -2147483648", "SeriesColor = 0", 3,
                   "the font height -2147483648 is outside -16384 to 16384"},
        BadSetting{"BottomAxis.LabelsFont.Size = 2147483647", "SeriesColor = 0", 3,
                   "the font size 2147483647 is outside -12288 to 12288"},
        BadSetting{"Title.Text = 'x'", "SeriesColor = 0", 3,
                   "'Text' of TChartTitle is an object: expected '.' and one of its properties"}));

}  // namespace
