#include "windowsystem/screen_change_watch.h"

#include "windowsystem/x11_connection.h"

namespace windowsystem {
namespace {

bool isRootWindow(xcb_connection_t* connection, xcb_window_t window)
{
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen)) {
        if (screen.data->root == window)
            return true;
    }
    return false;
}

}  // namespace

// Seen as the event is taken from the server, before the pointer motion that follows it.
bool ScreenChangeWatch::x11Event(const xcb_generic_event_t& event)
{
    if (kindOf(event) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
    if (xcb_connection_t* connection = x11Connection(); connection != nullptr && changed_ &&
                                                         isRootWindow(connection, configure.window))
        changed_();
    return false;
}

}  // namespace windowsystem
