/*
 * Filters Qt's native events for the object's lifetime, handing XCB ones to x11Event, whose true
 * result stops Qt from processing them.
 */
#include "windowsystem/x11_event_watch.h"

#include <QCoreApplication>

#include "windowsystem/x11_connection.h"

namespace windowsystem {

X11EventWatch::X11EventWatch()
{
    QCoreApplication* application = QCoreApplication::instance();
    watching_ = application != nullptr && x11Connection() != nullptr;
    if (watching_)
        application->installNativeEventFilter(this);
}

X11EventWatch::~X11EventWatch()
{
    // The application may be gone before this object, so it is looked up again.
    if (QCoreApplication* application = QCoreApplication::instance(); watching_ && application != nullptr)
        application->removeNativeEventFilter(this);
}

bool X11EventWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // The type test must come first: the cast holds only for XCB events.
    return eventType == "xcb_generic_event_t" && x11Event(*static_cast<const xcb_generic_event_t*>(message));
}

}  // namespace windowsystem
