#pragma once
// One point of a chart as assistive technology sees it: its label as name, its value through
// the value interface, its bar's place as extents.

#include <QAccessible>
#include <QString>

namespace chart {

class ChartAccessible;

// A point's value as it is read out: 37, 12.5.
QString pointValueText(double value);

class ChartPointAccessible final : public QAccessibleInterface, public QAccessibleValueInterface {
public:
    // index is the point's place among the chart's points, in the order they are drawn.
    ChartPointAccessible(ChartAccessible& chart, int index, QString label, double value);

    // Shows a new label or value, and tells assistive technology of each that changed.
    void show(const QString& label, double value);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override { return value_; }
    void setCurrentValue(const QVariant&) override {}  // the data is the program's, not the user's
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0.0; }

private:
    ChartAccessible* const chart_;  // which deletes this point before it goes
    int index_;
    QString label_;
    double value_;
};

}  // namespace chart
