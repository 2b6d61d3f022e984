/*
 * Presents a chart to assistive technology as one object with a child for each data point.
 * ChartAccessible keeps the texts and points it last announced; update() compares them with the
 * chart's present data, stores what differs and sends an event for it. The point objects hold only
 * a label, a value and an index, and ask ChartAccessible for their place and scale. Either side
 * may go first: chartGone() cuts the link to the chart, and detach() cuts a point's link to its
 * parent.
 */
#include "chart_accessible.h"

#include <algorithm>

#include "chart/chart.h"
#include "chart/layout.h"

namespace chart {
namespace {

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as 0.3, and 37.0 as 37.
QString valueText(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

// One point of the chart: its label as name, its value through the value interface.
class ChartPointAccessible final : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    ChartPointAccessible(ChartAccessible& chart, int index, QString label, double value)
        : chart_(&chart), index_(index), label_(std::move(label)), value_(value)
    {
    }

    void show(QString label, double value)
    {
        label_ = std::move(label);
        value_ = value;
    }
    // Makes the point invalid for good; the methods that need the parent test for this, so a
    // client still holding the point gets empty answers.
    void detach() { chart_ = nullptr; }

    bool isValid() const override { return chart_ != nullptr && chart_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return chart_ != nullptr ? chart_->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return chart_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return label_;
        case QAccessible::Value: return valueText(value_);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? chart_->pointRect(index_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !isValid();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes, the value interface lies at another address
        // than the object, and a void pointer can't be adjusted afterwards.
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
    }

    QVariant currentValue() const override { return value_; }
    void setCurrentValue(const QVariant&) override {}  // the data is the program's, not the user's
    // The validity test also protects scaleMaximum, which uses the chart without checking that it
    // is there.
    QVariant maximumValue() const override { return isValid() ? QVariant(chart_->scaleMaximum()) : QVariant(); }
    QVariant minimumValue() const override { return isValid() ? QVariant(chart_->scaleMinimum()) : QVariant(); }
    QVariant minimumStepSize() const override { return 0.0; }

private:
    ChartAccessible* chart_;
    int index_;
    QString label_;
    double value_;
};

ChartAccessible::ChartAccessible(TChart& chart, QWidget& view)
    : QAccessibleWidget(&view, QAccessible::Chart), chart_(&chart)
{
    shownTitle_ = title();
    shownDescription_ = description();
    for (const Point& point : currentPoints())
        addPoint(point);
}

ChartAccessible::~ChartAccessible()
{
    if (chart_ != nullptr)
        chart_->accessible_ = nullptr;
    // All points are detached before the first is deleted, so none can reach back into this
    // half-destroyed object. QAccessible owns the registered points, hence the deletion by id.
    for (ChartPointAccessible* point : points_)
        point->detach();
    for (const QAccessible::Id id : pointIds_)
        QAccessible::deleteAccessibleInterface(id);
}

// Points are matched by position, not identity. When A, B, C becomes B, C, the third object is
// removed, the first is renamed to B and the second to C.
void ChartAccessible::update()
{
    const std::vector<Point> now = currentPoints();
    while (points_.size() > now.size())
        removeLastPoint();
    for (std::size_t index = 0; index < points_.size(); ++index) {
        ChartPointAccessible& shown = *points_[index];
        const Point& point = now[index];
        // Both comparisons must come before show(), which overwrites the old label and value. The
        // events follow it, so that a client asking back gets the new ones.
        const bool renamed = shown.text(QAccessible::Name) != point.label;
        const bool revalued = shown.currentValue().toDouble() != point.value;
        shown.show(point.label, point.value);
        if (renamed) {
            QAccessibleEvent event(&shown, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if (revalued) {
            QAccessibleValueChangeEvent event(&shown, point.value);
            QAccessible::updateAccessibility(&event);
        }
    }
    // The start is read once, so the growth of points_ inside the loop doesn't disturb the count.
    for (std::size_t index = points_.size(); index < now.size(); ++index) {
        addPoint(now[index]);
        QAccessibleEvent event(points_.back(), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&event);
    }
    if (const QString now = title(); now != shownTitle_) {
        shownTitle_ = now;
        QAccessibleEvent event(widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (const QString now = description(); now != shownDescription_) {
        shownDescription_ = now;
        QAccessibleEvent event(widget(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void ChartAccessible::chartGone()
{
    // From here on isValid() is false for the chart and its points, currentPoints() is empty, and
    // the destructor leaves the chart alone.
    chart_ = nullptr;
}

bool ChartAccessible::isValid() const
{
    return chart_ != nullptr && QAccessibleWidget::isValid();
}

// Answers with the texts stored by the last update(), so name and description agree with the
// events sent.
QString ChartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return shownTitle_;
    case QAccessible::Description: return shownDescription_;
    default: return QAccessibleWidget::text(t);
    }
}

int ChartAccessible::childCount() const
{
    return static_cast<int>(points_.size());
}

QAccessibleInterface* ChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return points_[static_cast<std::size_t>(index)];
}

int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto found = std::find(points_.begin(), points_.end(), child);
    return found == points_.end() ? -1 : static_cast<int>(found - points_.begin());
}

// Takes screen coordinates, as pointRect returns them. Where bars overlap, the one with the lowest
// index is found.
QAccessibleInterface* ChartAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (pointRect(index).contains(x, y))
            return child(index);
    }
    return nullptr;
}

QRect ChartAccessible::pointRect(int index) const
{
    if (!isValid())
        return {};
    // Laid out anew for the widget's present size. The index fits only because currentPoints()
    // lists the points in the order of the layout's bars.
    const ChartLayout layout = layOutChart(*chart_, widget()->size());
    if (index < 0 || index >= static_cast<int>(layout.bars.size()))
        return {};
    // QRect counts its bottom as top + height - 1: a bar with top 50 and height 0 has bottom 49,
    // and moving its top to 49 makes it one pixel high.
    QRect bar = layout.bars[static_cast<std::size_t>(index)].rect;
    // A bar of 0 covers no pixels; its point still has a place, the row it would start from.
    // (Assistive technology also takes an object without extents for one it cannot locate.)
    if (bar.height() == 0)
        bar.setTop(bar.top() - 1);
    return {widget()->mapToGlobal(bar.topLeft()), bar.size()};
}

// The chart must still be there; the points check isValid() before calling.
double ChartAccessible::scaleMinimum() const
{
    const TChartAxis& axis = *chart_->LeftAxis;
    if (!axis.GetAutomaticMinimum())
        return axis.GetMinimum();
    // Starting at 0 keeps the base of the bars in the range: values 28 and 37 give 0, values -4
    // and 37 give -4.
    double lowest = 0.0;
    for (const Point& point : currentPoints())
        lowest = std::min(lowest, point.value);
    return lowest;
}

double ChartAccessible::scaleMaximum() const
{
    const TChartAxis& axis = *chart_->LeftAxis;
    if (!axis.GetAutomaticMaximum())
        return axis.GetMaximum();
    // Likewise 0 when all values are negative.
    double highest = 0.0;
    for (const Point& point : currentPoints())
        highest = std::max(highest, point.value);
    return highest;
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
QString ChartAccessible::description() const
{
    QStringList parts;
    for (const Point& point : currentPoints())
        parts.append(point.label.isEmpty() ? valueText(point.value) : point.label + ' ' + valueText(point.value));
    return parts.isEmpty() ? QStringLiteral("no data") : parts.join(QStringLiteral(", "));
}

// The size before the push is the new point's index. points_ and pointIds_ must grow and shrink
// together, as removeLastPoint takes the last of both.
void ChartAccessible::addPoint(const Point& point)
{
    auto* shown = new ChartPointAccessible(*this, static_cast<int>(points_.size()), point.label, point.value);
    points_.push_back(shown);
    pointIds_.push_back(QAccessible::registerAccessibleInterface(shown));
}

void ChartAccessible::removeLastPoint()
{
    ChartPointAccessible* gone = points_.back();
    // Announced while the object still exists and is valid, since clients may query it on the
    // event. Only then is it detached and deleted.
    QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&event);
    gone->detach();
    points_.pop_back();
    QAccessible::deleteAccessibleInterface(pointIds_.back());
    pointIds_.pop_back();
}

}  // namespace chart
