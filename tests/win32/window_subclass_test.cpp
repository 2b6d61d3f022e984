// Another subclass of a control's window, put in after the program's own (as an assistive tool
// or a common control may), keeps its place to the end: the program, done with the window,
// does not cut it out.
#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/win32/windows_api.h"

namespace {

WNDPROC before = nullptr;
bool heardTheEnd = false;

LRESULT CALLBACK laterSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        heardTheEnd = true;
    return CallWindowProcW(before, window, message, wParam, lParam);
}

TEST(WindowSubclass, ALaterOneStaysToTheEnd)
{
    ui::Application->Initialize();
    auto* button = new ui::TButton(nullptr);
    const auto window = reinterpret_cast<HWND>(button->Handle());
    before = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(laterSubclass)));
    button->Caption = "OK";
    wchar_t face[8]{};
    GetWindowTextW(window, face, 8);
    EXPECT_STREQ(face, L"OK");
    ui::TComponent::Free(button);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(heardTheEnd);
}

}  // namespace
