#pragma once

#include "winapi/types.h"

namespace winapi {

// Ends the pointer capture: the window that took the last press gives up its pressed state,
// as though the button had been released away from it (a button is drawn up and fires no click).
BOOL ReleaseCapture();

}  // namespace winapi
