/*
 * Moves a widget with the pointer inside a nested event loop. run() makes this object the thread's
 * modal input, so take() gets the messages and places the window, while the event filter and quit
 * connections end the loop from outside the input path. Once the loop quits, run() gives the mouse
 * back.
 */
#include "move_loop.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "input_translation.h"
#include "pointer_confinement.h"
#include "winapi/message_retrieval.h"

namespace winapi {

MoveLoop::MoveLoop(QWidget& window)
    : window_(&window),
      topLevel_(window.window()),
      startPosition_(window.pos()),
      startPointer_(lastMessagePoint().x, lastMessagePoint().y)
{
}

void MoveLoop::run()
{
    if (!window_->isVisible() || QCoreApplication::closingDown())
        return;
    startMessageRetrieval();
    const ModalInputScope scope(*this);
    connect(window_, &QObject::destroyed, &loop_, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop_, &QEventLoop::quit);
    window_->installEventFilter(this);
    topLevel_->installEventFilter(this);
    // Without an explicit grab a release outside the program's windows would never arrive.
    window_->grabMouse();
    {
        // Ends with this block, so the pointer is freed before the toolkit's grab is released.
        const PointerConfinement confinement(window_->parentWidget());
        loop_.exec();
    }
    // The window may have died during the loop, or another widget may hold the grab by now.
    if (window_ && QWidget::mouseGrabber() == window_)
        window_->releaseMouse();
}

void MoveLoop::take(const MSG& msg)
{
    // isRunning() is false as soon as quit() is called, so input arriving while the loop unwinds
    // is dropped.
    if (!loop_.isRunning())
        return;
    if (QWidget::mouseGrabber() != window_)
        return finish(Outcome::Keep);
    if (isMouseMessage(msg.message))
        follow(msg.pt);
    if (msg.message == WM_LBUTTONUP || (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN))
        finish(Outcome::Keep);
    else if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
        finish(Outcome::Restore);
}

bool MoveLoop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowDeactivate:
        finish(Outcome::Keep);
        break;
    default:
        break;
    }
    return false;
}

void MoveLoop::follow(POINT pointer)
{
    const QRect bounds = pointerBounds();
    // right() is left + width - 1: a parent 200 wide at x 50 holds the pointer to 50..249.
    const QPoint held(std::clamp<int>(pointer.x, bounds.left(), bounds.right()),
                      std::clamp<int>(pointer.y, bounds.top(), bounds.bottom()));
    // Measured from the start, not the last message, so clamping leaves no drift: window at 100,
    // pointer from 500 to 530, gives 130.
    window_->move(startPosition_ + held - startPointer_);
}

void MoveLoop::finish(Outcome outcome)
{
    if (outcome == Outcome::Restore && window_)
        window_->move(startPosition_);
    loop_.quit();
}

// The pointer is held inside the parent's client area, or the screen for a top-level window.
QRect MoveLoop::pointerBounds() const
{
    if (const QWidget* parent = window_->parentWidget())
        return {parent->mapToGlobal(QPoint(0, 0)), parent->size()};
    return window_->screen()->geometry();
}

}  // namespace winapi
