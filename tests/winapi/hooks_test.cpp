/*
 * Checks how a thread's WH_GETMESSAGE hooks are called when a message is taken: their order, their
 * arguments, how results travel back, and what removing a hook does, even in the middle of a call.
 * A test installs small hook functions, calls passMessage and compares what the hooks wrote into
 * calls and passedBack. The handles are globals because some hooks remove one another, or
 * themselves, while they run. SetUp empties the records and the message queue, and TearDown
 * removes whatever is still installed.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "pass_message.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"

using namespace winapi;

namespace {

std::vector<std::string> calls;
std::vector<LRESULT> passedBack;  // what the rest of the chain returned to each hook that passed on
HHOOK first = nullptr;
HHOOK second = nullptr;
HHOOK third = nullptr;

// Notes the name on the way down the chain and the result on the way back, so calls lists the
// newest hook first while passedBack starts with the oldest.
LRESULT passOn(const char* name, int code, WPARAM wParam, LPARAM lParam)
{
    calls.emplace_back(name);
    const LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    passedBack.push_back(next);
    return next + 1;
}

LRESULT firstHook(int code, WPARAM wParam, LPARAM lParam)
{
    return passOn("first", code, wParam, lParam);
}

LRESULT secondHook(int code, WPARAM wParam, LPARAM lParam)
{
    return passOn("second", code, wParam, lParam);
}

LRESULT thirdHook(int code, WPARAM wParam, LPARAM lParam)
{
    return passOn("third", code, wParam, lParam);
}

// Does not call CallNextHookEx, so hooks installed earlier never see the message.
LRESULT stoppingHook(int, WPARAM, LPARAM)
{
    calls.emplace_back("stopping");
    return 100;
}

// Needs the hook to be skipped in second before a message is passed.
LRESULT removesSecondHook(int code, WPARAM wParam, LPARAM lParam)
{
    calls.emplace_back("removesSecond");
    UnhookWindowsHookEx(second);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Expects to be installed in third, since that is the handle it removes.
LRESULT removesItselfHook(int code, WPARAM wParam, LPARAM lParam)
{
    calls.emplace_back("removesItself");
    UnhookWindowsHookEx(third);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Writes code/wParam/message as one string, so a single comparison covers all the arguments.
LRESULT checksArgumentsHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    calls.push_back(std::to_string(code) + "/" + std::to_string(wParam) + "/" + std::to_string(msg->message));
    return 0;
}

class HooksTest : public testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        passedBack.clear();
        dropQueuedMessages();
    }
    void TearDown() override
    {
        for (HHOOK* hook : {&first, &second, &third}) {
            // Tests leave some handles null or already removed; unhooking those just returns
            // FALSE.
            UnhookWindowsHookEx(*hook);
            *hook = nullptr;
        }
    }
};

TEST_F(HooksTest, NewestHookRunsFirstAndEachPassesOn)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, GetCurrentThreadId());
    second = SetWindowsHookExW(WH_GETMESSAGE, secondHook, nullptr, GetCurrentThreadId());
    third = SetWindowsHookExW(WH_GETMESSAGE, thirdHook, nullptr, GetCurrentThreadId());

    passMessage();
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "second", "first"}));
    // Each adds one to what the rest of the chain returned, which ends in 0.
    EXPECT_EQ(passedBack, (std::vector<LRESULT>{0, 1, 2}));
}

TEST_F(HooksTest, HookGetsActionCodeRemovalFlagAndMessage)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, checksArgumentsHook, nullptr, GetCurrentThreadId());
    passMessage(PM_REMOVE);
    passMessage(PM_NOREMOVE);
    // The code is HC_ACTION, 0, both times; wParam is 1 where the message is removed and 0 where
    // it is only looked at.
    EXPECT_EQ(calls, (std::vector<std::string>{"0/1/514", "0/0/514"}));
}

TEST_F(HooksTest, HookThatDoesNotPassOnEndsTheChain)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, GetCurrentThreadId());
    second = SetWindowsHookExW(WH_GETMESSAGE, stoppingHook, nullptr, GetCurrentThreadId());
    third = SetWindowsHookExW(WH_GETMESSAGE, secondHook, nullptr, GetCurrentThreadId());
    passMessage();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "stopping"}));
    // Only the newest hook passed on, and it got the stopping hook's 100 back; the oldest was
    // never reached.
    EXPECT_EQ(passedBack, (std::vector<LRESULT>{100}));
}

TEST_F(HooksTest, HookInstalledForAnotherThreadRunsOnlyThere)
{
    // Promises rather than latches: MinGW-w64's C++ runtime can miss a latch's wake-up.
    std::promise<void> started;
    std::promise<void> installed;
    const std::future<void> hasStarted = started.get_future();
    const std::future<void> isInstalled = installed.get_future();
    // Written before started is set and read after the wait for it, so the two threads do not race
    // for it.
    DWORD otherThread = 0;
    std::thread other([&] {
        otherThread = GetCurrentThreadId();
        dropQueuedMessages();  // a thread that takes messages has a queue before hooks are set for it
        started.set_value();
        isInstalled.wait();
        passMessage();
    });
    hasStarted.wait();
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, otherThread);
    // A message of this thread must not reach the other thread's hook.
    passMessage();
    EXPECT_TRUE(calls.empty());
    // Only now does the other thread pass its message, when the hook is certain to be there.
    installed.set_value();
    // The other thread's hook writes to calls, so the list is read only after the thread has
    // ended.
    other.join();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(HooksTest, RemovingTheNextHookDuringACallSkipsIt)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, GetCurrentThreadId());
    second = SetWindowsHookExW(WH_GETMESSAGE, secondHook, nullptr, GetCurrentThreadId());
    // The newest hook runs first and removes the one due next; passing on must then lead to the
    // oldest.
    third = SetWindowsHookExW(WH_GETMESSAGE, removesSecondHook, nullptr, GetCurrentThreadId());
    passMessage();
    EXPECT_EQ(calls, (std::vector<std::string>{"removesSecond", "first"}));
}

TEST_F(HooksTest, HookRemovingItselfStillPassesOnAndIsNotCalledAgain)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, GetCurrentThreadId());
    third = SetWindowsHookExW(WH_GETMESSAGE, removesItselfHook, nullptr, GetCurrentThreadId());
    passMessage();
    passMessage();
    // The first message meets both hooks, as the removed one still finds its successor; the second
    // meets only the one left.
    EXPECT_EQ(calls, (std::vector<std::string>{"removesItself", "first", "first"}));
}

TEST_F(HooksTest, UnhookRefusesNullUnknownAndAlreadyRemovedHandles)
{
    first = SetWindowsHookExW(WH_GETMESSAGE, firstHook, nullptr, GetCurrentThreadId());
    EXPECT_EQ(UnhookWindowsHookEx(nullptr), FALSE);
    // An address that was never a hook handle stands for an unknown one.
    EXPECT_EQ(UnhookWindowsHookEx(reinterpret_cast<HHOOK>(&calls)), FALSE);
    passMessage();
    EXPECT_EQ(calls.size(), 1u);  // the refused calls removed nothing
    EXPECT_EQ(UnhookWindowsHookEx(first), TRUE);
    EXPECT_EQ(UnhookWindowsHookEx(first), FALSE);
    // Already removed above, so TearDown is left nothing to remove.
    first = nullptr;
}

TEST_F(HooksTest, CallNextOutsideAnyChainReturnsZero)
{
    EXPECT_EQ(CallNextHookEx(nullptr, HC_ACTION, 0, 0), 0);
}

}  // namespace
