#pragma once
// How a test makes the thread take one message off its queue, as the platform does it.

#include "winapi/types.h"

// Has the calling thread take a WM_LBUTTONUP with the given removal flag, which passes it
// through the thread's WH_GETMESSAGE hooks. A message peeked at without removal stays queued.
void passMessage(winapi::UINT removal = winapi::PM_REMOVE);

// Forgets what earlier tests left queued for the calling thread.
void dropQueuedMessages();
