/*
 * Registers each window class name on first request and hands the same name back, ready for window
 * creation.
 */
#include "ui/win32/window_class.h"

#include <set>
#include <string>

#include "ui/win32/native_window.h"

namespace ui {

LPCWSTR ownWindowClass(LPCWSTR name)
{
    static std::set<std::wstring> registered;
    if (registered.insert(name).second) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // Without this style a quick second press arrives as another plain button-down, and no
        // double-click message is sent.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = NativeWindow::windowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
    return name;
}

}  // namespace ui
