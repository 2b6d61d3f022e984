/*
 * Stands for one of the numbers in each chart point, chosen by a pointer to member, and carries
 * its name and order. Setting the order sorts nothing here: the value goes to changeSetting
 * together with the orderChanged notice.
 */
#include "chart/value_list.h"

#include "change_setting.h"
#include "ui/property_kinds.h"

namespace chart {

TChartValueList::TChartValueList(const std::vector<ChartPoint>& points, double ChartPoint::*member,
                                 ChangeNotice orderChanged)
    : points_(points), member_(member), orderChanged_(std::move(orderChanged))
{
}

void TChartValueList::SetOrder(TValueListOrder value)
{
    changeSetting(order_, value, orderChanged_);
}

const ui::ClassInfo& TChartValueList::classInfo()
{
    using L = TChartValueList;
    static const ui::ClassInfo info{"TChartValueList", nullptr, nullptr, {
        ui::stringProperty<L>("Name", [](L& l, const std::string& v) { l.Name = v; }),
        ui::enumProperty<L>("Order", valueListOrderNames(), [](L& l, TValueListOrder v) { l.Order = v; }),
    }};
    return info;
}

}  // namespace chart
