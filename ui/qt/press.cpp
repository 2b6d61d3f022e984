/*
 * Turns a Qt mouse event into the press a TControl understands: the button, the keys and buttons
 * held, and a position in the widget's own coordinates. Two tables pair Qt's flags with the
 * control's terms; forwardPress looks up the pressed button in one, and pressShiftState walks both
 * to build the shift state.
 */
#include <algorithm>
#include <iterator>

#include <QWidget>

#include "ui/qt/control_widget.h"

namespace ui {
namespace {

// The buttons a mouse event names, each as the pressed one and as one held.
struct MouseButtonTerms {
    Qt::MouseButton button;
    TMouseButton pressed;
    TShiftStateValue held;
};
constexpr MouseButtonTerms mouseButtons[] = {
    {Qt::LeftButton, mbLeft, ssLeft},
    {Qt::RightButton, mbRight, ssRight},
    {Qt::MiddleButton, mbMiddle, ssMiddle},
};

struct ModifierTerms {
    Qt::KeyboardModifier modifier;
    TShiftStateValue held;
};
constexpr ModifierTerms modifiers[] = {
    {Qt::ShiftModifier, ssShift},
    {Qt::AltModifier, ssAlt},
    {Qt::ControlModifier, ssCtrl},
};

TShiftState pressShiftState(const QMouseEvent& event)
{
    TShiftState shift;
    for (const ModifierTerms& terms : modifiers)
        if (event.modifiers().testFlag(terms.modifier))
            shift << terms.held;
    for (const MouseButtonTerms& terms : mouseButtons)
        if (event.buttons().testFlag(terms.button))
            shift << terms.held;
    if (event.type() == QEvent::MouseButtonDblClick)
        shift << ssDouble;
    return shift;
}

}  // namespace

void forwardPress(TControl& control, const QWidget& widget, const QMouseEvent& event)
{
    const auto* pressed = std::find_if(std::begin(mouseButtons), std::end(mouseButtons),
                                       [&](const MouseButtonTerms& terms) { return terms.button == event.button(); });
    // A button that is not in the table is dropped here, and the control hears nothing of it.
    if (pressed == std::end(mouseButtons))
        return;
    // Mapping from the global position gives coordinates relative to widget even if the event was
    // delivered to another one, such as a child.
    const QPoint position = widget.mapFromGlobal(event.globalPosition()).toPoint();
    control.WindowPressed(pressed->pressed, pressShiftState(event), position.x(), position.y());
}

}  // namespace ui
