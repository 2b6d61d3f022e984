#pragma once
// Tab goes through a window's children in their order from the top, as in a dialog, and stops
// at those with WS_TABSTOP.

#include "ui/win32/windows_api.h"

namespace ui {

void setTabStop(HWND window, bool stop);
// Tab goes from previous to window.
void followInTabOrder(HWND window, HWND previous);

}  // namespace ui
