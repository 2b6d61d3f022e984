#include "winapi/capture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "capture.h"

namespace winapi {
namespace {

struct Capture {
    QPointer<QWindow> window;
    Qt::MouseButton button = Qt::NoButton;
};

thread_local Capture capture;
thread_local bool delivering = false;

// Far enough outside any window that no widget is hit: a release there clicks nothing.
constexpr QPoint nowhere{-32000, -32000};

}  // namespace

void noteMouseButtons(QWindow& window, const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress && event.buttons() == event.button())
        capture = {&window, event.button()};
    else if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton)
        capture = {};
}

bool deliveringCaptureRelease()
{
    return delivering;
}

BOOL ReleaseCapture()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const Capture ending = std::exchange(capture, {});
    if (ending.window) {
        // Qt ends its implicit grab, and the pressed widget its pressed state, on a release;
        // one away from every widget does that without a click.
        QMouseEvent release(QEvent::MouseButtonRelease, nowhere, nowhere, ending.window->mapToGlobal(nowhere),
                            ending.button, Qt::NoButton, Qt::NoModifier);
        delivering = true;
        QCoreApplication::sendEvent(ending.window, &release);
        delivering = false;
    }
    return TRUE;
}

}  // namespace winapi
