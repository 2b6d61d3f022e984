/*
 * Mirrors the chart into Qt's accessibility tree and reports the differences. The object keeps the
 * title, description and points it last showed; update() marks them stale, and catchUp() reads the
 * chart again, compares and sends an event for each difference. Queries for the name, the
 * description and the children go through upToDate(), so they catch up first when no listener
 * caused it earlier. Positions are not kept: they come from the view's layout at each call. Chart
 * and view can each go before this object, which is why both pointers are tested for null.
 */
#include "chart_accessible.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/layout.h"
#include "chart_point_accessible.h"
#include "chart_reading.h"
#include "chart_view.h"
#include "qt_geometry.h"

namespace chart {

ChartAccessible::ChartAccessible(TChart& chart, ChartView& view)
    : QAccessibleWidget(&view, QAccessible::Chart), chart_(&chart), view_(&view)
{
    // The view needs this pointer to pass on changes and to say when it goes; the destructor
    // clears it.
    view.accessible_ = this;
    // The starting state is stored without any event; only later differences are told.
    shownTitle_ = title();
    const std::vector<PointReading> now = currentPoints();
    shownDescription_ = description(now);
    for (const PointReading& point : now)
        addPoint(point);
}

ChartAccessible::~ChartAccessible()
{
    // Qt deletes the interface of a widget that goes; one deleted before its widget is forgotten.
    if (view_ != nullptr)
        view_->accessible_ = nullptr;
    // Qt owns the registered points, so they go by id rather than by delete.
    for (ChartPointAccessible* point : points_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(point));
}

void ChartAccessible::update()
{
    stale_ = true;
    // While no assistive technology listens, nobody is told: the description catches up when it
    // is asked for, which spares a chart filled point by point the work at every point.
    if (QAccessible::isActive())
        catchUp();
}

void ChartAccessible::catchUp()
{
    // Cleared before any event is sent: a listener may answer an event by asking for text or
    // children, and upToDate() would otherwise start a second catch-up inside this one.
    stale_ = false;
    const std::vector<PointReading> points = currentPoints();
    updatePoints(points);
    if (const QString now = title(); now != shownTitle_) {
        // Stored before the event, so that a listener asking for the name gets the new one.
        shownTitle_ = now;
        tell(QAccessible::NameChanged);
    }
    if (const QString now = description(points); now != shownDescription_) {
        shownDescription_ = now;
        tell(QAccessible::DescriptionChanged);
    }
}

// Points that went are told first, then the new labels and values of the ones that stay, then
// the points that came.
void ChartAccessible::updatePoints(const std::vector<PointReading>& now)
{
    // Points are matched by place, not identity: when the first of three goes, the last child is
    // removed and the other two take new names.
    while (points_.size() > now.size())
        removeLastPoint();
    for (std::size_t index = 0; index < points_.size(); ++index)
        points_[index]->show(QString::fromStdString(pointName(now[index])));
    for (std::size_t index = points_.size(); index < now.size(); ++index) {
        addPoint(now[index]);
        QAccessibleEvent event(points_.back(), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&event);
    }
}

void ChartAccessible::tell(QAccessible::Event change)
{
    QAccessibleEvent event(widget(), change);
    QAccessible::updateAccessibility(&event);
}

const ChartAccessible& ChartAccessible::upToDate() const
{
    // The interface itself is never const: Qt hands out non-const pointers to it.
    auto& self = const_cast<ChartAccessible&>(*this);
    if (self.stale_)
        self.catchUp();
    return self;
}

void ChartAccessible::chartGone()
{
    chart_ = nullptr;
}

bool ChartAccessible::isValid() const
{
    return chart_ != nullptr && QAccessibleWidget::isValid();
}

QString ChartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return upToDate().shownTitle_;
    case QAccessible::Description: return upToDate().shownDescription_;
    default: return QAccessibleWidget::text(t);
    }
}

int ChartAccessible::childCount() const
{
    return static_cast<int>(upToDate().points_.size());
}

QAccessibleInterface* ChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // childCount() has caught up by now, so points_ is current here.
    return points_[static_cast<std::size_t>(index)];
}

int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<ChartPointAccessible*>& points = upToDate().points_;
    const auto found = std::find(points.begin(), points.end(), child);
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

QAccessibleInterface* ChartAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (pointRect(index).contains(x, y))
            return child(index);
    }
    return nullptr;
}

void* ChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller casts the void pointer to QAccessibleTextInterface, so it must be converted to
    // exactly that type here.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(&titleText_);
    return QAccessibleWidget::interface_cast(type);
}

// From the layout the chart's window keeps for its painting.
QRect ChartAccessible::pointRect(int index) const
{
    const ChartLayout* layout = isValid() && view_ != nullptr ? &view_->layout() : nullptr;
    if (layout == nullptr || index < 0)
        return {};
    const QRect column = toQt(pointColumn(*layout, static_cast<std::size_t>(index)));
    // An empty column gives an empty rectangle, which contains no point, so childAt() passes over
    // it.
    return column.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(column.topLeft()), column.size());
}

std::vector<ShownLine> ChartAccessible::titleLines() const
{
    std::vector<ShownLine> lines;
    const ChartLayout* layout = isValid() && view_ != nullptr ? &view_->layout() : nullptr;
    if (layout == nullptr)
        return lines;
    for (const TextLayout& line : layout->titleLines) {
        // Rounds outwards to whole pixels: a box from 10.2 to 20.7 becomes 10 to 21.
        const QRect box = toQt(line.box).toAlignedRect();
        lines.push_back({QString::fromStdString(line.text), {widget()->mapToGlobal(box.topLeft()), box.size()}});
    }
    return lines;
}

std::vector<PointReading> ChartAccessible::currentPoints() const
{
    // Empty once the chart is gone, so a late catch-up removes the children instead of reading a
    // destroyed chart.
    return chart_ != nullptr ? pointReadings(*chart_) : std::vector<PointReading>();
}

QString ChartAccessible::title() const
{
    return chart_ != nullptr ? QString::fromStdString(titleReading(*chart_)) : QString();
}

QString ChartAccessible::description(const std::vector<PointReading>& points)
{
    return QString::fromStdString(dataReading(points));
}

void ChartAccessible::addPoint(const PointReading& point)
{
    const int index = static_cast<int>(points_.size());
    auto* shown = new ChartPointAccessible(*this, index, QString::fromStdString(pointName(point)));
    points_.push_back(shown);
    QAccessible::registerAccessibleInterface(shown);
}

void ChartAccessible::removeLastPoint()
{
    ChartPointAccessible* gone = points_.back();
    // Told while the point is still registered and in points_, so a listener can still look it up;
    // it is deleted only afterwards.
    QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    points_.pop_back();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(gone));
}

}  // namespace chart
