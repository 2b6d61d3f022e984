/*
 * Holds the settings of a series' value marks and of their callout, and lists them as named
 * properties. One change notice, given to the constructor, is handed down to pens, brush, font and
 * callout, so that nested settings report to the same place.
 */
#include "chart/marks.h"

#include "chart_font.h"
#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {

// The notice is copied for the brush and moved for the arrow, so brush_ must be initialised first;
// the order of declaration in the class decides that, not this list.
TMarksCallout::TMarksCallout(ChangeNotice changed) : brush_(changed, ui::clBlack), arrow_(std::move(changed), ui::clBlack)
{
}

const ui::ClassInfo& TMarksCallout::classInfo()
{
    static const ui::ClassInfo info{"TMarksCallout", nullptr, nullptr, {
        ui::objectProperty<TMarksCallout, TChartBrush>("Brush", [](TMarksCallout& c) -> ui::TPersistent& { return *c.Brush; }),
        ui::objectProperty<TMarksCallout, TChartPen>("Arrow", [](TMarksCallout& c) -> ui::TPersistent& { return *c.Arrow; }),
    }};
    return info;
}

TSeriesMarks::TSeriesMarks(ChangeNotice changed)
    : changed_(changed), arrow_(changed, ui::clBlack), callout_(changed)
{
    // The last use of the parameter: the members above have taken their copies.
    startChartFont(font_, std::move(changed));
}

void TSeriesMarks::SetVisible(bool value)
{
    changeSetting(visible_, value, changed_);
}

const ui::ClassInfo& TSeriesMarks::classInfo()
{
    using M = TSeriesMarks;
    static const ui::ClassInfo info{"TSeriesMarks", nullptr, nullptr, {
        ui::boolProperty<M>("Visible", [](M& m, bool v) { m.Visible = v; }),
        ui::objectProperty<M, TChartPen>("Arrow", [](M& m) -> ui::TPersistent& { return *m.Arrow; }),
        ui::objectProperty<M, TMarksCallout>("Callout", [](M& m) -> ui::TPersistent& { return *m.Callout; }),
        ui::objectProperty<M, ui::TFont>("Font", [](M& m) -> ui::TPersistent& { return *m.Font; }),
    }};
    return info;
}

}  // namespace chart
