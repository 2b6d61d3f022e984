#pragma once
// The classes the program's windows are made of, and where a child window waits for its parent.

#include "ui/win32/windows_api.h"

namespace ui {

// Registers a class of our own, once, whose windows are handled by their objects (see
// NativeWindow); it paints nothing by itself.
LPCWSTR ownWindowClass(LPCWSTR name);

// A child window of a class of the platform's or of ours, parked out of sight until it gets its
// parent.
HWND makeChildWindow(LPCWSTR windowClass, DWORD style, DWORD extendedStyle);
// Puts child inside parent, or back where it was parked for null.
void setParentWindow(HWND child, HWND parent);

}  // namespace ui
