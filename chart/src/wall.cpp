/*
 * Holds the wall's brush, white at first, which receives the change notice and is the wall's one
 * named property.
 */
#include "chart/wall.h"

#include "ui/property_kinds.h"

namespace chart {

TChartWall::TChartWall(ChangeNotice changed) : brush_(std::move(changed), ui::clWhite) {}

const ui::ClassInfo& TChartWall::classInfo()
{
    static const ui::ClassInfo info{"TChartWall", nullptr, nullptr, {
        ui::objectProperty<TChartWall, TChartBrush>("Brush", [](TChartWall& w) -> ui::TPersistent& { return *w.Brush; }),
    }};
    return info;
}

}  // namespace chart
