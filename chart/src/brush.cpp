/*
 * Holds a fill's colour and style and reports a change of either through the notice given at
 * construction. Both setters go through changeSetting, so setting a value again notifies nobody.
 */
#include "chart/brush.h"

#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {

TChartBrush::TChartBrush(ChangeNotice changed, ui::TColor color) : changed_(std::move(changed)), color_(color) {}

void TChartBrush::SetColor(ui::TColor value)
{
    changeSetting(color_, value, changed_);
}

void TChartBrush::SetStyle(TBrushStyle value)
{
    changeSetting(style_, value, changed_);
}

const ui::ClassInfo& TChartBrush::classInfo()
{
    // The two nulls stand where TBarSeries passes its base's class info and its creator.
    static const ui::ClassInfo info{"TChartBrush", nullptr, nullptr, {
        ui::colorProperty<TChartBrush>("Color", [](TChartBrush& b, ui::TColor v) { b.Color = v; }),
        ui::enumProperty<TChartBrush>("Style", brushStyleNames(), [](TChartBrush& b, TBrushStyle v) { b.Style = v; }),
    }};
    return info;
}

}  // namespace chart
