#pragma once
// The chart's window as its platform makes it.

#include <memory>

#include "ui/control_window.h"

namespace chart {

class TChart;

class ChartWindow : public ui::ControlWindow {
public:
    // Something the chart draws has changed: the window draws it again soon, and tells
    // assistive technology what changed.
    virtual void chartChanged() = 0;
    // The chart is being destroyed; from now on the window draws and describes nothing of it.
    virtual void chartGone() = 0;
};

// The window draws chart, which it gets the presses of, and describes it to assistive technology;
// likelyParent as for the class library's controls.
std::unique_ptr<ChartWindow> makeChartWindow(TChart& chart, ui::ControlWindow* likelyParent);

}  // namespace chart
