#include "ui/win32/window_pointer.h"

#include "ui/win32/conversions.h"

namespace ui {
namespace {

// A control's frame and scroll bars are the control too; a form's frame (its caption, its
// sizing edges) is the window's.
bool isControlPart(WORD hit)
{
    return hit == HTCLIENT || hit == HTBORDER || hit == HTVSCROLL || hit == HTHSCROLL;
}

}  // namespace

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
    if (reinterpret_cast<HWND>(wParam) != window || !isControlPart(LOWORD(lParam)) || cursor_ == crDefault)
        return false;
    SetCursor(cursorHandle(cursor_));
    return true;
}

}  // namespace ui
