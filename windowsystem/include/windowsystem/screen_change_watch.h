#pragma once
// The screen reconfigured under a running program.

#include <functional>

#include <QAbstractNativeEventFilter>

namespace windowsystem {

// For its lifetime, calls changed each time the X server reports its screen reconfigured (its
// root window configured): a change of monitors does that, and so does a window manager that
// starts and sets up the monitors, also in place of another. The server then moves the pointer
// on its own, to where its confinement's bounds put it. Nothing is reported on window systems
// other than X11.
class ScreenChangeWatch final : public QAbstractNativeEventFilter {
public:
    explicit ScreenChangeWatch(std::function<void()> changed);
    ~ScreenChangeWatch() override;
    ScreenChangeWatch(const ScreenChangeWatch&) = delete;
    ScreenChangeWatch& operator=(const ScreenChangeWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> changed_;
    bool watching_ = false;
};

}  // namespace windowsystem
