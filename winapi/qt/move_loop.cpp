#include "move_loop.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "input_translation.h"
#include "pointer_confinement.h"
#include "winapi/qt/message_retrieval.h"
#include "windowsystem/x11_connection.h"

namespace winapi {
namespace {

// How far one press of an arrow key moves the window, as a window system's keyboard move does.
constexpr int arrowStep = 8;

std::optional<QPoint> arrowOffset(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN)
        return std::nullopt;
    switch (msg.wParam) {
    case VK_LEFT: return QPoint(-arrowStep, 0);
    case VK_RIGHT: return QPoint(arrowStep, 0);
    case VK_UP: return QPoint(0, -arrowStep);
    case VK_DOWN: return QPoint(0, arrowStep);
    default: return std::nullopt;
    }
}

// Only X11 lets a client move the pointer; elsewhere the window moves alone.
bool canMovePointer()
{
    return windowsystem::x11Connection() != nullptr;
}

}  // namespace

MoveLoop::MoveLoop(QWidget& window, POINT startPointer)
    : window_(&window),
      topLevel_(window.window()),
      startPosition_(window.pos()),
      startPointer_(startPointer.x, startPointer.y),
      pointer_(startPointer_)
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
    announcement_.emplace(*window_);
    {
        const PointerConfinement confinement(window_->parentWidget());
        loop_.exec();
    }
    announcement_.reset();
    if (window_ && QWidget::mouseGrabber() == window_)
        window_->releaseMouse();
}

void MoveLoop::take(const MSG& msg)
{
    if (!loop_.isRunning())
        return;
    if (QWidget::mouseGrabber() != window_)
        return finish(Outcome::Keep);
    if (isMouseMessage(msg.message))
        follow(QPoint(msg.pt.x, msg.pt.y));
    if (const std::optional<QPoint> offset = arrowOffset(msg))
        step(*offset);
    else if (msg.message == WM_LBUTTONUP || (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN))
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

void MoveLoop::follow(QPoint pointer)
{
    pointer_ = held(pointer);
    window_->move(startPosition_ + pointer_ - startPointer_);
}

void MoveLoop::step(QPoint offset)
{
    follow(pointer_ + offset);
    if (canMovePointer())
        QCursor::setPos(window_->screen(), pointer_);
    announcement_->stepped();
}

void MoveLoop::finish(Outcome outcome)
{
    if (outcome == Outcome::Restore && window_)
        window_->move(startPosition_);
    if (announcement_) {
        using End = MoveAnnouncement::End;
        announcement_->ended(outcome == Outcome::Restore ? End::PutBack : End::Dropped);
    }
    loop_.quit();
}

// The pointer is held inside the parent's client area, or the screen for a top-level window.
QPoint MoveLoop::held(QPoint pointer) const
{
    const QWidget* parent = window_->parentWidget();
    const QRect bounds = parent != nullptr ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size())
                                           : window_->screen()->geometry();
    return {std::clamp(pointer.x(), bounds.left(), bounds.right()),
            std::clamp(pointer.y(), bounds.top(), bounds.bottom())};
}

}  // namespace winapi
