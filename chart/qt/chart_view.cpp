#include "chart_view.h"

#include <QPainter>

#include "chart/chart.h"
#include "chart/qt/text_measure.h"
#include "chart_accessible.h"
#include "chart_painter.h"
#include "chart_window.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/window.h"

namespace chart {
namespace {

class QtChartWindow final : public ui::QtWindow<ChartWindow> {
public:
    explicit QtChartWindow(TChart& chart) : QtWindow(new ChartView(chart))
    {
        ui::describeAccessibleAs(*widgetAs<ChartView>(), [&chart](QWidget& view) {
            return new ChartAccessible(chart, static_cast<ChartView&>(view));
        });
    }

    void chartChanged() override
    {
        // The window may already have gone with its parent's.
        if (auto* view = widgetAs<ChartView>())
            view->chartChanged();
    }

    void chartGone() override
    {
        if (auto* view = widgetAs<ChartView>())
            view->chartGone();
    }
};

}  // namespace

std::unique_ptr<ChartWindow> makeChartWindow(TChart& chart)
{
    return std::make_unique<QtChartWindow>(chart);
}

ChartView::ChartView(TChart& chart) : ui::ControlWidget<QWidget>(chart), chart_(&chart) {}

ChartView::~ChartView()
{
    // Qt deletes the accessible interface only once the widget is down to a QObject.
    if (accessible_ != nullptr)
        accessible_->viewGone();
}

void ChartView::chartChanged()
{
    layout_.reset();
    update();
    if (accessible_ != nullptr)
        accessible_->update();
}

void ChartView::chartGone()
{
    chart_ = nullptr;
    layout_.reset();
    if (accessible_ != nullptr)
        accessible_->chartGone();
}

const ChartLayout& ChartView::layout()
{
    if (!layout_ || layoutSize_ != size()) {
        layout_ = chart_ != nullptr ? layOutChart(*chart_, {width(), height()}, QtTextMeasure()) : ChartLayout();
        layoutSize_ = size();
    }
    return *layout_;
}

void ChartView::paintEvent(QPaintEvent*)
{
    if (chart_ == nullptr)
        return;
    QPainter painter(this);
    paintChart(painter, *chart_, layout());
}

}  // namespace chart
