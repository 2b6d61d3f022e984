#include "move_loop.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "input_translation.h"
#include "pointer_confinement.h"
#include "winapi/qt/message_retrieval.h"
#include "windowsystem/screen_change_watch.h"
#include "windowsystem/x11_connection.h"

namespace winapi {
namespace {

// How far one press of an arrow key moves the window, as a window system's keyboard move does.
constexpr int arrowStep = 8;
// How far below a window's top edge a keyboard move puts the pointer: about the middle of where
// a caption would be.
constexpr int keyboardGripDepth = 10;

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

// Wayland grants a pointer grab to popup menus only, and says so each time another window asks;
// there, the button held since the press keeps the pointer's events coming to the window.
bool canGrabPointer()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return !wayland;
}

// The pointer's shape over every window of the program while it lives.
class PointerShape {
public:
    explicit PointerShape(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~PointerShape() { QGuiApplication::restoreOverrideCursor(); }
    PointerShape(const PointerShape&) = delete;
    PointerShape& operator=(const PointerShape&) = delete;
};

}  // namespace

MoveLoop::MoveLoop(QWidget& window, POINT startPointer, Start start)
    : window_(&window),
      topLevel_(window.window()),
      startPosition_(window.pos()),
      startPointer_(startPointer.x, startPointer.y),
      pointer_(startPointer_),
      start_(start)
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
    // A move of the pointer that no device made ends the move: one comes as a window manager
    // takes over from mutter. Started from the keyboard, the pointer is the loop's own from the
    // start, which it puts first.
    serverMove_.emplace([this] { finish(Outcome::Keep); },
                        start_ == Start::Keyboard ? windowsystem::ServerPointerMoveWatch::Reporting::AtOnce
                                                  : windowsystem::ServerPointerMoveWatch::Reporting::AfterDeviceMotion);
    // Started from the keyboard, the loop itself shows that the window is held, also where it
    // cannot grab the pointer.
    std::optional<PointerShape> sizeAll;
    if (start_ == Start::Keyboard) {
        placePointer();
        sizeAll.emplace(Qt::SizeAllCursor);
    }
    // Without an explicit grab a release outside the program's windows would never arrive.
    if (canGrabPointer())
        window_->grabMouse();
    {
        // The server moves a confined pointer on its own when the screen is reconfigured, as a
        // window manager starting in place of another does: the move ends before that can
        // drag the control along.
        const windowsystem::ScreenChangeWatch screenChange([this] { finish(Outcome::Keep); });
        const PointerConfinement confinement(window_->parentWidget());
        loop_.exec();
    }
    serverMove_.reset();
    if (window_ && QWidget::mouseGrabber() == window_)
        window_->releaseMouse();
}

void MoveLoop::take(const MSG& msg)
{
    if (!loop_.isRunning())
        return;
    if (canGrabPointer() && QWidget::mouseGrabber() != window_)
        return finish(Outcome::Keep);
    if (isMouseMessage(msg.message)) {
        const QPoint pointer(msg.pt.x, msg.pt.y);
        if (!anchored_) {
            startPointer_ += held(pointer) - pointer_;
            pointer_ = held(pointer);
            anchored_ = true;
        }
        follow(pointer);
    }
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

// The pointer goes to the middle of the window's top, inside the parent's client area.
void MoveLoop::placePointer()
{
    const QPoint grip(window_->width() / 2, std::min(keyboardGripDepth, window_->height() / 2));
    startPointer_ = held(window_->mapToGlobal(grip));
    pointer_ = startPointer_;
    if (canMovePointer())
        putPointer();
    else
        anchored_ = false;
}

void MoveLoop::putPointer()
{
    if (serverMove_)
        serverMove_->placingPointer(*window_->screen(), pointer_);
    QCursor::setPos(window_->screen(), pointer_);
}

void MoveLoop::follow(QPoint pointer)
{
    pointer_ = held(pointer);
    window_->move(startPosition_ + pointer_ - startPointer_);
}

void MoveLoop::step(QPoint offset)
{
    const QPoint before = pointer_;
    follow(pointer_ + offset);
    // Held at an edge, the pointer stays, and no motion tells of it.
    if (canMovePointer() && pointer_ != before)
        putPointer();
}

void MoveLoop::finish(Outcome outcome)
{
    if (outcome == Outcome::Restore && window_)
        window_->move(startPosition_);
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
