#pragma once

#include <functional>

#include <QMouseEvent>
#include <QPointer>

#include "ui/control.h"

namespace ui {

// Tells control of a press on its widget, in the control's terms.
void forwardPress(TControl& control, const QWidget& widget, const QMouseEvent& event);

// A Qt widget that is a control's window: the widget's own press handling runs first (a button
// goes down, a list selects the item under the mouse), then the control's.
template <class Base>
class ControlWidget : public Base {
public:
    // Runs each time the style has styled the widget.
    std::function<void()> styled;

    template <class... Args>
    explicit ControlWidget(TControl& control, Args&&... args) : Base(std::forward<Args>(args)...), control_(control)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPointer<QWidget> alive(this);
        Base::mousePressEvent(event);
        // The control's handler may run a modal loop in which anything can happen to this widget.
        if (alive)
            forwardPress(control_, *this, *event);
        event->accept();
    }

    // A quick second press is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    bool event(QEvent* event) override
    {
        const bool handled = Base::event(event);
        if (event->type() == QEvent::Move)
            control_.WindowMoved(Base::x(), Base::y());
        // The style polishes the widget before its first show and again when the style changes.
        // A style set while the window is being made, before its control exists, has polished
        // nothing yet: the first show does.
        if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) &&
            Base::testAttribute(Qt::WA_WState_Polished) && styled)
            styled();
        return handled;
    }

private:
    TControl& control_;
};

}  // namespace ui
