/*
 * Holds the title's text and font, and ties both to one change notice.
 */
#include "chart/title.h"

#include "chart_font.h"
#include "ui/property_kinds.h"

namespace chart {

TChartTitle::TChartTitle(ChangeNotice changed)
{
    // The text gets a copy first; the move into the font below leaves the parameter unusable.
    text_.OnChange = changed;
    startChartFont(font_, std::move(changed));
}

const ui::ClassInfo& TChartTitle::classInfo()
{
    static const ui::ClassInfo info{"TChartTitle", nullptr, nullptr, {
        ui::objectProperty<TChartTitle, ui::TStrings>("Text", [](TChartTitle& t) -> ui::TPersistent& { return *t.Text; }),
        ui::objectProperty<TChartTitle, ui::TFont>("Font", [](TChartTitle& t) -> ui::TPersistent& { return *t.Font; }),
    }};
    return info;
}

}  // namespace chart
