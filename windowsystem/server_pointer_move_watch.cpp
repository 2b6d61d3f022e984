#include "windowsystem/server_pointer_move_watch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QScreen>

#include <xcb/xinput.h>

#include "windowsystem/x11_connection.h"

namespace windowsystem {
namespace {

int inputExtensionOpcode(xcb_connection_t* connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_input_id);
    return extension != nullptr && extension->present != 0 ? extension->major_opcode : 0;
}

// Raw motions come only to a root window. The toolkit's own choice of events there is for all
// devices, and a choice is kept per device, so this one, for the master devices, leaves it alone.
void selectRawMotion(xcb_connection_t* connection, bool wanted)
{
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
                wanted ? static_cast<std::uint32_t>(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION) : 0u};
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem > 0; xcb_screen_next(&screen))
        xcb_input_xi_select_events(connection, screen.data->root, 1, &selection.head);
    xcb_flush(connection);
}

}  // namespace

ServerPointerMoveWatch::ServerPointerMoveWatch(std::function<void()> moved, Reporting reporting)
    : moved_(std::move(moved)), reporting_(reporting == Reporting::AtOnce)
{
    if (!watching())
        return;
    xcb_connection_t* connection = x11Connection();
    inputOpcode_ = inputExtensionOpcode(connection);
    if (inputOpcode_ != 0)
        selectRawMotion(connection, true);
}

ServerPointerMoveWatch::~ServerPointerMoveWatch()
{
    if (xcb_connection_t* connection = x11Connection(); inputOpcode_ != 0 && connection != nullptr)
        selectRawMotion(connection, false);
}

// Qt keeps a screen's origin in the window system's pixels and scales the rest of its coordinates.
void ServerPointerMoveWatch::placingPointer(const QScreen& screen, QPoint point)
{
    if (inputOpcode_ == 0)
        return;
    const QPoint origin = screen.geometry().topLeft();
    placings_.push_back(origin + (point - origin) * screen.devicePixelRatio());
}

// A motion to where the program put the pointer is its own, and so are those it replaced.
bool ServerPointerMoveWatch::placedByProgram(QPoint rootPoint)
{
    const auto placed = std::find(placings_.begin(), placings_.end(), rootPoint);
    if (placed == placings_.end())
        return false;
    placings_.erase(placings_.begin(), std::next(placed));
    return true;
}

// Seen as the event is taken from the server, before the toolkit makes a mouse event of it. The
// toolkit drops a pointer motion that a later one in its queue replaces, but never a raw motion.
bool ServerPointerMoveWatch::x11Event(const xcb_generic_event_t& event)
{
    if (inputOpcode_ == 0)
        return false;
    switch (kindOf(event)) {
    case XCB_GE_GENERIC:
        if (const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
            generic.extension == inputOpcode_ && generic.event_type == XCB_INPUT_RAW_MOTION) {
            reporting_ = true;
            deviceMoved_ = true;
        }
        return false;
    case XCB_MOTION_NOTIFY: {
        if (std::exchange(deviceMoved_, false))
            return false;
        const auto& motion = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
        // Come late, after the program has put the pointer further, it would take the pointer back.
        if (placedByProgram(QPoint(motion.root_x, motion.root_y)))
            return true;
        if (!reporting_)
            return false;
        if (moved_)
            moved_();
        return true;
    }
    default: return false;
    }
}

}  // namespace windowsystem
