/*
 * Holds the legend's visibility and font, both tied to the chart's one change notice, and lists
 * them as properties settable by name.
 */
#include "chart/legend.h"

#include "chart_font.h"
#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {

TChartLegend::TChartLegend(ChangeNotice changed) : changed_(changed)
{
    // SetVisible needs the copy in changed_, so only the parameter is moved on.
    startChartFont(font_, std::move(changed));
}

void TChartLegend::SetVisible(bool value)
{
    changeSetting(visible_, value, changed_);
}

const ui::ClassInfo& TChartLegend::classInfo()
{
    static const ui::ClassInfo info{"TChartLegend", nullptr, nullptr, {
        ui::boolProperty<TChartLegend>("Visible", [](TChartLegend& l, bool v) { l.Visible = v; }),
        ui::objectProperty<TChartLegend, ui::TFont>("Font", [](TChartLegend& l) -> ui::TPersistent& { return *l.Font; }),
    }};
    return info;
}

}  // namespace chart
