/*
 * Gives read access to one coordinate of every point in a series without copying the points. A
 * list holds a reference to the points and a pointer to the member it reads, so one class can
 * serve both x and y. Name and order belong to the list, not to the points.
 */
#pragma once

#include <string>
#include <vector>

#include "chart/chart_types.h"
#include "ui/object.h"
#include "ui/property.h"

namespace chart {

// One point of a series.
struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    std::string label;
    ui::TColor color = clUseSeriesColor;
};

// One of a series' lists of values (its X values or its Y values), read from its points.
class TChartValueList : public ui::TPersistent {
public:
    TChartValueList(const std::vector<ChartPoint>& points, double ChartPoint::*member, ChangeNotice orderChanged);
    static const ui::ClassInfo& classInfo();

    int Count() const { return static_cast<int>(points_.size()); }
    // at() throws std::out_of_range for a bad index; -1 becomes a huge unsigned number and is
    // caught too.
    double Value(int index) const { return points_.at(static_cast<std::size_t>(index)).*member_; }

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& value) { name_ = value; }
    TValueListOrder GetOrder() const { return order_; }
    void SetOrder(TValueListOrder value);

    ui::Property<TChartValueList, std::string, &TChartValueList::GetName, &TChartValueList::SetName> Name{this};
    ui::Property<TChartValueList, TValueListOrder, &TChartValueList::GetOrder, &TChartValueList::SetOrder> Order{this};

private:
    // Must outlive the list; points added later show up in Count() at once.
    const std::vector<ChartPoint>& points_;
    double ChartPoint::*member_;
    ChangeNotice orderChanged_;
    std::string name_;
    TValueListOrder order_ = loNone;
};

}  // namespace chart
