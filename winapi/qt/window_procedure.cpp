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
        // A caption's hit-test code in the low bits says the pointer moves it; SC_MOVE alone is
        // the keyboard's move. Either starts from where the pointer was when the message that
        // led to it was taken.
        const auto start = (wParam & 0xF) == 0 ? MoveLoop::Start::Keyboard : MoveLoop::Start::Pointer;
        MoveLoop loop(*widgetOfHandle(window), lastMessagePoint(), start);
        loop.run();
    }
    return 0;
}

}  // namespace winapi
