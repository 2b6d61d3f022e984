#pragma once

#include <QWidget>

#include "shown_chart.h"
#include "ui/qt/control_widget.h"

namespace chart {

class ChartAccessible;
class TChart;

// The widget the chart is drawn in, laid out anew only after the chart or its size changed.
class ChartView final : public ui::ControlWidget<QWidget> {
public:
    explicit ChartView(TChart& chart);
    ~ChartView() override;

    // Repaints soon, and tells the chart's accessible interface, if one was made.
    void chartChanged();
    // The chart is being destroyed: nothing of it is painted or described from now on.
    void chartGone();
    // The layout for the widget's present size.
    const ChartLayout& layout();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    friend class ChartAccessible;  // tells the view when it is made and when it goes
    ShownChart shown_;
    ChartAccessible* accessible_ = nullptr;
};

}  // namespace chart
