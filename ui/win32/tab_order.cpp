#include "ui/win32/tab_order.h"

namespace ui {

void setTabStop(HWND window, bool stop)
{
    if (window == nullptr)
        return;
    // Reading the style costs nothing, changing it a round trip to the system.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP);
    if (wanted != style)
        SetWindowLongPtrW(window, GWL_STYLE, wanted);
}

void followInTabOrder(HWND window, HWND previous)
{
    if (window != nullptr && previous != nullptr)
        SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace ui
