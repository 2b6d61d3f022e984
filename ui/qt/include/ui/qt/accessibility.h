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

}  // namespace ui
