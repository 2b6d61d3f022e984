#pragma once
// The pointer a window shows over its client area, and over a control's frame and scroll bars.

#include "ui/types.h"

#include "ui/win32/windows_api.h"

namespace ui {

class WindowPointer {
public:
    void set(HWND window, TCursor cursor);
    // Whether the pointer over window was set, for its WM_SETCURSOR; crDefault leaves it to the
    // parent's and the class's.
    bool answerSetCursor(HWND window, WPARAM wParam, LPARAM lParam) const;

private:
    TCursor cursor_ = crDefault;
};

}  // namespace ui
