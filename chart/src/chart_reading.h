#pragma once
// The chart as a screen reader reads it, the same on every platform: named by its title,
// described by its data in one line, with one part per point in the order the bars are drawn.

#include <cstddef>
#include <string>
#include <vector>

#include "chart/layout.h"

namespace chart {

class TChart;

struct PointReading {
    std::string label;
    double value = 0.0;
};

// The title's lines, joined by spaces.
std::string titleReading(const TChart& chart);
// Series by series, point by point: the order the bars are drawn in.
std::vector<PointReading> pointReadings(const TChart& chart);
// The data in one line, as "A 37, B 33, C 28, D 28"; "no data" for none.
std::string dataReading(const std::vector<PointReading>& points);
// What a point reads as: "A, 46", or only the value for a point without label.
std::string pointName(const PointReading& point);
// Where point index is drawn: its bar's whole column, from the top of the plot down to the
// labels, so that the points read as one line from left to right. A bar of 0 covers no pixels,
// but its column still has the height of every other. Empty for a point without a bar.
Rect pointColumn(const ChartLayout& layout, std::size_t index);

}  // namespace chart
