#pragma once

namespace chart {

class Canvas;
class TChart;
struct ChartLayout;

// Draws a chart as laid out: the last step of drawing, which decides what is shown and in which
// colours, and leaves the places to the layout and the pixels to the canvas.
void drawChart(const TChart& chart, const ChartLayout& layout, Canvas& canvas);

}  // namespace chart
