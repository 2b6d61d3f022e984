#include "chart_view.h"

#include <QPainter>

#include "chart/chart.h"
#include "chart_painter.h"
#include "chart/qt/text_measure.h"

namespace chart {

ChartView::ChartView(TChart& chart) : ui::ControlWidget<QWidget>(chart), chart_(chart) {}

void ChartView::chartChanged()
{
    layout_.reset();
    update();
}

const ChartLayout& ChartView::layout()
{
    if (!layout_ || layoutSize_ != size()) {
        layout_ = layOutChart(chart_, {width(), height()}, QtTextMeasure());
        layoutSize_ = size();
    }
    return *layout_;
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, chart_, layout());
}

}  // namespace chart
