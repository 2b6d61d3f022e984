#pragma once
// A window's place and size kept in units of 96 dots an inch, and shown in the pixels of the
// window's screen.

#include "ui/control_window.h"

#include "ui/win32/windows_api.h"

namespace ui {

class WindowDensity {
public:
    explicit WindowDensity(HWND window) : placedAt_(densityOf(window)) {}

    // The dots an inch of window's screen; the system's design density without a window.
    static UINT densityOf(HWND window);

    // Pixels of the screen at dpi for units, and back.
    static int toDevice(int units, UINT dpi) { return MulDiv(units, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI); }
    static int toUnits(int pixels, UINT dpi) { return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi)); }
    static WindowBounds unitsOf(const RECT& pixels, UINT dpi);

    // Whether window is on a screen of another density than its place and size were made for;
    // a child window is then placed and sized anew at the screen's density.
    bool follow(HWND window);

private:
    UINT placedAt_;  // the density the window's place and size are in pixels of
};

// A child window's place in its parent's client area, and its size, in units.
WindowBounds childBounds(HWND child);
// Moves a child window in its parent's client area, a top-level one by its frame's corner on the
// screen, in units.
void moveWindow(HWND window, int left, int top);
// The window's outer size, in units.
void resizeWindow(HWND window, int width, int height);

}  // namespace ui
