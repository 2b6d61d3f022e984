/*
 * Turns a button message and its key flags into the button and shift state that a control is told
 * of, keeping no state.
 */
#include "mouse_press.h"

namespace ui {

std::optional<TMouseButton> pressedButton(winapi::UINT message)
{
    // Double-click and frame messages match nothing here: WM_LBUTTONDBLCLK gives nullopt, and only
    // its plain form WM_LBUTTONDOWN gives mbLeft.
    switch (message) {
    case winapi::WM_LBUTTONDOWN: return mbLeft;
    case winapi::WM_RBUTTONDOWN: return mbRight;
    case winapi::WM_MBUTTONDOWN: return mbMiddle;
    default: return std::nullopt;
    }
}

TShiftState pressShiftState(winapi::WPARAM keyFlags, bool alt, bool doublePress)
{
    TShiftState shift;
    if (keyFlags & winapi::MK_SHIFT)
        shift << ssShift;
    if (alt)
        shift << ssAlt;
    if (keyFlags & winapi::MK_CONTROL)
        shift << ssCtrl;
    if (keyFlags & winapi::MK_LBUTTON)
        shift << ssLeft;
    if (keyFlags & winapi::MK_RBUTTON)
        shift << ssRight;
    if (keyFlags & winapi::MK_MBUTTON)
        shift << ssMiddle;
    if (doublePress)
        shift << ssDouble;
    return shift;
}

}  // namespace ui
