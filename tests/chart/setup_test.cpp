// The chart set-up of the form's OnCreate, and the settings the form description gives.
#include <gtest/gtest.h>

#include <vector>

#include "chart/palette.h"
#include "real_form.h"
#include "ui/random.h"

namespace {

// The tests look at the form in two states: after its OnCreate has run, and as read from its
// description with Creation::DescriptionOnly. To check random heights, draws restarts the
// generator from a given seed and repeats the four calls of Random(50) that the set-up is expected
// to make. The seed is shared by the whole program and draws overwrites it, so a test that wants
// the seed of a form's start has to read ui::RandSeed() before it calls draws.
std::vector<int> draws(std::uint64_t seed)
{
    ui::SetRandSeed(seed);
    std::vector<int> result;
    for (int bar = 0; bar < 4; ++bar)
        result.push_back(ui::Random(50));
    return result;
}

TEST(ChartSetUp, TitleIsExactlyTheOneJapaneseLine)
{
    const RealForm created;
    EXPECT_EQ(created.form->Chart1->Title->Text->Lines(), std::vector<std::string>{"棒グラフの例"});
}

TEST(ChartSetUp, FourBarsAtXZeroToThreeLabelledInOrderInTheSeriesColour)
{
    const RealForm created;
    const chart::TBarSeries& series = *created.form->Series1;
    ASSERT_EQ(created.form->Chart1->SeriesCount(), 1);
    // Compared by address: the chart's one series has to be the form's own Series1, not another
    // one with equal values.
    EXPECT_EQ(created.form->Chart1->Series(0), &series);
    ASSERT_EQ(series.Count(), 4);
    EXPECT_EQ(series.SeriesColor, 0x005BA466);
    const std::vector<std::string> labels{"A", "B", "C", "D"};
    for (int index = 0; index < 4; ++index) {
        const chart::ChartPoint& point = series.Points()[static_cast<std::size_t>(index)];
        EXPECT_EQ(point.x, index);
        EXPECT_EQ(point.label, labels[static_cast<std::size_t>(index)]);
        // The points store the marker for the series' colour, and ValueColor turns it into the
        // real one. In 0x005BA466 the low byte is red, which gives red 102, green 164 and blue 91.
        EXPECT_EQ(point.color, chart::clUseSeriesColor);
        EXPECT_EQ(series.ValueColor(index), 0x005BA466);
    }
}

TEST(ChartSetUp, HeightsAreTheSeededGeneratorsDrawsInOrder)
{
    // The heights differ from start to start, so one start proves little; twenty are compared with
    // their own seeds.
    for (int start = 0; start < 20; ++start) {
        const RealForm created;
        // RandSeed still gives the value the set-up began with, although numbers have been drawn
        // since. That is why the sequence can be repeated from it.
        const std::vector<int> expected = draws(ui::RandSeed());
        for (int index = 0; index < 4; ++index) {
            const double height = created.form->Series1->YValues->Value(index);
            EXPECT_EQ(height, expected[static_cast<std::size_t>(index)]);
            EXPECT_GE(height, 0);
            EXPECT_LE(height, 49);
        }
    }
}

TEST(ChartSetUp, EveryStartSeedsAfreshAndOtherSeedsGiveOtherHeights)
{
    std::uint64_t firstSeed = 0;
    {
        // The inner block frees the first form before the second is created; its seed is kept
        // outside the block for the comparison.
        const RealForm created;
        firstSeed = ui::RandSeed();
    }
    const RealForm second;
    EXPECT_NE(ui::RandSeed(), firstSeed);
    // These calls replace the program's seed, so they come after the check that needs the second
    // form's seed.
    EXPECT_NE(draws(1), draws(2));
    EXPECT_EQ(draws(7), draws(7));
}

TEST(ChartSetUp, LeftAxisIsFixedAndBottomAxisLinesAreHidden)
{
    const RealForm created;
    const chart::TChartAxis& left = *created.form->Chart1->LeftAxis;
    EXPECT_FALSE(left.Automatic);
    EXPECT_FALSE(left.AutomaticMinimum);
    EXPECT_FALSE(left.AutomaticMaximum);
    EXPECT_EQ(left.Minimum, 0.0);
    EXPECT_EQ(left.Maximum, 50.0);
    EXPECT_EQ(left.Increment, 10.0);
    EXPECT_EQ(left.TickLength, 0);
    EXPECT_EQ(left.MinorTickCount, 1);
    EXPECT_EQ(left.MinorTickLength, -5);
    EXPECT_TRUE(left.Grid->Visible);
    const chart::TChartAxis& bottom = *created.form->Chart1->BottomAxis;
    EXPECT_FALSE(bottom.Grid->Visible);
    EXPECT_FALSE(bottom.Ticks->Visible);
    EXPECT_FALSE(bottom.MinorTicks->Visible);
}

TEST(ChartDescription, HoldsEveryDesignTimeSettingOfTheChart)
{
    // Without OnCreate the title is still the one line "TChart" from the description; the Japanese
    // title comes with the set-up.
    const RealForm read(Creation::DescriptionOnly);
    const chart::TChart& chart = *read.form->Chart1;
    EXPECT_EQ(chart.Title->Text->Lines(), std::vector<std::string>{"TChart"});
    EXPECT_EQ(chart.BackWall->Brush->Color, ui::clWhite);
    EXPECT_EQ(chart.BackWall->Brush->Style, chart::bsClear);
    EXPECT_FALSE(chart.Legend->Visible);
    EXPECT_FALSE(chart.View3D);
    EXPECT_EQ(chart.ColorPaletteIndex, 13);
    EXPECT_EQ(chart::colorPalette(13).size(), 12u);
    // The list grows to eleven fonts: the legend's, then for each of the five axes the one for its
    // labels and the one for its title.
    std::vector<const ui::TFont*> fonts{chart.Legend->Font};
    for (const chart::TChartAxis* axis :
         {chart.BottomAxis, chart.DepthAxis, chart.LeftAxis, chart.RightAxis, chart.TopAxis}) {
        fonts.push_back(axis->LabelsFont);
        fonts.push_back(axis->Title->Font);
    }
    for (const ui::TFont* font : fonts) {
        EXPECT_EQ(font->GetName(), std::string("ＭＳ Ｐ明朝"));
        EXPECT_EQ(font->Charset, ui::SHIFTJIS_CHARSET);
    }
    EXPECT_EQ(chart.Left, 33);
    EXPECT_EQ(chart.Top, 223);
    EXPECT_EQ(chart.Width, 251);
    EXPECT_EQ(chart.Height, 145);
}

TEST(ChartDescription, HoldsEveryDesignTimeSettingOfTheSeries)
{
    const RealForm read(Creation::DescriptionOnly);
    const chart::TBarSeries& series = *read.form->Series1;
    EXPECT_EQ(series.Owner(), read.form);
    EXPECT_EQ(series.ParentChart, read.form->Chart1);
    EXPECT_FALSE(series.Marks->Visible);
    EXPECT_TRUE(series.Marks->Arrow->Visible);
    EXPECT_EQ(series.Marks->Callout->Brush->Color, ui::clBlack);
    EXPECT_TRUE(series.Marks->Callout->Arrow->Visible);
    EXPECT_EQ(series.Marks->Font->GetName(), std::string("ＭＳ Ｐ明朝"));
    EXPECT_EQ(series.Marks->Font->Charset, ui::SHIFTJIS_CHARSET);
    // In hexadecimal this is 0x57C19F, not the 0x005BA466 that the series has once OnCreate has
    // run.
    EXPECT_EQ(series.SeriesColor, 5751199);
    EXPECT_EQ(series.XValues->GetName(), std::string("X"));
    EXPECT_EQ(series.XValues->Order, chart::loAscending);
    EXPECT_EQ(series.YValues->GetName(), std::string("縦棒"));
    EXPECT_EQ(series.YValues->Order, chart::loNone);
    // The description brings no points; the four bars are added by OnCreate.
    EXPECT_EQ(series.Count(), 0);
}

}  // namespace
