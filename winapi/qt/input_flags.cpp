/*
 * Maps Qt's sets of buttons and modifiers flag by flag to MK_ bits, and one button with its
 * direction to a WM_ message, keeping no state between calls.
 */
#include "input_flags.h"

namespace winapi {

WPARAM keyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (buttons & Qt::BackButton)
        flags |= MK_XBUTTON1;
    if (buttons & Qt::ForwardButton)
        flags |= MK_XBUTTON2;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

UINT buttonMessage(Qt::MouseButton button, bool down)
{
    switch (button) {
    case Qt::LeftButton: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    // Back, forward and further buttons share this pair, so the message alone does not tell which
    // one changed.
    default: return down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
    }
}

}  // namespace winapi
