#pragma once
// The chart as a screen reader sees it: a chart named by its title, described by its data in
// one line, with one child per point, in the order the bars are drawn, named by its label and
// value and with its value as its value. Each question is answered from the chart as it is then.

#include "chart/layout.h"
#include "ui/win32/windows_api.h"

namespace chart {

class TChart;

// What the chart's window shows the object: the chart, and where its parts are drawn, in units
// of 96 dots an inch. Nothing once the chart has gone.
class ChartSight {
public:
    virtual const TChart* shownChart() const = 0;
    virtual const ChartLayout* shownLayout() = 0;

protected:
    ~ChartSight() = default;
};

// The answer to WM_GETOBJECT for the chart's window, which is a ChartSight: its object for its
// client area; 0 for any other object, which the platform then answers for.
LRESULT answerChartObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace chart
