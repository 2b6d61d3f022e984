#include "pass_message.h"

#include "hook_chain.h"

void passMessage(winapi::UINT removal)
{
    winapi::MSG msg;
    msg.message = winapi::WM_LBUTTONUP;
    winapi::passGetMessageHooks(msg, removal);
}

// The emulated hooks are passed the message directly; nothing is queued.
void dropQueuedMessages() {}
