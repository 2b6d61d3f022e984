#include <QWidget>

#include "modal_input.h"
#include "move_loop.h"
#include "winapi/window.h"
#include "winapi/qt/handles.h"

namespace winapi {

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM)
{
    const bool move = message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_MOVE;
    // One move at a time: while a move loop runs, no input reaches a control that could start another.
    if (move && window != nullptr && activeModalInput() == nullptr) {
        // The move starts from where the pointer was when the message that led to it was taken.
        MoveLoop loop(*widgetOfHandle(window), lastMessagePoint());
        loop.run();
    }
    return 0;
}

}  // namespace winapi
