#pragma once
// What assistive technology was last told of a chart, so that a change of the chart tells the
// clients listening to its window's events what changed: its title (a name change), its data
// (a description change), points that came or went (a reorder), a point's label or value (a
// name and a value change of that child).

#include <string>
#include <vector>

#include "chart_reading.h"
#include "ui/win32/windows_api.h"

namespace chart {

class TChart;

class ChartTold {
public:
    void update(HWND window, const TChart& chart);

private:
    std::string name_;
    std::vector<PointReading> points_;
};

}  // namespace chart
