#pragma once
// The pointer moved by the X server or another program rather than by the user's hand.

#include <deque>
#include <functional>

#include <QPoint>

#include "windowsystem/x11_event_watch.h"

class QScreen;

namespace windowsystem {

// For its lifetime, calls moved each time the pointer moves without a device moving it: another
// program puts it somewhere (a window manager starting in place of another does), and the server
// then keeps it inside the window it is confined to. Each move of a device comes first as an
// XInput 2 raw motion; any other as a pointer motion alone, which then goes no further. Nothing is
// reported on window systems other than X11.
class ServerPointerMoveWatch final : public X11EventWatch {
public:
    // From when moves are reported. A tool that drives the pointer in place of a hand may put
    // it as another program would, with no raw motion (xdotool does): where the pointer is held
    // by a hand or such a tool, moves count once a device has moved it.
    enum class Reporting { AfterDeviceMotion, AtOnce };

    ServerPointerMoveWatch(std::function<void()> moved, Reporting reporting);
    ~ServerPointerMoveWatch() override;

    // The program itself is about to put the pointer at point on screen, as QCursor::setPos
    // does: the motion that takes it there is not reported, and goes no further.
    void placingPointer(const QScreen& screen, QPoint point);

private:
    bool x11Event(const xcb_generic_event_t& event) override;
    bool placedByProgram(QPoint rootPoint);

    std::function<void()> moved_;
    // The XInput extension's major opcode, or 0 where it is missing or the program is not on X11.
    int inputOpcode_ = 0;
    // Whether moves are reported yet.
    bool reporting_;
    // Whether a device has moved since the last pointer motion.
    bool deviceMoved_ = false;
    // Where the program has put the pointer since the last of its moves that came back, in the
    // root window's pixels, oldest first. The toolkit drops a motion that a later one replaces,
    // and puts the pointer nowhere it already is, so some never come back.
    std::deque<QPoint> placings_;
};

}  // namespace windowsystem
