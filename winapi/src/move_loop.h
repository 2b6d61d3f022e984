#pragma once
// The window system's modal move loop: a window follows the pointer as if dragged by its caption.

#include <QEventLoop>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "modal_input.h"

class QWidget;

namespace winapi {

class MoveLoop final : public QObject, public ModalInput {
public:
    explicit MoveLoop(QWidget& window);

    // Returns when the move has ended: on a left-button release or Enter (the window stays where
    // it is), on Escape (it goes back), or when the pointer grab, the top-level window's
    // activation or the window itself is lost, or the application quits.
    void run();

    void take(const MSG& msg) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Outcome { Keep, Restore };

    void follow(POINT pointer);
    void finish(Outcome outcome);
    QRect pointerBounds() const;

    QPointer<QWidget> window_;
    QPointer<QWidget> topLevel_;
    QPoint startPosition_;
    QPoint startPointer_;
    QEventLoop loop_;
};

}  // namespace winapi
