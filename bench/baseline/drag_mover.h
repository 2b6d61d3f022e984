#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

// Lets the user drag a control around its parent: a press with any button picks it up, the left
// button's release drops it, Escape puts it back. The usual way: mouse handlers and a grab.
class DragMover : public QObject {
public:
    explicit DragMover(QObject* parent) : QObject(parent) {}
    // Makes control draggable, presses on its inner widgets included.
    void add(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drop(bool keepPlace);

    QPointer<QWidget> moving_;
    QPoint startPlace_;
    QPoint startPointer_;
};
