#include "pointer_confinement.h"

#include <cstdlib>

#include <QWidget>
#include <QWindow>

#include "windowsystem/x11_connection.h"

namespace winapi {
namespace {

// The events the toolkit's own grab asks for, so that it goes on seeing the move's input.
constexpr uint16_t grabbedEvents = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                                   | XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW
                                   | XCB_EVENT_MASK_POINTER_MOTION;

// The nearest window of the server's own that covers the area: the area's, or its top level's.
xcb_window_t nativeWindowOf(const QWidget& area)
{
    const QWidget* native = area.internalWinId() != 0 ? &area : area.window();
    return static_cast<xcb_window_t>(native->internalWinId());
}

}  // namespace

PointerConfinement::PointerConfinement(const QWidget* area)
{
    xcb_connection_t* connection = windowsystem::x11Connection();
    if (area == nullptr || connection == nullptr)
        return;
    const xcb_window_t window = nativeWindowOf(*area);
    if (window == XCB_WINDOW_NONE)
        return;
    // The toolkit's own grab (an input-extension grab) cannot confine; the core grab that
    // replaces it on the server can, and the toolkit's widgets keep their grabber meanwhile.
    // Between the two grabs the pointer belongs to no one, and input that other clients inject
    // then (remote control, scripted input), a quick release above all, would go to whatever lies
    // under the pointer and never end the move. Holding the server for the switch keeps it out.
    xcb_grab_server(connection);
    QWindow* const topLevel = area->window()->windowHandle();
    if (topLevel != nullptr)
        topLevel->setMouseGrabEnabled(false);
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, window, grabbedEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, window,
                         XCB_CURSOR_NONE, XCB_CURRENT_TIME),
        nullptr);
    confined_ = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    // Refused (another client holds the pointer): the move goes on unconfined, but with the
    // toolkit's grab back, or a release outside the window would never reach the move loop.
    if (!confined_ && topLevel != nullptr)
        topLevel->setMouseGrabEnabled(true);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

PointerConfinement::~PointerConfinement()
{
    if (!confined_)
        return;
    if (xcb_connection_t* connection = windowsystem::x11Connection()) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

}  // namespace winapi
