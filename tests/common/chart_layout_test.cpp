// The chart's layout with text of known size: every place follows from the measure alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_on_form.h"

namespace {

struct ChartOnForm : testing::Test, FormWithChart {};

TEST_F(ChartOnForm, PlotIsWhatTheTitleLabelsAndTicksLeave)
{
    const chart::ChartLayout shown = layout();
    // The title "TChart": 36 wide, centred, 4 from the top; then half a label above the plot.
    ASSERT_EQ(shown.titleLines.size(), 1u);
    EXPECT_EQ(shown.titleLines[0].box, (chart::RectF{(251 - 36) / 2.0, 4, 36, 10}));
    EXPECT_EQ(shown.plot.top, 23);
    // Left: margin 4, the widest label "50" (12), gap 2, ticks 4. Bottom: margin, a label, gap, ticks.
    EXPECT_EQ(shown.plot.left, 22);
    EXPECT_EQ(shown.plot.bottom(), 145 - 4 - 10 - 2 - 4);
    EXPECT_EQ(shown.plot.right(), 251 - 4);
}

TEST_F(ChartOnForm, LabelsStandBesideTheirValuesAndBarsOnTheScale)
{
    const chart::ChartLayout shown = layout();
    const chart::RectF& plot = shown.plot;
    ASSERT_EQ(shown.leftAxis.labels.size(), 6u);
    for (std::size_t index = 0; index < 6; ++index) {
        const chart::TextLayout& label = shown.leftAxis.labels[index];
        EXPECT_EQ(label.text, std::to_string(10 * index));
        EXPECT_EQ(label.box.right(), plot.left - 4 - 2);
        EXPECT_DOUBLE_EQ(label.box.center().y, plot.bottom() - plot.height * static_cast<double>(index) / 5);
    }
    ASSERT_EQ(shown.bars.size(), 4u);
    const std::vector<int> heights{0, 50, 25, 10};
    for (std::size_t index = 0; index < 4; ++index) {
        const chart::Rect& bar = shown.bars[index].rect;
        EXPECT_EQ(bar.top + bar.height, plot.bottom());
        EXPECT_NEAR(bar.height, plot.height * heights[index] / 50, 0.5);
        EXPECT_NEAR(bar.left + bar.width / 2.0, shown.bottomAxis.labels[index].box.center().x, 0.5);
    }
    EXPECT_EQ(shown.bars[1].rect.top, plot.top);
}

// -0.3 + 3 * 0.1 is not exactly 0 in floating point; the label still reads "0".
TEST_F(ChartOnForm, AScaleThroughZeroLabelsItZero)
{
    chart->LeftAxis->Minimum = -0.3;
    chart->LeftAxis->Maximum = 0.3;
    chart->LeftAxis->Increment = 0.1;
    std::vector<std::string> texts;
    for (const chart::TextLayout& label : layout().leftAxis.labels)
        texts.push_back(label.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}));
}

TEST_F(ChartOnForm, LegendTakesItsWidestTextFromTheRightEdge)
{
    chart->Legend->Visible = true;
    series->Clear();
    series->Add(5, "short");
    series->Add(7, "the longest");
    const chart::ChartLayout shown = layout();
    ASSERT_TRUE(shown.legend.has_value());
    // Padding 3, swatch 8, gap 3, "the longest" 66, padding 3; then a gap of 6 to the plot.
    EXPECT_EQ(shown.legend->box.width, 83);
    EXPECT_EQ(shown.legend->box.right(), 251 - 4);
    EXPECT_EQ(shown.plot.right(), 251 - 4 - 83 - 6);
    EXPECT_EQ(shown.legend->box.height, 3 + 2 * 10 + 3);
}

}  // namespace
