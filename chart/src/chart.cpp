/*
 * Ties a chart's parts, its series and its window together: whatever changes in any of them ends
 * in Invalidate, which passes the news to the window. The title, legend, wall and axes get a
 * notice for this when they are constructed, while series call Invalidate themselves. The chart
 * lists its series without owning them, and TBarSeries::SetParentChart is what enters and removes
 * them.
 */
#include "chart/chart.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "chart/palette.h"
#include "change_setting.h"
#include "chart_reading.h"
#include "chart_window.h"
#include "ui/property_kinds.h"

namespace chart {

// The window is made before the chart's own members exist, so makeChartWindow may keep the
// reference but must not read those members through it.
TChart::TChart(ui::TComponent* AOwner)
    : ui::TWinControl(AOwner, makeChartWindow(*this, OwnerWindow(AOwner))), title_([this] { titleChanged(); }),
      legend_(changeNotice()), backWall_(changeNotice()), leftAxis_(changeNotice()), bottomAxis_(changeNotice()),
      rightAxis_(changeNotice()), topAxis_(changeNotice()), depthAxis_(changeNotice())
{
    title_.Text->Add("TChart");
}

TChart::~TChart()
{
    windowAs<ChartWindow>().chartGone();
    // Cleared directly, because SetParentChart would call removeSeries and change series_ during
    // this loop.
    for (TBarSeries* series : series_)
        series->chart_ = nullptr;
}

void TChart::SetColorPaletteIndex(int value)
{
    // Checked before storing, so a refused number leaves the old palette in place.
    if (!hasColorPalette(value))
        throw std::invalid_argument("there is no colour palette number " + std::to_string(value));
    changeSetting(colorPaletteIndex_, value, [this] { Invalidate(); });
}

int TChart::SeriesIndex(const TBarSeries& series) const
{
    const auto found = std::find(series_.begin(), series_.end(), &series);
    return found == series_.end() ? -1 : static_cast<int>(found - series_.begin());
}

void TChart::Invalidate()
{
    windowAs<ChartWindow>().chartChanged();
}

bool TChart::AdoptChild(ui::TComponent& child)
{
    // Setting ParentChart runs SetParentChart, which enters the series through addSeries. Other
    // children are left to the base class.
    if (auto* series = dynamic_cast<TBarSeries*>(&child)) {
        series->ParentChart = this;
        return true;
    }
    return ui::TWinControl::AdoptChild(child);
}

std::string TChart::AccessibleName() const
{
    std::string title = titleReading(*this);
    return title.empty() ? GetName() : title;
}

// The title is also the accessible name, so a repaint alone would leave the old name with
// assistive technology.
void TChart::titleChanged()
{
    Invalidate();
    ShowAccessibleName();
}

ChangeNotice TChart::changeNotice()
{
    return [this] { Invalidate(); };
}

// The colour itself is not needed here, since painting reads it from GetColor.
void TChart::ShowColor(ui::TColor)
{
    Invalidate();
}

// Doesn't look for duplicates: SetParentChart returns early when the series is already in this
// chart.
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
    // The object properties return the chart's existing parts by reference, so their settings are
    // changed in place.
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
