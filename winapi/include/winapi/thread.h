#pragma once

#include "winapi/types.h"

namespace winapi {

// The calling thread's identifier, unique among the live threads of the system.
DWORD GetCurrentThreadId();

}  // namespace winapi
