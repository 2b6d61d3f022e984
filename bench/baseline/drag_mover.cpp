/*
 * Moves controls by filtering their events before they see them. add tags a control and its inner
 * widgets with the control to move; a press on one of them starts a drag, and moves, keys and the
 * release then act on moving_ until drop ends it. A null moving_ means that no drag is under way,
 * which also holds if the control is deleted in the middle of one.
 */
#include "drag_mover.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

void DragMover::add(QWidget* control)
{
    control->setProperty("dragControl", QVariant::fromValue(static_cast<QObject*>(control)));
    control->installEventFilter(this);
    // Only widgets that exist now are covered; inner ones created later get neither tag nor
    // filter.
    for (QWidget* inner : control->findChildren<QWidget*>()) {
        inner->setProperty("dragControl", QVariant::fromValue(static_cast<QObject*>(control)));
        inner->installEventFilter(this);
    }
}

bool DragMover::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Another button pressed during a drag is swallowed, so the starting points stay as they
        // were.
        if (moving_)
            return true;
        auto* control = qobject_cast<QWidget*>(watched->property("dragControl").value<QObject*>());
        if (control == nullptr)
            return false;
        moving_ = control;
        startPlace_ = control->pos();
        startPointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        control->setCursor(Qt::SizeAllCursor);
        // With the grab, moves and the release reach the control itself even when an inner widget
        // was pressed or the pointer has left it.
        control->grabMouse();
        control->grabKeyboard();
        return true;
    }
    case QEvent::MouseMove: {
        if (!moving_ || watched != moving_)
            return moving_ != nullptr;
        const QWidget* parent = moving_->parentWidget();
        const QRect bounds(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        const QPoint pointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // The pointer is held inside the parent, so the grabbed point can't leave it. With a
        // parent spanning 100 to 433, a pointer at 500 counts as 433; a control that started at 33
        // and was pressed at 150 then moves to 33 + 433 - 150 = 316.
        const QPoint held(std::clamp(pointer.x(), bounds.left(), bounds.right()),
                          std::clamp(pointer.y(), bounds.top(), bounds.bottom()));
        moving_->move(startPlace_ + held - startPointer_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (moving_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            drop(true);
        // After drop moving_ is null, so the tag is what keeps the release from the control, which
        // never saw the press.
        return moving_ != nullptr || watched->property("dragControl").isValid();
    case QEvent::KeyPress:
        if (!moving_)
            return false;
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            drop(false);
        else if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            drop(true);
        return true;
    default:
        return false;
    }
}

void DragMover::drop(bool keepPlace)
{
    // Callers make sure a drag is under way. moving_ is cleared last because the steps before it
    // use it.
    if (!keepPlace)
        moving_->move(startPlace_);
    moving_->unsetCursor();
    moving_->releaseKeyboard();
    moving_->releaseMouse();
    moving_ = nullptr;
}
