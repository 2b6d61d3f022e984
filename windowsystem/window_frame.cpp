#include "windowsystem/window_frame.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QWidget>

#include "windowsystem/x11_connection.h"

namespace windowsystem {
namespace {

using namespace std::chrono_literals;

// A manager that says it answers but does not is not waited for longer than this.
constexpr auto answerDeadline = 1s;
constexpr auto resendInterval = 100ms;

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPointer<Reply> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool managerAnswersFrameRequests(xcb_connection_t* connection)
{
    const xcb_atom_t request = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, rootOf(connection), x11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                         4096),
        nullptr));
    if (!supported || supported->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

// left, right, top, bottom, once the manager has set them.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const auto reply = owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, x11Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

void requestFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
}

// Waits on a connection of its own: the toolkit's connection reads its events on another thread.
// The request is sent again now and then: a manager still starting may drop one it gets too early.
std::optional<QMargins> awaitFrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    using Clock = std::chrono::steady_clock;
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
    const auto deadline = Clock::now() + answerDeadline;
    auto nextRequest = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        if (now >= nextRequest) {
            requestFrameExtents(connection, window);
            xcb_flush(connection);
            nextRequest = now + resendInterval;
        }
        if (auto extents = frameExtents(connection, window))
            return extents;
        if (now >= deadline)
            return std::nullopt;
        // Only property changes come on this connection; each may be the answer, so look again.
        bool changed = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            std::free(event);
            changed = true;
        }
        if (changed)
            continue;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(deadline, nextRequest) - now);
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(wait.count())) < 0 && errno != EINTR)
            return std::nullopt;
    }
}

}  // namespace

QMargins expectedFrameMargins(QWidget& topLevel)
{
    xcb_connection_t* toolkit = x11Connection();
    if (toolkit == nullptr || !managerAnswersFrameRequests(toolkit))
        return {};
    const auto window = static_cast<xcb_window_t>(topLevel.winId());
    // A round trip on the toolkit's connection: the server has made the window before another
    // connection names it.
    std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    std::optional<QMargins> extents;
    if (xcb_connection_has_error(own) == 0)
        extents = awaitFrameExtents(own, window);
    xcb_disconnect(own);
    return extents.value_or(QMargins());
}

}  // namespace windowsystem
