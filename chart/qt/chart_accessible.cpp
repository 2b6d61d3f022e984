#include "chart_accessible.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/layout.h"
#include "chart_point_accessible.h"
#include "chart_view.h"
#include "qt_geometry.h"

namespace chart {

ChartAccessible::ChartAccessible(TChart& chart, ChartView& view)
    : QAccessibleWidget(&view, QAccessible::Chart), chart_(&chart), view_(&view)
{
    view.accessible_ = this;
    shownTitle_ = title();
    const std::vector<Point> now = currentPoints();
    shownDescription_ = description(now);
    for (const Point& point : now)
        addPoint(point);
}

ChartAccessible::~ChartAccessible()
{
    // Qt deletes the interface of a widget that goes; one deleted before its widget is forgotten.
    if (view_ != nullptr)
        view_->accessible_ = nullptr;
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
    stale_ = false;
    const std::vector<Point> points = currentPoints();
    updatePoints(points);
    if (const QString now = title(); now != shownTitle_) {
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
void ChartAccessible::updatePoints(const std::vector<Point>& now)
{
    while (points_.size() > now.size())
        removeLastPoint();
    for (std::size_t index = 0; index < points_.size(); ++index)
        points_[index]->show(now[index].label, now[index].value);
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

// Where the point's bar is drawn, from the layout the chart's window keeps for its painting.
QRect ChartAccessible::pointRect(int index) const
{
    const ChartLayout* layout = isValid() && view_ != nullptr ? &view_->layout() : nullptr;
    if (layout == nullptr || index < 0 || index >= static_cast<int>(layout->bars.size()))
        return {};
    QRect bar = toQt(layout->bars[static_cast<std::size_t>(index)].rect);
    // A bar of 0 covers no pixels; its point still has a place, the row it would start from.
    // (Assistive technology also takes an object without extents for one it cannot locate.)
    if (bar.height() == 0)
        bar.setTop(bar.top() - 1);
    return {widget()->mapToGlobal(bar.topLeft()), bar.size()};
}

// Series by series, point by point: the order the bars are drawn in.
std::vector<ChartAccessible::Point> ChartAccessible::currentPoints() const
{
    std::vector<Point> points;
    if (chart_ == nullptr)
        return points;
    for (int series = 0; series < chart_->SeriesCount(); ++series) {
        for (const ChartPoint& point : chart_->Series(series)->Points())
            points.push_back({QString::fromStdString(point.label), point.y});
    }
    return points;
}

QString ChartAccessible::title() const
{
    QStringList lines;
    if (chart_ != nullptr) {
        for (const std::string& line : chart_->Title->Text->Lines())
            lines.append(QString::fromStdString(line));
    }
    return lines.join(QLatin1Char(' '));
}

// The data in one line, as "A 37, B 33, C 28, D 28".
QString ChartAccessible::description(const std::vector<Point>& points)
{
    QStringList parts;
    for (const Point& point : points)
        parts.append(point.label.isEmpty() ? pointValueText(point.value) : point.label + ' ' + pointValueText(point.value));
    return parts.isEmpty() ? QStringLiteral("no data") : parts.join(QStringLiteral(", "));
}

void ChartAccessible::addPoint(const Point& point)
{
    auto* shown = new ChartPointAccessible(*this, static_cast<int>(points_.size()), point.label, point.value);
    points_.push_back(shown);
    QAccessible::registerAccessibleInterface(shown);
}

void ChartAccessible::removeLastPoint()
{
    ChartPointAccessible* gone = points_.back();
    QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    points_.pop_back();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(gone));
}

}  // namespace chart
