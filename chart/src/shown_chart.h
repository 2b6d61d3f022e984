#pragma once

#include <optional>

#include "chart/layout.h"

namespace chart {

class Canvas;
class TChart;

// A chart as its window shows it: laid out once for the window's size and kept until the chart
// or the size changes, since a chart is drawn far more often (as controls move over it) than
// it changes.
class ShownChart {
public:
    explicit ShownChart(const TChart& chart) : chart_(&chart) {}

    // Something the chart draws has changed: it is laid out again before it is drawn next.
    void chartChanged() { layout_.reset(); }
    // The chart is being destroyed: nothing of it is laid out or drawn from now on.
    void chartGone();
    bool isGone() const { return chart_ == nullptr; }
    // The chart shown; null once it has gone.
    const TChart* chart() const { return chart_; }

    // The layout for size, its texts as big as measure says, made again only after a change or
    // for another size; empty once the chart has gone.
    const ChartLayout& layout(Size size, const TextMeasure& measure);
    // Draws the chart laid out for size on canvas; nothing once it has gone.
    void draw(Canvas& canvas, Size size, const TextMeasure& measure);

private:
    const TChart* chart_;
    std::optional<ChartLayout> layout_;
    Size layoutSize_;
};

}  // namespace chart
