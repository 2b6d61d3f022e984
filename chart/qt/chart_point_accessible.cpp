#include "chart_point_accessible.h"

#include "chart/layout.h"
#include "chart_accessible.h"

namespace chart {

QString pointValueText(double value)
{
    return QString::number(value, 'g', 15);
}

ChartPointAccessible::ChartPointAccessible(ChartAccessible& chart, int index, QString label, double value)
    : chart_(&chart), index_(index), label_(std::move(label)), value_(value)
{
}

void ChartPointAccessible::show(const QString& label, double value)
{
    const bool renamed = label != label_;
    const bool revalued = value != value_;
    label_ = label;
    value_ = value;
    if (renamed) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (revalued) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

bool ChartPointAccessible::isValid() const
{
    return chart_->isValid();
}

QWindow* ChartPointAccessible::window() const
{
    return chart_->window();
}

QAccessibleInterface* ChartPointAccessible::parent() const
{
    return chart_;
}

QString ChartPointAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return label_;
    case QAccessible::Value: return pointValueText(value_);
    default: return {};
    }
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

void* ChartPointAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
}

QVariant ChartPointAccessible::maximumValue() const
{
    return isValid() ? QVariant(verticalRange(*chart_->chart()).maximum) : QVariant();
}

QVariant ChartPointAccessible::minimumValue() const
{
    return isValid() ? QVariant(verticalRange(*chart_->chart()).minimum) : QVariant();
}

}  // namespace chart
