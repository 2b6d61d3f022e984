/*
 * Turns a Qt input event at a top-level window into one MSG. translateInput finds the widget that
 * owns the window, then hands the event to the mouse, wheel or key builder, which picks the target
 * widget, packs wParam and lParam, and fills in time and pointer position. Key events have no
 * position, so theirs is the last recorded message point, which the caller must keep up to date.
 */
#include "input_translation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "modal_input.h"
#include "input_flags.h"
#include "winapi/qt/handles.h"

namespace winapi {
namespace {

// Listing the top-level widgets walks every widget there is, so the answer for the window that
// input last came to is kept: nearly every event goes to the same one.
QWidget* topLevelWidgetOf(const QWindow& window)
{
    // The QPointer turns null when the widget is destroyed, and the handle is compared on each
    // call, so a stale entry falls through to the search.
    static QPointer<QWidget> last;
    if (last && last->windowHandle() == &window)
        return last;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == &window)
            return last = widget;
    }
    return nullptr;
}

// The widget a mouse event will reach: the grabber if there is one, else the one under the pointer.
QWidget* mouseTarget(QWidget& topLevel, QPoint windowPos)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        return grabber;
    if (QWidget* child = topLevel.childAt(windowPos))
        return child;
    return &topLevel;
}

WPARAM virtualKeyOf(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<WPARAM>(key);  // both use the ASCII codes of capitals and digits
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
    }
}

POINT pointOf(QPointF global)
{
    const QPoint p = global.toPoint();
    return {p.x(), p.y()};
}

MSG mouseMessage(QWidget& topLevel, const QMouseEvent& event)
{
    QWidget* target = mouseTarget(topLevel, event.position().toPoint());
    // Goes by way of the screen because a grabber may sit in another top-level window, where the
    // event's own window position would mean nothing.
    const QPoint local = target->mapFromGlobal(event.globalPosition()).toPoint();
    MSG msg;
    msg.hwnd = handleOf(target);
    // A move is tested first because its button() is NoButton, which buttonMessage would turn into
    // an X button message.
    msg.message = event.type() == QEvent::MouseMove
                      ? WM_MOUSEMOVE
                      : buttonMessage(event.button(), event.type() == QEvent::MouseButtonPress);
    msg.wParam = keyStateFlags(event.buttons(), event.modifiers());
    // Each coordinate keeps its low 16 bits: during a grab, x = -5 is stored as 0xFFFB, so a
    // reader must sign-extend it.
    msg.lParam = MAKELPARAM(local.x(), local.y());
    msg.time = static_cast<DWORD>(event.timestamp());
    msg.pt = pointOf(event.globalPosition());
    return msg;
}

MSG wheelMessage(QWidget& topLevel, const QWheelEvent& event)
{
    const QPoint global = event.globalPosition().toPoint();
    // Narrowing to 16 bits before the shift keeps a negative delta out of the bits above: -120
    // becomes 0xFF88 and lands in wParam as 0xFF880000.
    const auto delta = static_cast<std::uint16_t>(event.angleDelta().y());
    MSG msg;
    msg.hwnd = handleOf(mouseTarget(topLevel, event.position().toPoint()));
    msg.message = WM_MOUSEWHEEL;
    msg.wParam = (static_cast<WPARAM>(delta) << 16) | keyStateFlags(event.buttons(), event.modifiers());
    // Unlike the other mouse messages, a wheel message carries screen coordinates.
    msg.lParam = MAKELPARAM(global.x(), global.y());
    msg.time = static_cast<DWORD>(event.timestamp());
    msg.pt = pointOf(event.globalPosition());
    return msg;
}

MSG keyMessage(QWidget& topLevel, const QKeyEvent& event)
{
    const bool down = event.type() == QEvent::KeyPress;
    const bool alt = event.modifiers() & Qt::AltModifier;
    QWidget* focus = QApplication::focusWidget();
    MSG msg;
    // A focus widget in another top-level window is passed over, so the message stays with the
    // window that got the event.
    msg.hwnd = handleOf(focus && focus->window() == &topLevel ? focus : &topLevel);
    msg.message = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    msg.wParam = virtualKeyOf(event.key());
    // Bit 0 is a repeat count of one, bits 16 to 23 hold the scan code, and bits 30 and 31 mark a
    // release: scan code 0x1C gives 0x001C0001 down and 0xC01C0001 up.
    msg.lParam = static_cast<LPARAM>(1 | ((event.nativeScanCode() & 0xFF) << 16) | (down ? 0 : 0xC0000000u));
    msg.time = static_cast<DWORD>(event.timestamp());
    msg.pt = lastMessagePoint();  // a key carries no position: the pointer is where it last was
    return msg;
}

}  // namespace

bool isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

std::optional<MSG> translateInput(const QWindow& window, const QEvent& event)
{
    QWidget* topLevel = topLevelWidgetOf(window);
    if (topLevel == nullptr)
        return std::nullopt;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return mouseMessage(*topLevel, static_cast<const QMouseEvent&>(event));
    case QEvent::Wheel:
        return wheelMessage(*topLevel, static_cast<const QWheelEvent&>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return keyMessage(*topLevel, static_cast<const QKeyEvent&>(event));
    default:
        // A double click reaches the window as a press followed by this extra event: one message.
        return std::nullopt;
    }
}

bool isMouseMessage(UINT message)
{
    // The range takes in the wheel too, as 0x020A lies between the button messages.
    return message >= WM_MOUSEMOVE && message <= WM_XBUTTONUP;
}

}  // namespace winapi
