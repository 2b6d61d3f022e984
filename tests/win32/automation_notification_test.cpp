// Where the system has UI Automation notifications, a move's news is raised as one too, on the
// moved control's window, with the same texts as its alerts. The system's library is stood in
// for by the test's own (automation_stand_in.cpp) in system32, since Wine's has no
// notifications; a copy beside the test stands for one planted beside the program, which must
// not be taken.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "real_form.h"
#include "typed_input.h"
#include "ui/application.h"

#include "automation_stand_in.h"

#include <oleacc.h>

namespace {

std::wstring folderOf(HMODULE module)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    const std::wstring whole(path, length);
    return whole.substr(0, whole.find_last_of(L'\\'));
}

std::wstring systemFolder()
{
    wchar_t path[MAX_PATH];
    return {path, GetSystemDirectoryW(path, MAX_PATH)};
}

TEST(AutomationNotifications, TellAMoveOnceAClientHasAsked)
{
    ui::Application->Initialize();
    RealForm real;
    real.form->Show();
    const HWND panel = reinterpret_cast<HWND>(real.form->Panel1->Handle());
    showInFront(GetAncestor(panel, GA_ROOT));
    IAccessible* asked = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(panel, static_cast<DWORD>(OBJID_CLIENT),
                                                        __uuidof(IAccessible), reinterpret_cast<void**>(&asked)));
    asked->Release();

    moveFromKeyboard(*real.form->Panel1, {VK_LEFT, VK_ESCAPE});
    const HMODULE automation = GetModuleHandleW(L"uiautomationcore.dll");
    ASSERT_NE(automation, nullptr);
    ASSERT_EQ(_wcsicmp(folderOf(automation).c_str(), systemFolder().c_str()), 0)
        << "the library beside the program was taken, not the system's";
    const auto notifications = reinterpret_cast<StandInNotifications>(
        reinterpret_cast<void*>(GetProcAddress(automation, "standInNotifications")));
    ASSERT_NE(notifications, nullptr) << "the system's library was loaded, not the stand-in";
    int count = 0;
    const StandInNotification* raised = notifications(&count);
    std::vector<std::wstring> texts;
    for (int index = 0; index < count; ++index) {
        texts.emplace_back(raised[index].text);
        EXPECT_EQ(raised[index].window, panel);
        EXPECT_EQ(raised[index].kind, 4);        // NotificationKind_Other
        EXPECT_EQ(raised[index].processing, 2);  // NotificationProcessing_All
        EXPECT_STREQ(raised[index].activity, L"moveform.news");
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Panel1 picked up", L"at 25, 34", L"Panel1 put back at 33, 34"}));
}

}  // namespace
