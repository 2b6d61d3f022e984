#include "windowsystem/screen_change_watch.h"

#include <QCoreApplication>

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

ScreenChangeWatch::ScreenChangeWatch(std::function<void()> changed) : changed_(std::move(changed))
{
    QCoreApplication* application = QCoreApplication::instance();
    watching_ = application != nullptr && x11Connection() != nullptr;
    if (watching_)
        application->installNativeEventFilter(this);
}

ScreenChangeWatch::~ScreenChangeWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance(); watching_ && application != nullptr)
        application->removeNativeEventFilter(this);
}

// Seen as the event is taken from the server, before the pointer motion that follows it.
bool ScreenChangeWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
    if (xcb_connection_t* connection = x11Connection(); connection != nullptr && changed_ &&
                                                         isRootWindow(connection, configure->window))
        changed_();
    return false;
}

}  // namespace windowsystem
