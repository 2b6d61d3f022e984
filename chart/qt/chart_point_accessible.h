#pragma once
// One point of a chart as assistive technology sees it: named by its label and value ("A, 46"),
// placed where its bar's column is drawn.

#include <QAccessible>
#include <QString>

#include "ui/qt/accessibility.h"

namespace chart {

class ChartAccessible;

// Read-only: a point offers no value interface, since Qt would then offer actions to increase
// and decrease it that cannot change the program's data.
class ChartPointAccessible final : public ui::AccessibleLeaf {
public:
    // index is the point's place among the chart's points, in the order they are drawn.
    ChartPointAccessible(ChartAccessible& chart, int index, QString name);

    // Shows a new label or value, and tells assistive technology when they changed.
    void show(const QString& name);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    ChartAccessible* const chart_;
    int index_;
    QString name_;
};

}  // namespace chart
