#pragma once
// Per-thread message hooks: each thread has its own chain, newest hook first.

#include "winapi/types.h"

namespace winapi {

// Installs proc at the head of thread threadId's chain of idHook hooks; a null handle when the
// hook cannot be installed.
HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);

// Called from inside a hook: passes the call on to the next hook of the chain being run and
// returns its result, or 0 at the end of the chain.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

// Removes an installed hook; safe from inside any hook call. FALSE for a null or unknown handle.
BOOL UnhookWindowsHookEx(HHOOK hook);

}  // namespace winapi
