#include <functional>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "platform.h"
#include "popup_menu.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/window.h"
#include "windowsystem/outside_destruction.h"
#include "windowsystem/window_frame.h"

namespace ui {
namespace {

Qt::WindowFlags windowFlagsFor(TBorderIcons icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(biSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains(biMinimize))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains(biMaximize))
        flags |= Qt::WindowMaximizeButtonHint;
    if (icons.contains(biHelp))
        flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

WindowBounds boundsOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The keys that ask for a context menu from the keyboard on every desktop.
bool isMenuKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Menu || (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

class TopLevelWidget final : public QWidget {
public:
    std::function<void()> closed;
    std::function<void(winapi::HWND)> menuKey;

protected:
    // A key the focused control leaves alone comes on to its window.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isMenuKey(*event) || !menuKey)
            return QWidget::keyPressEvent(event);
        event->accept();
        menuKey(winapi::handleOf(focusedChild()));
    }

    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (closed)
            closed();
    }

private:
    // The child of this window that holds the keyboard focus, or that a focused widget is in.
    QWidget* focusedChild() const
    {
        QWidget* focused = QApplication::focusWidget();
        while (focused != nullptr && focused->parentWidget() != this)
            focused = focused->parentWidget();
        return focused;
    }
};

class QtFormWindow final : public QtWindow<FormWindow> {
public:
    QtFormWindow() : QtWindow(new TopLevelWidget) { describeAccessibleAs(window(), QAccessible::Window); }

    void setBorderIcons(TBorderIcons icons) override { window().setWindowFlags(windowFlagsFor(icons)); }

    void setCaption(const std::string& caption) override
    {
        window().setWindowTitle(QString::fromStdString(caption));
    }

    // A top-level widget's position is its frame's: the client area is placed through its geometry.
    void placeClientArea(const WindowBounds& bounds) override
    {
        window().setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    }

    void show() override
    {
        if (!shown_) {
            // A window another program destroys is as good as closed.
            windowsystem::watchOutsideDestruction(window(), [this] {
                if (window().closed)
                    window().closed();
            });
        }
        shown_ = true;
        window().show();
    }

    void close() override { window().close(); }

    std::optional<ScreenAreas> screenAreas() const override
    {
        const QScreen* screen = placementScreen();
        if (screen == nullptr)
            return std::nullopt;
        return ScreenAreas{boundsOf(screen->geometry()), boundsOf(screen->availableGeometry())};
    }

    WindowBounds frameBounds() const override { return boundsOf(window().frameGeometry()); }

    FrameMargins expectedFrame() override
    {
        // The manager's frame comes in the screen's device pixels; the window is placed in Qt's.
        const QScreen* screen = placementScreen();
        const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
        const QMarginsF margins = QMarginsF(windowsystem::expectedFrameMargins(window())) / ratio;
        return {margins.left(), margins.top(), margins.right(), margins.bottom()};
    }

    void onClosed(std::function<void()> closed) override { window().closed = std::move(closed); }

    void onMenuKey(std::function<void(winapi::HWND)> asked) override { window().menuKey = std::move(asked); }

    void popUpMenu(const std::vector<std::string>& entries, std::size_t active, int left, int top,
                   const std::function<void(std::size_t)>& chosen) override
    {
        ui::popUpMenu(window(), entries, active, QPoint(left, top), chosen);
    }

private:
    // The form's widget lives as long as the form: nothing else deletes a top-level widget.
    TopLevelWidget& window() const { return *widgetAs<TopLevelWidget>(); }

    const QScreen* placementScreen() const
    {
        return shown_ && window().screen() != nullptr ? window().screen() : QGuiApplication::primaryScreen();
    }

    bool shown_ = false;
};

}  // namespace

std::unique_ptr<FormWindow> makeFormWindow()
{
    return std::make_unique<QtFormWindow>();
}

}  // namespace ui
