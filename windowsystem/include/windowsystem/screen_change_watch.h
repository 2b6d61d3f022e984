#pragma once
// The screen reconfigured under a running program.

#include <functional>
#include <utility>

#include "windowsystem/x11_event_watch.h"

namespace windowsystem {

// For its lifetime, calls changed each time the X server reports its screen reconfigured (its
// root window configured): a change of monitors does that, and so does a window manager that
// starts and sets up the monitors, also in place of another. The server then moves the pointer
// on its own, to where its confinement's bounds put it. Nothing is reported on window systems
// other than X11.
class ScreenChangeWatch final : public X11EventWatch {
public:
    explicit ScreenChangeWatch(std::function<void()> changed) : changed_(std::move(changed)) {}

private:
    bool x11Event(const xcb_generic_event_t& event) override;

    std::function<void()> changed_;
};

}  // namespace windowsystem
