#pragma once

#include <optional>

#include <QSize>
#include <QWidget>

#include "chart/layout.h"
#include "ui/control_widget.h"

namespace chart {

class TChart;

// The chart's window. It lays the chart out once for its size and keeps the layout until the
// chart or the size changes: a chart is repainted far more often (as controls move over it)
// than it changes.
class ChartView final : public ui::ControlWidget<QWidget> {
public:
    explicit ChartView(TChart& chart);

    void chartChanged();
    // The layout for the window's present size, made again only after a change.
    const ChartLayout& layout();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const TChart& chart_;
    std::optional<ChartLayout> layout_;
    QSize layoutSize_;
};

}  // namespace chart
