/*
 * Compares the chart's name and point readings with those kept from the last call, raises a window
 * event for each kind of difference, and keeps the new ones for the next comparison.
 */
#include "chart_told.h"

#include "chart/chart.h"

namespace chart {

void ChartTold::update(HWND window, const TChart& chart)
{
    const auto tell = [window](DWORD event, long child) { NotifyWinEvent(event, window, OBJID_CLIENT, child); };
    std::string name = chart.AccessibleName();
    std::vector<PointReading> points = pointReadings(chart);
    if (name != name_)
        tell(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
    if (dataReading(points) != dataReading(points_))
        tell(EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
    if (points.size() != points_.size())
        tell(EVENT_OBJECT_REORDER, CHILDID_SELF);
    // Only points there both before and now are compared. CHILDID_SELF is 0, so the point at index
    // 0 is child 1.
    for (std::size_t index = 0; index < points.size() && index < points_.size(); ++index) {
        if (pointName(points[index]) == pointName(points_[index]))
            continue;
        tell(EVENT_OBJECT_NAMECHANGE, static_cast<long>(index) + 1);
        tell(EVENT_OBJECT_VALUECHANGE, static_cast<long>(index) + 1);
    }
    name_ = std::move(name);
    points_ = std::move(points);
}

}  // namespace chart
