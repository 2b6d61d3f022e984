#pragma once
// Holds the real pointer inside a window's client area, as the move loop does on the original
// platform. On X11 a pointer grab confined to the area's window does that; where the window
// system has no such thing (Wayland, offscreen) the pointer stays free and only the moved
// window's point is held.

class QWidget;

namespace winapi {

class PointerConfinement {
public:
    // area: the visible widget whose client area holds the pointer, or null for none (a top-level
    // window moves on the whole screen). The pointer goes free when the confinement ends,
    // whatever ended the move.
    explicit PointerConfinement(const QWidget* area);
    ~PointerConfinement();
    PointerConfinement(const PointerConfinement&) = delete;
    PointerConfinement& operator=(const PointerConfinement&) = delete;

private:
    bool confined_ = false;
};

}  // namespace winapi
