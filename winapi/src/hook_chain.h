#pragma once

#include "winapi/types.h"

namespace winapi {

// Runs the calling thread's WH_GETMESSAGE chain for msg, as message retrieval does; removal is
// PM_REMOVE when the message is being taken off the queue, PM_NOREMOVE when it is only looked at.
LRESULT passGetMessageHooks(MSG& msg, UINT removal);

}  // namespace winapi
