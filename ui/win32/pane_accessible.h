#pragma once
// What assistive technology is told of a window that holds others (a panel, a scroll box): a
// pane named by the window's text, whose children are the windows inside it.

#include "ui/win32/windows_api.h"

namespace ui {

// The answer to WM_GETOBJECT for window: its object for its client area; 0 for any other object,
// which the platform then answers for.
LRESULT answerPaneObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace ui
