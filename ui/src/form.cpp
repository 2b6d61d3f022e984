#include "ui/form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "exception_report.h"
#include "ui/accessibility.h"
#include "geometry_limits.h"
#include "ui/application.h"
#include "ui/property_kinds.h"
#include "ui/qt_conversions.h"
#include "winapi/outside_destruction.h"
#include "winapi/window_frame.h"

namespace ui {
namespace {

// Settings that the form keeps only in their one supported state, so that a description asking
// for anything else is told so instead of being quietly ignored.
const NameTable<bool>& onlyFalse()
{
    static const NameTable<bool> names{{"False", false}};
    return names;
}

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

void callHandler(const TNotifyEvent& handler, TObject* sender)
{
    if (handler)
        callGuarded([&] { handler(sender); });
}

}  // namespace

class FormWindow final : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        form_.closed();
    }

private:
    TForm& form_;
};

const ClassInfo& TControlScrollBar::classInfo()
{
    static const ClassInfo info{"TControlScrollBar", nullptr, nullptr, {
        enumProperty<TControlScrollBar>("Visible", onlyFalse(), [](TControlScrollBar&, bool) {}),
    }};
    return info;
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, new FormWindow(*this))
{
    SetParentFont(false);
    window().setWindowFlags(windowFlagsFor(borderIcons_));
    describeAccessibleAs(window(), QAccessible::Window);
}

TForm::~TForm() = default;

QWidget& TForm::window() const
{
    return *Widget();
}

void TForm::SetCaption(const std::string& value)
{
    caption_ = value;
    window().setWindowTitle(QString::fromStdString(value));
    ShowAccessibleName();
}

int TForm::GetClientWidth() const
{
    return window().width();
}

void TForm::SetClientWidth(int value)
{
    window().resize(checkedSize("client width", value), window().height());
}

int TForm::GetClientHeight() const
{
    return window().height();
}

void TForm::SetClientHeight(int value)
{
    window().resize(window().width(), checkedSize("client height", value));
}

void TForm::SetBorderIcons(TBorderIcons value)
{
    borderIcons_ = value;
    window().setWindowFlags(windowFlagsFor(value));
}

void TForm::Show()
{
    if (!shown_) {
        placeOnFirstShow();
        // A window another program destroys is as good as closed.
        winapi::watchOutsideDestruction(window(), [this] { closed(); });
    }
    shown_ = true;
    window().show();
}

void TForm::Close()
{
    window().close();
}

void TForm::AfterConstruction()
{
    if (created_)
        return;
    created_ = true;
    callHandler(OnCreate, this);
}

void TForm::BeforeDestruction()
{
    if (!created_ || destroyed_)
        return;
    destroyed_ = true;
    callHandler(OnDestroy, this);
}

void TForm::ReadDescription(std::string_view description, const FormBindings& bindings)
{
    readFormDescription(*this, description, bindings);
}

// The whole window, frame included, goes in the middle of the screen (or of the main form),
// but never above or left of the desktop's edge. On a desktop of several monitors the screen is
// the primary one, where the desktop puts new windows.
void TForm::placeOnFirstShow()
{
    if (position_ != poScreenCenter && position_ != poMainFormCenter)
        return;
    const TForm* mainForm = Application->MainForm();
    const bool onMainForm = position_ == poMainFormCenter && mainForm != nullptr && mainForm != this;
    QScreen* screen = onMainForm ? mainForm->window().screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRectF area = onMainForm ? QRectF(mainForm->window().frameGeometry()) : QRectF(screen->geometry());
    const QRectF desktop = screen->availableGeometry();
    // The manager's frame comes in the screen's device pixels; the window is placed in Qt's.
    const QMarginsF margins = QMarginsF(winapi::expectedFrameMargins(window())) / screen->devicePixelRatio();
    const QSizeF frame = QSizeF(window().size()).grownBy(margins);
    const double left = std::max(desktop.left(), area.left() + (area.width() - frame.width()) / 2);
    const double top = std::max(desktop.top(), area.top() + (area.height() - frame.height()) / 2);
    // Placed by its client area: the toolkit does not know the frame before the first show.
    const QPoint client = QPointF(left + margins.left(), top + margins.top()).toPoint();
    window().setGeometry(QRect(client, window().size()));
}

void TForm::closed()
{
    if (Application->MainForm() == this)
        Application->Terminate();
}

const ClassInfo& TForm::classInfo()
{
    static const ClassInfo info{"TForm", &TWinControl::classInfo(), nullptr, {
        stringProperty<TForm>("Caption", [](TForm& f, const std::string& v) { f.Caption = v; }),
        integerProperty<TForm>("ClientWidth", [](TForm& f, int v) { f.ClientWidth = v; }),
        integerProperty<TForm>("ClientHeight", [](TForm& f, int v) { f.ClientHeight = v; }),
        setProperty<TForm>("BorderIcons", borderIconNames(), [](TForm& f, TBorderIcons v) { f.BorderIcons = v; }),
        enumProperty<TForm>("Position", positionNames(), [](TForm& f, TPosition v) { f.Position = v; }),
        integerProperty<TForm>("PixelsPerInch", [](TForm& f, int v) { f.PixelsPerInch = v; }),
        integerProperty<TForm>("TextHeight", [](TForm& f, int v) { f.TextHeight = v; }),
        // The layout is laid out in pixels as designed; it is never scaled to the screen.
        enumProperty<TForm>("Scaled", onlyFalse(), [](TForm&, bool) {}),
        // OnCreate always runs after the whole form is built, OnDestroy before any of it goes.
        enumProperty<TForm>("OldCreateOrder", onlyFalse(), [](TForm&, bool) {}),
        objectProperty<TForm, TControlScrollBar>("HorzScrollBar", [](TForm& f) -> TControlScrollBar& { return *f.HorzScrollBar; }),
        objectProperty<TForm, TControlScrollBar>("VertScrollBar", [](TForm& f) -> TControlScrollBar& { return *f.VertScrollBar; }),
        eventProperty<TForm, TNotifyEvent>("OnCreate", [](TForm& f, TNotifyEvent v) { f.OnCreate = std::move(v); }),
        eventProperty<TForm, TNotifyEvent>("OnDestroy", [](TForm& f, TNotifyEvent v) { f.OnDestroy = std::move(v); }),
    }};
    return info;
}

}  // namespace ui
