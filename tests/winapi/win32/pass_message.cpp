#include "pass_message.h"

#include <windows.h>

namespace {

// A thread has a message queue from its first look at it.
void ensureQueue()
{
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

}  // namespace

void passMessage(winapi::UINT removal)
{
    ensureQueue();
    PostThreadMessageW(GetCurrentThreadId(), WM_LBUTTONUP, 0, 0);
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, removal);
}

void dropQueuedMessages()
{
    ensureQueue();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}
