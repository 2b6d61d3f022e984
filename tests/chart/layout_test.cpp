// The chart's layout as numbers, for the set-up's settings and a table of heights.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "real_form.h"

namespace {

// Each case lays the program's chart out with four given heights and checks the resulting geometry
// in pixels. The fixture creates the form, puts the case's heights in place of its bars and then
// calls layOutChart, so the stored layout belongs to those heights. The tests read that layout and
// change nothing on the chart. The suite at the end supplies five sets of heights, and every test
// runs once for each of them.
struct Heights {
    int a, b, c, d;
};

void PrintTo(const Heights& h, std::ostream* out)
{
    *out << "heights " << h.a << ", " << h.b << ", " << h.c << ", " << h.d;
}

class ChartLayoutTest : public testing::TestWithParam<Heights> {
protected:
    ChartLayoutTest()
    {
        const Heights& h = GetParam();
        // The heights have to go in before the layout is computed below: the layout is a result
        // held by value, and later changes to the series would not show in it.
        created.useHeights({h.a, h.b, h.c, h.d});
        chart = created.form->Chart1;
        layout = chart::layOutChart(*chart, {chart->Width, chart->Height}, chart::QtTextMeasure());
    }

    std::vector<int> heights() const
    {
        const Heights& h = GetParam();
        return {h.a, h.b, h.c, h.d};
    }

    RealForm created;
    // Borrowed from the form that created holds, so the fixture does not free it. It is set in the
    // constructor once the form exists.
    chart::TChart* chart = nullptr;
    chart::ChartLayout layout;
};

TEST_P(ChartLayoutTest, LeftAxisHasTicksAndLabelsEveryTenFromZeroToFifty)
{
    const chart::AxisLayout& axis = layout.leftAxis;
    // Six ticks are the values 0, 10, 20, 30, 40 and 50. The three size checks stop the test
    // before the loop could index past the end.
    ASSERT_EQ(axis.ticks.size(), 6u);
    ASSERT_EQ(axis.labels.size(), 6u);
    ASSERT_EQ(axis.grid.size(), 6u);
    for (std::size_t index = 0; index < 6; ++index) {
        const chart::TickMark& tick = axis.ticks[index];
        EXPECT_DOUBLE_EQ(tick.value, 10.0 * static_cast<double>(index));
        // A tick of length 0 is still in the layout as a point, and its y is what the label and
        // the grid line of the same step are compared with.
        EXPECT_EQ(tick.length, 0);
        EXPECT_EQ(tick.line.length(), 0.0);
        EXPECT_EQ(axis.labels[index].text, std::to_string(10 * index));
        EXPECT_NEAR(axis.labels[index].box.center().y, tick.line.p1.y, 0.5);
        EXPECT_LT(axis.labels[index].box.right(), layout.plot.left);
        EXPECT_DOUBLE_EQ(axis.grid[index].p1.y, tick.line.p1.y);
    }
    // y grows downwards, so the value 0 lies on the plot's bottom edge and 50 on its top edge.
    EXPECT_DOUBLE_EQ(axis.ticks.front().line.p1.y, layout.plot.bottom());
    EXPECT_DOUBLE_EQ(axis.ticks.back().line.p1.y, layout.plot.top);
}

TEST_P(ChartLayoutTest, LeftAxisHasOneInwardMinorTickBetweenNeighbouringSteps)
{
    const std::vector<chart::TickMark>& minor = layout.leftAxis.minorTicks;
    // Six ticks leave five gaps, with one minor tick in the middle of each: 5, 15, 25, 35 and 45.
    ASSERT_EQ(minor.size(), 5u);
    for (std::size_t index = 0; index < minor.size(); ++index) {
        EXPECT_DOUBLE_EQ(minor[index].value, 5.0 + 10.0 * static_cast<double>(index));
        // A negative length points into the plot: with -5 the line runs from plot.left to
        // plot.left + 5.
        EXPECT_EQ(minor[index].length, -5);
        EXPECT_DOUBLE_EQ(minor[index].line.p1.x, layout.plot.left);
        EXPECT_DOUBLE_EQ(minor[index].line.p2.x, layout.plot.left + 5);
        EXPECT_DOUBLE_EQ(minor[index].line.p1.y, minor[index].line.p2.y);
    }
}

TEST_P(ChartLayoutTest, BottomAxisShowsTheLabelsLeftToRightWithoutGridOrTicks)
{
    const chart::AxisLayout& axis = layout.bottomAxis;
    EXPECT_TRUE(axis.ticks.empty());
    EXPECT_TRUE(axis.minorTicks.empty());
    EXPECT_TRUE(axis.grid.empty());
    ASSERT_EQ(axis.labels.size(), 4u);
    const std::vector<std::string> expected{"A", "B", "C", "D"};
    for (int index = 0; index < 4; ++index) {
        const chart::TextLayout& label = axis.labels[static_cast<std::size_t>(index)];
        EXPECT_EQ(label.text, expected[static_cast<std::size_t>(index)]);
        EXPECT_GT(label.box.top, layout.plot.bottom());
        EXPECT_LE(label.box.bottom(), chart->Height);
        if (index > 0) {
            // Each label must start strictly to the right of the one before it, so neighbours
            // neither overlap nor touch.
            EXPECT_GT(label.box.left, axis.labels[static_cast<std::size_t>(index) - 1].box.right());
        }
    }
}

TEST_P(ChartLayoutTest, BarsStandOnTheAxisUnderTheirLabelsAsHighAsTheFixedScaleSays)
{
    ASSERT_EQ(layout.bars.size(), 4u);
    // The left axis spans 50 units over the plot's height, so a bar of 25 takes half of it.
    const double pixelsPerUnit = layout.plot.height / 50.0;
    const std::vector<int> h = heights();
    for (std::size_t index = 0; index < 4; ++index) {
        const chart::Rect& bar = layout.bars[index].rect;
        SCOPED_TRACE(testing::Message() << "bar " << index << " of height " << h[index]);
        EXPECT_EQ(layout.bars[index].color, 0x005BA466);
        EXPECT_NEAR(bar.height, h[index] * pixelsPerUnit, 1.0);
        // A height of 0 gives an empty rectangle, but the bar keeps its entry, so bar and label
        // indices still match.
        EXPECT_EQ(bar.isEmpty(), h[index] == 0);
        EXPECT_GT(bar.top, layout.plot.top);
        EXPECT_EQ(bar.top + bar.height, layout.plot.bottom());
        EXPECT_NEAR(bar.left + bar.width / 2.0, layout.bottomAxis.labels[index].box.center().x, 1.0);
        // The one-pixel tolerance above would let equal heights differ, so earlier bars are
        // compared directly: 49 beside 49 must give the same pixel height, and 10 before 20 a
        // strictly smaller one.
        for (std::size_t other = 0; other < index; ++other) {
            if (h[other] == h[index]) {
                EXPECT_EQ(bar.height, layout.bars[other].rect.height);
            }
            if (h[other] < h[index]) {
                EXPECT_LT(layout.bars[other].rect.height, bar.height);
            }
        }
    }
}

TEST_P(ChartLayoutTest, TitleIsOneCentredLineAboveThePlot)
{
    ASSERT_EQ(layout.titleLines.size(), 1u);
    EXPECT_EQ(layout.titleLines[0].text, "棒グラフの例");
    EXPECT_NEAR(layout.title.center().x, chart->Width / 2.0, 0.5);
    EXPECT_GE(layout.title.top, 0);
    // The last label is the one for 50 at the top of the axis, the highest text that the title
    // could run into.
    EXPECT_LT(layout.title.bottom(), layout.leftAxis.labels.back().box.top);
    EXPECT_FALSE(layout.legend.has_value());
    EXPECT_TRUE(layout.marks.empty());
}

// The rows cover no height at all, the largest height throughout, repeated heights, a rising row,
// and neighbouring values such as 0 and 1 or 48 and 49.
INSTANTIATE_TEST_SUITE_P(Heights, ChartLayoutTest,
                         testing::Values(Heights{0, 0, 0, 0}, Heights{49, 49, 49, 49}, Heights{0, 49, 25, 25},
                                         Heights{10, 20, 30, 40}, Heights{49, 0, 1, 48}));

}  // namespace
