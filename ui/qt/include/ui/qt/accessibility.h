#pragma once
// What assistive technology (a screen reader reading the desktop's accessibility bus) is told
// about a control's window where Qt's own description of that kind of widget would be wrong.

#include <functional>

#include <QAccessible>

class QAccessibleInterface;
class QWidget;

namespace ui {

// Makes the accessible interface of a widget; Qt takes ownership of what it returns.
using AccessibleMaker = std::function<QAccessibleInterface*(QWidget& widget)>;

// From now on assistive technology sees widget through the interface that maker makes.
void describeAccessibleAs(QWidget& widget, AccessibleMaker maker);

// From now on assistive technology sees widget in this role, named by its accessible name.
void describeAccessibleAs(QWidget& widget, QAccessible::Role role);

// An accessible part of a widget without children of its own, such as a list's item or a chart's
// point: a child of parent, in parent's window.
class AccessibleLeaf : public QAccessibleInterface {
public:
    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    explicit AccessibleLeaf(QAccessibleInterface& parent) : parent_(&parent) {}

private:
    QAccessibleInterface* const parent_;  // which deletes this part before it goes
};

}  // namespace ui
