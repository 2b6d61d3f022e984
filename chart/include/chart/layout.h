#pragma once
// Where everything of a chart goes, as numbers: the first step of drawing, kept apart from the
// painting so that it can be checked on its own.

#include <optional>
#include <string>
#include <vector>

#include "chart/geometry.h"
#include "chart/text_measure.h"
#include "ui/types.h"

namespace chart {

class TChart;

struct TextLayout {
    std::string text;  // UTF-8
    RectF box;
};

// A tick mark at value, from its point on the axis line out of the plot by length pixels; a
// negative length points into the plot.
struct TickMark {
    double value = 0.0;
    int length = 0;
    LineF line;
};

struct AxisLayout {
    LineF line;
    std::vector<TickMark> ticks;       // one per label, where the axis' ticks are shown
    std::vector<TickMark> minorTicks;  // between neighbouring ticks, where shown
    std::vector<LineF> grid;          // across the plot at each label, where shown
    std::vector<TextLayout> labels;    // in the order of their values
};

// A bar covers the pixels of rect, which is empty for a height of 0.
struct BarLayout {
    Rect rect;
    ui::TColor color = ui::clNone;
};

struct MarkLayout {
    int series = 0;  // the index of the series in the chart
    TextLayout text;
    LineF arrow;  // from the bar's top to the box
};

struct LegendItem {
    RectF swatch;
    ui::TColor color = ui::clNone;
    TextLayout text;
};

struct LegendLayout {
    RectF box;
    std::vector<LegendItem> items;
};

struct ChartLayout {
    RectF title;  // empty without title lines
    std::vector<TextLayout> titleLines;
    RectF plot;
    AxisLayout leftAxis;
    AxisLayout bottomAxis;
    std::vector<BarLayout> bars;    // series by series, point by point
    std::vector<MarkLayout> marks;  // where the series' marks are shown
    std::optional<LegendLayout> legend;
};

// Lays the chart's title, axes, bars, marks and legend out in a chart of the given size, its
// texts as big as measure says. The vertical scale comes from the left axis' fixed bounds, or
// from the data where it is automatic.
ChartLayout layOutChart(const TChart& chart, Size size, const TextMeasure& measure);

}  // namespace chart
