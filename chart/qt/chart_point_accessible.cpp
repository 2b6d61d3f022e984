/*
 * Presents one point of the chart as a read-only leaf that stores its name and index and asks the
 * chart's interface for its place.
 */
#include "chart_point_accessible.h"

#include "chart_accessible.h"

namespace chart {

ChartPointAccessible::ChartPointAccessible(ChartAccessible& chart, int index, QString name)
    : ui::AccessibleLeaf(chart), chart_(&chart), index_(index), name_(std::move(name))
{
}

void ChartPointAccessible::show(const QString& name)
{
    // A catch-up passes the names of all points that stay, changed or not; only a real change
    // sends an event.
    if (name == name_)
        return;
    name_ = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString ChartPointAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? name_ : QString();
}

QRect ChartPointAccessible::rect() const
{
    return isValid() ? chart_->pointRect(index_) : QRect();
}

QAccessible::State ChartPointAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !isValid();
    return state;
}

}  // namespace chart
