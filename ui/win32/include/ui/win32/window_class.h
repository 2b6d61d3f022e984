#pragma once
// The classes the program's windows are made of, and where a child window waits for its parent.

#include "ui/control_window.h"
#include "ui/win32/windows_api.h"

namespace ui {

// Registers a class of our own, once, whose windows are handled by their objects (see
// NativeWindow); it paints nothing by itself.
LPCWSTR ownWindowClass(LPCWSTR name);

// A hidden child window of a class of the platform's or of ours, made inside likelyParent's
// window, or parked out of sight for null: moving a window to another parent costs the system
// many times what making it there does.
HWND makeChildWindow(LPCWSTR windowClass, DWORD style, DWORD extendedStyle, const ControlWindow* likelyParent);
// Puts child inside parent, or back where it was parked for null.
void setParentWindow(HWND child, HWND parent);

}  // namespace ui
