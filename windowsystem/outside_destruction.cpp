#include "windowsystem/outside_destruction.h"

#include <QWidget>

#include "windowsystem/x11_connection.h"
#include "windowsystem/x11_event_watch.h"

namespace windowsystem {
namespace {

class DestructionWatch final : public QObject, public X11EventWatch {
public:
    DestructionWatch(QWidget& topLevel, std::function<void()> destroyed)
        : QObject(&topLevel), topLevel_(topLevel), destroyed_(std::move(destroyed))
    {
    }

private:
    bool x11Event(const xcb_generic_event_t& event) override
    {
        if (kindOf(event) != XCB_DESTROY_NOTIFY)
            return false;
        // The native window is looked up now: changing a window's flags makes it a new one.
        const auto& destroy = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (destroy.window == static_cast<xcb_window_t>(topLevel_.internalWinId()) && destroyed_)
            // Not from inside the toolkit's event handling: what it calls may destroy this watch.
            // A second notice queued before the first is handled finds the call already made.
            QMetaObject::invokeMethod(
                this, [this] {
                    if (const auto destroyed = std::exchange(destroyed_, nullptr))
                        destroyed();
                },
                Qt::QueuedConnection);
        return false;
    }

    QWidget& topLevel_;
    std::function<void()> destroyed_;
};

}  // namespace

void watchOutsideDestruction(QWidget& topLevel, std::function<void()> destroyed)
{
    if (x11Connection() != nullptr)
        new DestructionWatch(topLevel, std::move(destroyed));
}

}  // namespace windowsystem
