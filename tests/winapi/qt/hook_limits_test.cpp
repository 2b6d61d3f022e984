// What the emulated hooks refuse, where the real platform has more kinds of hook and global ones.
#include <gtest/gtest.h>

#include "winapi/hooks.h"
#include "winapi/thread.h"

using namespace winapi;

namespace {

LRESULT anyHook(int, WPARAM, LPARAM)
{
    return 0;
}

TEST(HookLimitsTest, InstallRefusesWhatCannotBeHooked)
{
    EXPECT_EQ(SetWindowsHookExW(WH_GETMESSAGE + 1, anyHook, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(SetWindowsHookExW(WH_GETMESSAGE, nullptr, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(SetWindowsHookExW(WH_GETMESSAGE, anyHook, nullptr, 0), nullptr);
}

}  // namespace
