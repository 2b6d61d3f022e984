#include "window_press.h"

#include "mouse_press.h"
#include "ui/win32/window_density.h"

#include <windowsx.h>

namespace ui {
namespace {

// A quick second press is a press like any other, with ssDouble.
UINT pressMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return message;
    }
}

}  // namespace

std::optional<WindowPress> windowPress(UINT message, WPARAM wParam, LPARAM lParam, UINT dpi)
{
    const UINT press = pressMessage(message);
    const std::optional<TMouseButton> button = pressedButton(press);
    if (!button)
        return std::nullopt;
    const TShiftState shift = pressShiftState(GET_KEYSTATE_WPARAM(wParam), GetKeyState(VK_MENU) < 0, press != message);
    return WindowPress{*button, shift, WindowDensity::toUnits(GET_X_LPARAM(lParam), dpi),
                       WindowDensity::toUnits(GET_Y_LPARAM(lParam), dpi)};
}

}  // namespace ui
