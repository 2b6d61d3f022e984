#pragma once
// The window system's modal move loop: a window follows the pointer as if dragged by its caption.

#include <optional>

#include <QEventLoop>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "modal_input.h"
#include "windowsystem/server_pointer_move_watch.h"

class QWidget;

namespace winapi {

class MoveLoop final : public QObject, public ModalInput {
public:
    // How the move was asked for: by a press, as if on the window's caption, or from the keyboard.
    enum class Start { Pointer, Keyboard };

    // startPointer is where the pointer was, in screen coordinates, when the move was asked for.
    // Started from the keyboard, the loop puts the pointer on the window itself, where a caption
    // would be, and shows the size-all pointer until the move ends.
    MoveLoop(QWidget& window, POINT startPointer, Start start);

    // Returns when the move has ended: on a left-button release or Enter (the window stays where
    // it is), on Escape (it goes back), or when the pointer grab, the top-level window's
    // activation or the window itself is lost, the pointer is moved by anything but a device or
    // the loop, or the application quits. Each arrow key moves the window, and the pointer with
    // it, by one step.
    void run();

    void take(const MSG& msg) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Outcome { Keep, Restore };

    void placePointer();
    void putPointer();
    void follow(QPoint pointer);
    void step(QPoint offset);
    void finish(Outcome outcome);
    QPoint held(QPoint pointer) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> topLevel_;
    QPoint startPosition_;
    QPoint startPointer_;
    QPoint pointer_;  // where the window is held by, inside the pointer's bounds
    Start start_;
    // Whether the pointer's place holds the window yet; a keyboard start that cannot move the
    // pointer takes it from the first pointer message, so that the window does not jump.
    bool anchored_ = true;
    QEventLoop loop_;
    // While the loop runs on X11.
    std::optional<windowsystem::ServerPointerMoveWatch> serverMove_;
};

}  // namespace winapi
