#include "ui/win32/tab_order.h"

namespace ui {

void setTabStop(HWND window, bool stop)
{
    if (window == nullptr)
        return;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    SetWindowLongPtrW(window, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

void followInTabOrder(HWND window, HWND previous)
{
    if (window != nullptr && previous != nullptr)
        SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace ui
