// The chart's layout stays finite and small however extreme its settings: labels and minor tick
// marks are bounded by the pixels that can show them, and no coordinate overflows.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <QFontMetricsF>

#include "chart/layout.h"
#include "chart/qt/text_measure.h"
#include "real_form.h"
#include "ui/qt/conversions.h"

namespace {

// One case: a name, the change that makes the chart extreme, and the size to lay it out in, which
// is small unless the case gives another.
struct Extreme {
    std::string what;
    std::function<void(chart::TChart&)> set;
    chart::Size size{251, 145};
};

// GoogleTest finds this by the argument's type and prints the case's name with a failure instead
// of the bytes of the struct.
void PrintTo(const Extreme& extreme, std::ostream* out)
{
    *out << extreme.what;
}

bool finite(const chart::LineF& line)
{
    return std::isfinite(line.p1.x) && std::isfinite(line.p1.y) && std::isfinite(line.p2.x) && std::isfinite(line.p2.y);
}

class BoundedLayout : public testing::TestWithParam<Extreme> {};

TEST_P(BoundedLayout, HasNoMoreLabelsAndMinorTicksThanItsPixelsShowAndOnlyFiniteLines)
{
    const RealForm real;
    chart::TChart& chart = *real.form->Chart1;
    GetParam().set(chart);
    const chart::ChartLayout layout = chart::layOutChart(chart, GetParam().size, chart::QtTextMeasure());

    const chart::AxisLayout& left = layout.leftAxis;
    // Taken without its sign, so that a negative height could not make the bounds below negative.
    const double pixels = std::abs(layout.plot.height);
    const double labelHeight = QFontMetricsF(ui::qtFont(*chart.LeftAxis->LabelsFont)).height();
    EXPECT_GE(left.labels.size(), 1u);
    // Labels at least one label height apart fit once more than the height divides: 100 pixels
    // with labels 20 high allow 6. On a very tall chart the limit of 1000 takes over.
    EXPECT_LE(left.labels.size(), std::min(1000.0, pixels / labelHeight + 1));
    // At most one minor tick for every two pixels, and below also at most 100 for each label,
    // which is what binds on the tallest chart.
    EXPECT_LE(left.minorTicks.size(), pixels / 2);
    EXPECT_LE(left.minorTicks.size(), 100 * left.labels.size());
    for (const chart::TickMark& tick : left.ticks)
        EXPECT_TRUE(finite(tick.line)) << "tick at " << tick.value;
    for (const chart::TickMark& tick : left.minorTicks)
        EXPECT_TRUE(finite(tick.line)) << "minor tick at " << tick.value;
    for (const chart::TickMark& tick : layout.bottomAxis.ticks)
        EXPECT_TRUE(finite(tick.line)) << "bottom tick at " << tick.value;
}

using chart::TChart;
constexpr chart::Size tallest{251, 16777215};

INSTANTIATE_TEST_SUITE_P(
    Settings, BoundedLayout,
    testing::Values(
        Extreme{"an increment too small for the range", [](TChart& c) { c.LeftAxis->Increment = 1e-300; }},
        Extreme{"the widest range a double holds",
                [](TChart& c) {
                    // The range, 1.6e308, still fits a double, but divided by the increment it
                    // overflows to infinity.
                    c.LeftAxis->Minimum = -8e307;
                    c.LeftAxis->Maximum = 8e307;
                    c.LeftAxis->Increment = 1e-300;
                }},
        Extreme{"a range inside its bounds' rounding",
                [](TChart& c) {
                    c.LeftAxis->Maximum = 1e300;
                    // The next double below the maximum: no other double lies between the two
                    // bounds, so stepping through the range cannot make progress.
                    c.LeftAxis->Minimum = std::nextafter(1e300, 0.0);
                }},
        Extreme{"data too far apart for a double",
                [](TChart& c) {
                    c.LeftAxis->Automatic = true;
                    // Each value is finite, but their distance, 3.4e308, is more than a double
                    // holds and becomes infinity.
                    c.Series(0)->Add(1.7e308);
                    c.Series(0)->Add(-1.7e308);
                }},
        Extreme{"the most minor ticks an int holds", [](TChart& c) { c.LeftAxis->MinorTickCount = INT_MAX; }},
        Extreme{"the most minor ticks, tallest chart",
                [](TChart& c) {
                    c.LeftAxis->MinorTickCount = INT_MAX;
                    c.LeftAxis->Increment = 0.0;
                },
                tallest},
        Extreme{"the shortest tick lengths an int holds",
                [](TChart& c) {
                    for (chart::TChartAxis* axis : {c.LeftAxis, c.BottomAxis}) {
                        axis->Ticks->Visible = true;
                        axis->MinorTicks->Visible = true;
                        // INT_MIN has no positive counterpart in an int, so negating it as an int
                        // would overflow.
                        axis->TickLength = INT_MIN;
                        axis->MinorTickLength = INT_MIN;
                    }
                }},
        Extreme{"the longest tick lengths an int holds", [](TChart& c) {
                    for (chart::TChartAxis* axis : {c.LeftAxis, c.BottomAxis}) {
                        axis->Ticks->Visible = true;
                        axis->MinorTicks->Visible = true;
                        // Adding even 1 to this length as an int would overflow, so the tick's far
                        // end has to be worked out in a wider type.
                        axis->TickLength = INT_MAX;
                        axis->MinorTickLength = INT_MAX;
                    }
                }}),
    [](const testing::TestParamInfo<Extreme>& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite, so each description has to stay distinct once its other characters become
        // underscores: "data too far" gives data_too_far.
        std::string name;
        for (const char c : info.param.what)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
