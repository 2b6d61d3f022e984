#pragma once
// News for a screen reader: each piece is an alert of the window it is about, an object of its
// own whose name is the news, which NVDA and JAWS speak as the alert comes. Where the system has
// UI Automation notifications, the news is raised as one too, for the screen readers that listen
// to those instead.

#include "ui/win32/windows_api.h"

namespace ui {

// The answer to WM_GETOBJECT for a piece of news about window; 0 for any other object.
LRESULT answerNewsObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace ui
