#pragma once
// The font a window's text shows in.

#include "ui/font.h"

#include "ui/win32/windows_api.h"

namespace ui {

class WindowFont {
public:
    // own is the window's own font, or null where it takes its parent window's.
    void set(HWND window, const TFont* own);
    // The same font made for the density of the window's screen now.
    void follow(HWND window) { set(window, own_); }
    // Null until set.
    HFONT handle() const { return handle_; }

private:
    const TFont* own_ = nullptr;
    HFONT handle_ = nullptr;
};

}  // namespace ui
