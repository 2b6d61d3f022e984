#pragma once
// A press as a window's button-down message tells it, in the class library's terms.

#include <optional>

#include "ui/types.h"

#include "ui/win32/windows_api.h"

namespace ui {

struct WindowPress {
    TMouseButton button;
    TShiftState shift;
    int x;  // in units of 96 dots an inch, in the window's client area
    int y;
};

// The press of a button-down message, a quick second press included, to a window at dpi;
// nothing for any other message.
std::optional<WindowPress> windowPress(UINT message, WPARAM wParam, LPARAM lParam, UINT dpi);

}  // namespace ui
