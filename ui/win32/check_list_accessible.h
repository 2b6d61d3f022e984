#pragma once
// What assistive technology is told of a check list: a list whose items are check boxes, named
// by their text, whose state is their check.

#include "ui/win32/windows_api.h"

namespace ui {

// The message that asks the list to check or uncheck item wParam, as Space would.
inline constexpr UINT toggleItemMessage = WM_APP + 1;

// The answer to WM_GETOBJECT for the list, whose items' data is their check (0 or 1): its
// accessible object for its client area; 0 for any other object, which the platform then answers
// for.
LRESULT answerCheckListObject(HWND list, WPARAM wParam, LPARAM lParam);

}  // namespace ui
