#include "window_press.h"

#include "ui/win32/window_density.h"

#include <windowsx.h>

namespace ui {
namespace {

// A quick second press is a press like any other, with ssDouble, and so is a press on the frame.
UINT clientPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return message;
    }
}

// The button of a client area's button-down message; nothing for the buttons a press does not
// name.
std::optional<TMouseButton> pressedButton(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return mbLeft;
    case WM_RBUTTONDOWN: return mbRight;
    case WM_MBUTTONDOWN: return mbMiddle;
    default: return std::nullopt;
    }
}

bool isDoublePress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK: return true;
    default: return false;
    }
}

// A frame's press carries its hit-test code where a client press has the keys and buttons held.
WPARAM keysHeld()
{
    WPARAM keys = 0;
    for (const auto& [key, flag] : {std::pair{VK_SHIFT, MK_SHIFT}, std::pair{VK_CONTROL, MK_CONTROL},
                                    std::pair{VK_LBUTTON, MK_LBUTTON}, std::pair{VK_RBUTTON, MK_RBUTTON},
                                    std::pair{VK_MBUTTON, MK_MBUTTON}}) {
        if (GetKeyState(key) < 0)
            keys |= flag;
    }
    return keys;
}

// A press's MK_ flags, with Alt and a double press, which those do not carry.
TShiftState pressShiftState(WPARAM keyFlags, bool alt, bool doublePress)
{
    TShiftState shift;
    if (keyFlags & MK_SHIFT)
        shift << ssShift;
    if (alt)
        shift << ssAlt;
    if (keyFlags & MK_CONTROL)
        shift << ssCtrl;
    if (keyFlags & MK_LBUTTON)
        shift << ssLeft;
    if (keyFlags & MK_RBUTTON)
        shift << ssRight;
    if (keyFlags & MK_MBUTTON)
        shift << ssMiddle;
    if (doublePress)
        shift << ssDouble;
    return shift;
}

}  // namespace

bool isFramePress(UINT message)
{
    return message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK && clientPress(message) != message;
}

std::optional<WindowPress> windowPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT dpi)
{
    const std::optional<TMouseButton> button = pressedButton(clientPress(message));
    if (!button)
        return std::nullopt;
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    WPARAM keys = GET_KEYSTATE_WPARAM(wParam);
    if (isFramePress(message)) {
        // Its place is on the screen.
        ScreenToClient(window, &at);
        keys = keysHeld();
    }
    const TShiftState shift = pressShiftState(keys, GetKeyState(VK_MENU) < 0, isDoublePress(message));
    return WindowPress{*button, shift, WindowDensity::toUnits(at.x, dpi), WindowDensity::toUnits(at.y, dpi)};
}

}  // namespace ui
