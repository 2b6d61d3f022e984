#pragma once

#include "winapi/types.h"

namespace winapi {

// What a window does with a message it has no handling of its own for. WM_SYSCOMMAND with
// SC_MOVE (any hit-test code, HTCAPTION among them) runs the modal move loop: the window follows
// the pointer inside its parent until the left button is released, and then this returns.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winapi
