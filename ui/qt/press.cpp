#include <optional>

#include <QWidget>

#include "mouse_press.h"
#include "ui/qt/control_widget.h"
#include "winapi/qt/input_flags.h"

namespace ui {

void forwardPress(TControl& control, const QWidget& widget, const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = pressedButton(winapi::buttonMessage(event.button(), true));
    if (!button)
        return;
    const TShiftState shift = pressShiftState(winapi::keyStateFlags(event.buttons(), event.modifiers()),
                                              event.modifiers().testFlag(Qt::AltModifier),
                                              event.type() == QEvent::MouseButtonDblClick);
    const QPoint position = widget.mapFromGlobal(event.globalPosition()).toPoint();
    control.WindowPressed(*button, shift, position.x(), position.y());
}

}  // namespace ui
