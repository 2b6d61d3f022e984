/*
 * Keeps a series of bars as a list of points held in the order that the X value list asks for, and
 * gives each point its colour. The X and Y value lists work on the same points_, so a new X order
 * re-sorts the points themselves. Each change ends in changed(), which asks the chart, if there is
 * one, to repaint. Series and chart refer to each other, and SetParentChart keeps both sides in
 * step.
 */
#include "chart/bar_series.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/palette.h"
#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {
namespace {

// For an order that is neither ascending nor descending this is false for every pair, so AddXY
// appends and sortPoints moves nothing.
bool comesBefore(TValueListOrder order, const ChartPoint& a, const ChartPoint& b)
{
    return order == loAscending ? a.x < b.x : order == loDescending && a.x > b.x;
}

}  // namespace

TBarSeries::TBarSeries(ui::TComponent* AOwner)
    : ui::TComponent(AOwner), marks_([this] { changed(); }),
      xValues_(points_, &ChartPoint::x, [this] { sortPoints(); }), yValues_(points_, &ChartPoint::y, [this] { changed(); })
{
    xValues_.Name = std::string("X");
    xValues_.Order = loAscending;
    yValues_.Name = std::string("Bar");
}

// A chart destroyed earlier has already cleared chart_, so this then does nothing.
TBarSeries::~TBarSeries()
{
    SetParentChart(nullptr);
}

void TBarSeries::SetParentChart(TChart* chart)
{
    if (chart == chart_)
        return;
    if (chart_ != nullptr)
        chart_->removeSeries(*this);
    chart_ = chart;
    if (chart_ != nullptr)
        chart_->addSeries(*this);
}

ui::TColor TBarSeries::GetSeriesColor() const
{
    if (seriesColor_)
        return *seriesColor_;
    // Without a chart there is no position to pick a palette colour by.
    if (chart_ == nullptr)
        return ui::clNone;
    const std::vector<ui::TColor>& palette = colorPalette(chart_->ColorPaletteIndex);
    // The palette repeats: with 10 colours, the series at index 12 gets colour 2.
    return palette[static_cast<std::size_t>(chart_->SeriesIndex(*this)) % palette.size()];
}

void TBarSeries::SetSeriesColor(ui::TColor value)
{
    changeSetting(seriesColor_, std::optional(value), [this] { changed(); });
}

void TBarSeries::Clear()
{
    points_.clear();
    changed();
}

// The point count serves as x, which need not put the point last: with points at x 5 and 9 in
// ascending order, the new one gets x 2 and index 0.
int TBarSeries::Add(double value, const std::string& label, ui::TColor color)
{
    return AddXY(Count(), value, label, color);
}

int TBarSeries::AddXY(double x, double y, const std::string& label, ui::TColor color)
{
    const ChartPoint point{x, y, label, color};
    const TValueListOrder order = xValues_.Order;
    // upper_bound puts a point after those of equal x, so they keep the order they were added in.
    const auto place = std::upper_bound(points_.begin(), points_.end(), point, [order](const auto& a, const auto& b) {
        return comesBefore(order, a, b);
    });
    // Taken before the insertion, which invalidates place.
    const auto index = static_cast<int>(place - points_.begin());
    points_.insert(place, point);
    changed();
    return index;
}

// An index out of range, negative ones included, makes at() throw std::out_of_range.
ui::TColor TBarSeries::ValueColor(int index) const
{
    const ui::TColor own = points_.at(static_cast<std::size_t>(index)).color;
    return own == clUseSeriesColor ? GetSeriesColor() : own;
}

void TBarSeries::sortPoints()
{
    const TValueListOrder order = xValues_.Order;
    // Stable, so that points of equal x keep their order.
    std::stable_sort(points_.begin(), points_.end(),
                     [order](const ChartPoint& a, const ChartPoint& b) { return comesBefore(order, a, b); });
    changed();
}

void TBarSeries::changed() const
{
    if (chart_ != nullptr)
        chart_->Invalidate();
}

const ui::ClassInfo& TBarSeries::classInfo()
{
    using S = TBarSeries;
    static const ui::ClassInfo info{"TBarSeries", &ui::TComponent::classInfo(), ui::creatorOf<TBarSeries>(), {
        ui::colorProperty<S>("SeriesColor", [](S& s, ui::TColor v) { s.SeriesColor = v; }),
        ui::objectProperty<S, TSeriesMarks>("Marks", [](S& s) -> ui::TPersistent& { return *s.Marks; }),
        ui::objectProperty<S, TChartValueList>("XValues", [](S& s) -> ui::TPersistent& { return *s.XValues; }),
        ui::objectProperty<S, TChartValueList>("YValues", [](S& s) -> ui::TPersistent& { return *s.YValues; }),
    }};
    return info;
}

}  // namespace chart
