#pragma once
// Input as the window system delivers it: to a top-level window, with window and screen positions.
// A press that starts a modal loop returns only when the loop ends, so a gesture is queued first
// (post...) and the press that starts it is sent last. A queued event is made when its turn
// comes, as the window system would: Qt shares a pointer's state between the events made for it.

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

class SyntheticInput {
public:
    explicit SyntheticInput(QWidget& topLevel) : topLevel_(topLevel) {}

    void postMouse(QEvent::Type type, QPoint windowPos, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        postCall([=, this] { sendMouse(type, windowPos, button, buttons, modifiers); });
    }

    void sendMouse(QEvent::Type type, QPoint windowPos, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const auto event = mouseEvent(type, windowPos, button, buttons, modifiers);
        QCoreApplication::sendEvent(window(), event.get());
    }

    void postKey(int key)
    {
        postCall([this, key] {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier);
                QCoreApplication::sendEvent(window(), &event);
            }
        });
    }

    // Runs call when the events posted before it have been handled.
    void postCall(std::function<void()> call)
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
    }

    QWindow* window() const { return topLevel_.windowHandle(); }

private:
    std::unique_ptr<QMouseEvent> mouseEvent(QEvent::Type type, QPoint windowPos, Qt::MouseButton button,
                                            Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const
    {
        const QPointF local(windowPos);
        return std::make_unique<QMouseEvent>(type, local, local, QPointF(topLevel_.mapToGlobal(windowPos)), button,
                                             buttons, modifiers);
    }

    QWidget& topLevel_;
};
