/*
 * Takes the kernel's thread id, so it is unique across processes.
 */
#include "winapi/thread.h"

#include <unistd.h>

namespace winapi {

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(::gettid());
}

}  // namespace winapi
