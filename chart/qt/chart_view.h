#pragma once

#include <optional>

#include <QSize>
#include <QWidget>

#include "chart/layout.h"
#include "ui/qt/control_widget.h"

namespace chart {

class ChartAccessible;
class TChart;

// The chart's window. It lays the chart out once for its size and keeps the layout until the
// chart or the size changes: a chart is repainted far more often (as controls move over it)
// than it changes.
class ChartView final : public ui::ControlWidget<QWidget> {
public:
    explicit ChartView(TChart& chart);
    ~ChartView() override;

    // Repaints soon, and tells the chart's accessible interface, if one was made.
    void chartChanged();
    // The chart is being destroyed: nothing of it is painted or described from now on.
    void chartGone();
    // The layout for the window's present size, made again only after a change.
    const ChartLayout& layout();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    friend class ChartAccessible;  // tells the view when it is made and when it goes
    TChart* chart_;
    ChartAccessible* accessible_ = nullptr;
    std::optional<ChartLayout> layout_;
    QSize layoutSize_;
};

}  // namespace chart
