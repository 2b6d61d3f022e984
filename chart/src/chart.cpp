#include "chart/chart.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include <QWidget>

#include "chart/layout.h"
#include "chart/palette.h"
#include "change_setting.h"
#include "chart_accessible.h"
#include "chart_view.h"
#include "ui/accessibility.h"
#include "ui/property_kinds.h"

namespace chart {

TChart::TChart(ui::TComponent* AOwner)
    : ui::TWinControl(AOwner, new ChartView(*this)), title_(repaint()), legend_(repaint()), backWall_(repaint()),
      leftAxis_(repaint()), bottomAxis_(repaint()), rightAxis_(repaint()), topAxis_(repaint()), depthAxis_(repaint())
{
    ui::describeAccessibleAs(*Widget(), [this](QWidget& view) {
        accessible_ = new ChartAccessible(*this, view);
        return accessible_;
    });
    title_.Text->Add("TChart");
}

TChart::~TChart()
{
    if (accessible_ != nullptr)
        accessible_->chartGone();
    for (TBarSeries* series : series_)
        series->chart_ = nullptr;
}

void TChart::SetColorPaletteIndex(int value)
{
    if (!hasColorPalette(value))
        throw std::invalid_argument("there is no colour palette number " + std::to_string(value));
    changeSetting(colorPaletteIndex_, value, [this] { Invalidate(); });
}

int TChart::SeriesIndex(const TBarSeries& series) const
{
    const auto found = std::find(series_.begin(), series_.end(), &series);
    return found == series_.end() ? -1 : static_cast<int>(found - series_.begin());
}

const ChartLayout* TChart::keptLayout() const
{
    auto* view = static_cast<ChartView*>(Widget());
    return view != nullptr ? &view->layout() : nullptr;
}

void TChart::Invalidate()
{
    // The window may already have gone with its parent's.
    if (QWidget* widget = Widget())
        static_cast<ChartView*>(widget)->chartChanged();
    if (accessible_ != nullptr)
        accessible_->update();
}

bool TChart::AdoptChild(ui::TComponent& child)
{
    if (auto* series = dynamic_cast<TBarSeries*>(&child)) {
        series->ParentChart = this;
        return true;
    }
    return ui::TWinControl::AdoptChild(child);
}

ChangeNotice TChart::repaint()
{
    return [this] { Invalidate(); };
}

void TChart::ShowColor(const QColor&)
{
    Invalidate();
}

void TChart::addSeries(TBarSeries& series)
{
    series_.push_back(&series);
    Invalidate();
}

void TChart::removeSeries(TBarSeries& series)
{
    std::erase(series_, &series);
    Invalidate();
}

const ui::ClassInfo& TChart::classInfo()
{
    using C = TChart;
    static const ui::ClassInfo info{"TChart", &ui::TWinControl::classInfo(), ui::creatorOf<TChart>(), {
        ui::objectProperty<C, TChartTitle>("Title", [](C& c) -> ui::TPersistent& { return *c.Title; }),
        ui::objectProperty<C, TChartLegend>("Legend", [](C& c) -> ui::TPersistent& { return *c.Legend; }),
        ui::objectProperty<C, TChartWall>("BackWall", [](C& c) -> ui::TPersistent& { return *c.BackWall; }),
        ui::objectProperty<C, TChartAxis>("LeftAxis", [](C& c) -> ui::TPersistent& { return *c.LeftAxis; }),
        ui::objectProperty<C, TChartAxis>("BottomAxis", [](C& c) -> ui::TPersistent& { return *c.BottomAxis; }),
        ui::objectProperty<C, TChartAxis>("RightAxis", [](C& c) -> ui::TPersistent& { return *c.RightAxis; }),
        ui::objectProperty<C, TChartAxis>("TopAxis", [](C& c) -> ui::TPersistent& { return *c.TopAxis; }),
        ui::objectProperty<C, TChartAxis>("DepthAxis", [](C& c) -> ui::TPersistent& { return *c.DepthAxis; }),
        ui::boolProperty<C>("View3D", [](C& c, bool v) { c.View3D = v; }),
        ui::integerProperty<C>("ColorPaletteIndex", [](C& c, int v) { c.ColorPaletteIndex = v; }),
    }};
    return info;
}

}  // namespace chart
