/*
 * Holds a pen's visibility and colour. Both setters go through changeSetting with the same notice,
 * and the property table assigns through the public Visible and Color, so named settings take no
 * separate path.
 */
#include "chart/pen.h"

#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {

TChartPen::TChartPen(ChangeNotice changed, ui::TColor color) : changed_(std::move(changed)), color_(color) {}

void TChartPen::SetVisible(bool value)
{
    changeSetting(visible_, value, changed_);
}

void TChartPen::SetColor(ui::TColor value)
{
    changeSetting(color_, value, changed_);
}

const ui::ClassInfo& TChartPen::classInfo()
{
    static const ui::ClassInfo info{"TChartPen", nullptr, nullptr, {
        ui::boolProperty<TChartPen>("Visible", [](TChartPen& p, bool v) { p.Visible = v; }),
        ui::colorProperty<TChartPen>("Color", [](TChartPen& p, ui::TColor v) { p.Color = v; }),
    }};
    return info;
}

}  // namespace chart
