/*
 * Connects the chart's widget to its drawing and its accessible interface. Notices of a change or
 * of the chart's end go to shown_ first and then to accessible_, if there is one; painting and
 * layout() go through shown_ with the widget's present size.
 */
#include "chart_view.h"

#include "chart/chart.h"
#include "chart/qt/text_measure.h"
#include "chart_accessible.h"
#include "painter_canvas.h"

namespace chart {

ChartView::ChartView(TChart& chart) : ui::ControlWidget<QWidget>(chart), shown_(chart) {}

ChartView::~ChartView()
{
    // Qt deletes the accessible interface only once the widget is down to a QObject.
    if (accessible_ != nullptr)
        accessible_->viewGone();
}

void ChartView::chartChanged()
{
    // Comes before the accessible interface, whose update can lead back to layout() while
    // listeners are told.
    shown_.chartChanged();
    update();
    if (accessible_ != nullptr)
        accessible_->update();
}

void ChartView::chartGone()
{
    shown_.chartGone();
    if (accessible_ != nullptr)
        accessible_->chartGone();
}

const ChartLayout& ChartView::layout()
{
    return shown_.layout({width(), height()}, QtTextMeasure());
}

void ChartView::paintEvent(QPaintEvent*)
{
    if (shown_.isGone())
        return;
    QPainter painter(this);
    PainterCanvas canvas(painter);
    shown_.draw(canvas, {width(), height()}, QtTextMeasure());
}

}  // namespace chart
