#pragma once
// What a screen reader is told of a control's move by the window system's move loop: that it was
// picked up, its place after each arrow key, and where it was dropped or put back. The loop tells
// nothing itself: the keys it takes are seen as the GUI thread takes them off its queue, and the
// places come from the control's window, which reports where the loop moves it.

#include <string>

#include "winapi/types.h"

namespace ui {

class TControl;

class MoveNarration {
public:
    // Tells that control was picked up; until this goes, follows the move, and then tells how it
    // ended.
    explicit MoveNarration(TControl& control);
    ~MoveNarration();
    MoveNarration(const MoveNarration&) = delete;
    MoveNarration& operator=(const MoveNarration&) = delete;

    // The narration of the move that runs now, or null: one move runs at a time.
    static MoveNarration* running();

    // The control's window is being moved to left, top, in its parent's client coordinates.
    void moved(const TControl& control, int left, int top);
    // The control is being destroyed: nothing more is told of it.
    void controlGone(const TControl& control);

private:
    static winapi::LRESULT watch(int code, winapi::WPARAM removal, winapi::LPARAM message);
    void take(const winapi::MSG& msg);
    void tell(const std::string& news) const;

    TControl* control_;
    std::string name_;
    winapi::HHOOK hook_ = nullptr;
    bool stepTaken_ = false;  // an arrow key was taken and its step is not yet told
    bool putBack_ = false;
};

}  // namespace ui
