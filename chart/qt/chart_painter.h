#pragma once

class QPainter;

namespace chart {

class TChart;
struct ChartLayout;

// Draws a chart as laid out: the last step of drawing, which decides nothing about places.
void paintChart(QPainter& painter, const TChart& chart, const ChartLayout& layout);

}  // namespace chart
