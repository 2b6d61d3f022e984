#include "child_answers.h"
#include "ui/win32/window_class.h"

namespace ui {
namespace {

LRESULT CALLBACK parkingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> answered = answerChild(message, wParam, lParam))
        return *answered;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Where a control's window waits for its parent: a child window needs a parent from the start.
// The platform's controls go on asking the window they were made under for their colours and
// their items' drawing, so it passes those questions on.
HWND parkingWindow()
{
    static const HWND parking = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = parkingProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MoveformParking";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               windowClass.hInstance, nullptr);
    }();
    return parking;
}

}  // namespace

HWND makeChildWindow(LPCWSTR windowClass, DWORD style, DWORD extendedStyle, const ControlWindow* likelyParent)
{
    const HWND parent = likelyParent != nullptr ? reinterpret_cast<HWND>(likelyParent->handle()) : nullptr;
    return CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           parent != nullptr ? parent : parkingWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
}

void setParentWindow(HWND child, HWND parent)
{
    const HWND place = parent != nullptr ? parent : parkingWindow();
    if (child != nullptr && GetParent(child) != place)
        SetParent(child, place);
}

}  // namespace ui
