#pragma once
// The X server's events as the toolkit takes them, before it handles them.

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

namespace windowsystem {

// For its lifetime, shows x11Event each event the toolkit takes from the X server, before the
// toolkit handles it; where the program is not on X11, none.
class X11EventWatch : public QAbstractNativeEventFilter {
public:
    X11EventWatch(const X11EventWatch&) = delete;
    X11EventWatch& operator=(const X11EventWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) final;

protected:
    X11EventWatch();
    ~X11EventWatch() override;

    // Whether the program runs on X11, and so the watch sees events.
    bool watching() const { return watching_; }
    // The event's kind, without the mark of one that another client sent.
    static int kindOf(const xcb_generic_event_t& event) { return event.response_type & 0x7f; }
    // Whether the event goes no further.
    virtual bool x11Event(const xcb_generic_event_t& event) = 0;

private:
    bool watching_ = false;
};

}  // namespace windowsystem
