#pragma once
// A control's window as a Qt widget.

#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "ui/control.h"
#include "ui/control_window.h"
#include "winapi/qt/handles.h"

namespace ui {

// The widget of a control's window, or null once it has gone.
inline QWidget* widgetOf(const ControlWindow& window)
{
    return winapi::widgetOfHandle(window.handle());
}

inline QWidget* widgetOf(const TControl& control)
{
    return winapi::widgetOfHandle(control.Handle());
}

// What every kind of window does with its widget.
void setWidgetCursor(QWidget& widget, TCursor cursor);
void setWidgetBackground(QWidget& widget, TColor color);
void setWidgetFont(QWidget& widget, const TFont* own, TColor textColor);

// A window of the kind Interface over a widget it owns. Qt deletes a widget along with its
// parent's; from then on the window does nothing.
template <class Interface>
class QtWindow : public Interface {
public:
    // A style may change a window's background as it styles the widget (one turns a scroll area's
    // off); a control's widget tells when it has been styled, and the colour given last wins.
    template <class W>
    explicit QtWindow(W* widget) : widget_(widget)
    {
        if constexpr (requires { widget->styled; })
            widget->styled = [this] {
                if (background_)
                    setBackground(*background_);
            };
    }
    ~QtWindow() override { delete widget_.data(); }
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    winapi::HWND handle() const override { return winapi::handleOf(widget_); }

    void setParent(ControlWindow* parent) override
    {
        if (widget_)
            widget_->setParent(parent != nullptr ? widgetOf(*parent) : nullptr);
    }

    void show() override
    {
        if (widget_ && widget_->isHidden())
            widget_->show();
    }

    WindowBounds bounds() const override
    {
        if (!widget_)
            return {};
        const QRect geometry = widget_->geometry();
        return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    }

    void moveTo(int left, int top) override
    {
        if (widget_)
            widget_->move(left, top);
    }

    void resizeTo(int width, int height) override
    {
        if (widget_)
            widget_->resize(width, height);
    }

    void setCursor(TCursor cursor) override
    {
        if (widget_)
            setWidgetCursor(*widget_, cursor);
    }

    void setTabStop(bool stop) override
    {
        if (widget_)
            widget_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus);
    }

    void followInTabOrder(ControlWindow& previous) override
    {
        if (QWidget* before = widgetOf(previous); before != nullptr && widget_)
            QWidget::setTabOrder(before, widget_);
    }

    void setBackground(TColor color) final
    {
        background_ = color;
        if (widget_)
            paintBackground(color);
    }

    void setFont(const TFont* own, TColor textColor) override
    {
        if (widget_)
            setWidgetFont(*widget_, own, textColor);
    }

    // Most windows show no text of their own.
    void setCaption(const std::string&) override {}

    void setAccessibleName(const std::string& name) override
    {
        if (widget_)
            widget_->setAccessibleName(QString::fromStdString(name));
    }

protected:
    // Paints the background of the widget, which is there; the default fills it with color.
    virtual void paintBackground(TColor color) { setWidgetBackground(*widget_, color); }

    // The widget as the class it was made with; null once it has gone.
    template <class W>
    W* widgetAs() const
    {
        return static_cast<W*>(widget_.data());
    }

private:
    QPointer<QWidget> widget_;
    std::optional<TColor> background_;  // none until a colour is given: until then the style's shows
};

}  // namespace ui
