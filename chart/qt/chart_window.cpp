/*
 * Puts a ChartView and its accessible interface behind the ChartWindow interface.
 * makeChartWindow() hands out such a window, and the chart's notices pass through it to the view
 * while the view exists.
 */
#include "chart_window.h"

#include "chart_accessible.h"
#include "chart_view.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/window.h"

namespace chart {
namespace {

class QtChartWindow final : public ui::QtWindow<ChartWindow> {
public:
    explicit QtChartWindow(TChart& chart) : QtWindow(new ChartView(chart))
    {
        // The factory receives a plain QWidget; the cast back holds because this window was built
        // around a ChartView.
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

std::unique_ptr<ChartWindow> makeChartWindow(TChart& chart, ui::ControlWindow*)
{
    return std::make_unique<QtChartWindow>(chart);
}

}  // namespace chart
