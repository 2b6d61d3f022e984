#include "ui/win32/window_pointer.h"

#include "ui/win32/conversions.h"

namespace ui {

void WindowPointer::set(HWND window, TCursor cursor)
{
    cursor_ = cursor;
    // The pointer changes at once where it is over the window, not at the next move.
    POINT at;
    if (window != nullptr && GetCursorPos(&at) && WindowFromPoint(at) == window)
        SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

bool WindowPointer::answerSetCursor(HWND window, WPARAM wParam, LPARAM lParam) const
{
    if (reinterpret_cast<HWND>(wParam) != window || LOWORD(lParam) != HTCLIENT || cursor_ == crDefault)
        return false;
    SetCursor(cursorHandle(cursor_));
    return true;
}

}  // namespace ui
