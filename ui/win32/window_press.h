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

// The press of a button-down message to window at dpi, a quick second press and a press on its
// frame (a non-client one) included; nothing for any other message.
std::optional<WindowPress> windowPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT dpi);

// Whether message is a button-down of a window's frame.
bool isFramePress(UINT message);

}  // namespace ui
