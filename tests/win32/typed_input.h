#pragma once
// What the Windows tests do as a user would: real input through SendInput, and the thread's
// messages run meanwhile.

#include <chrono>
#include <initializer_list>
#include <thread>
#include <vector>

#include "ui/control.h"
#include "ui/win32/windows_api.h"

// Runs the thread's messages until done holds or ten seconds have passed.
template <class Condition>
void pumpUntil(Condition done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Gives input an event at a time, as hands would, from the calling thread.
inline void sendInput(std::vector<INPUT> input)
{
    for (INPUT& one : input) {
        SendInput(1, &one, sizeof one);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

// A key going down, or up.
inline INPUT key(WORD code, bool up = false)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Each key pressed and released, in turn.
inline std::vector<INPUT> keys(std::initializer_list<WORD> codes)
{
    std::vector<INPUT> input;
    for (const WORD code : codes) {
        input.push_back(key(code));
        input.push_back(key(code, true));
    }
    return input;
}

// Brings window to the front and waits until it shows and takes the keyboard.
inline void showInFront(HWND window)
{
    SetForegroundWindow(window);
    pumpUntil([window] { return IsWindowVisible(window) && GetForegroundWindow() == window; });
}

// Moves control from the keyboard, as the move menu does: SC_MOVE through Perform, with the
// keys typed meanwhile. The pointer waits where the loop puts it, the middle of the control's
// top edge 10 pixels down, so that the loop has no move of it to follow.
inline void moveFromKeyboard(ui::TControl& control, std::initializer_list<WORD> typed)
{
    RECT place;
    GetWindowRect(reinterpret_cast<HWND>(control.Handle()), &place);
    const POINT held{(place.left + place.right) / 2, place.top + 10};
    SetCursorPos(held.x, held.y);
    pumpUntil([held] {
        POINT at;
        return GetCursorPos(&at) && at.x == held.x && at.y == held.y && GetQueueStatus(QS_INPUT) == 0;
    });
    std::thread typing(sendInput, keys(typed));
    control.Perform(WM_SYSCOMMAND, SC_MOVE, 0);
    typing.join();
}
