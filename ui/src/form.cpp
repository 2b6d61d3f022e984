#include "ui/form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "exception_report.h"
#include "geometry_limits.h"
#include "platform.h"
#include "ui/application.h"
#include "ui/property_kinds.h"

namespace ui {
namespace {

// Settings that the form keeps only in their one supported state, so that a description asking
// for anything else is told so instead of being quietly ignored.
const NameTable<bool>& onlyFalse()
{
    static const NameTable<bool> names{{"False", false}};
    return names;
}

// A menu's entry that shows text as it is: a menu takes an ampersand as the mark of a key.
std::string menuEntry(const std::string& text)
{
    std::string entry;
    for (const char c : text)
        entry += c == '&' ? std::string("&&") : std::string(1, c);
    return entry;
}

void callHandler(const TNotifyEvent& handler, TObject* sender)
{
    if (handler)
        callGuarded([&] { handler(sender); });
}

}  // namespace

const ClassInfo& TControlScrollBar::classInfo()
{
    static const ClassInfo info{"TControlScrollBar", nullptr, nullptr, {
        enumProperty<TControlScrollBar>("Visible", onlyFalse(), [](TControlScrollBar&, bool) {}),
    }};
    return info;
}

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, makeFormWindow())
{
    SetParentFont(false);
    formWindow().setBorderIcons(borderIcons_);
    formWindow().onClosed([this] { closed(); });
    formWindow().onMenuKey([this](winapi::HWND focused) { showMoveMenu(focused); });
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& value)
{
    caption_ = value;
    formWindow().setCaption(value);
    ShowAccessibleName();
}

int TForm::GetClientWidth() const
{
    return formWindow().bounds().width;
}

void TForm::SetClientWidth(int value)
{
    formWindow().resizeTo(checkedSize("client width", value), GetClientHeight());
}

int TForm::GetClientHeight() const
{
    return formWindow().bounds().height;
}

void TForm::SetClientHeight(int value)
{
    formWindow().resizeTo(GetClientWidth(), checkedSize("client height", value));
}

void TForm::SetBorderIcons(TBorderIcons value)
{
    borderIcons_ = value;
    formWindow().setBorderIcons(value);
}

void TForm::Show()
{
    if (!shown_)
        placeOnFirstShow();
    shown_ = true;
    formWindow().show();
}

void TForm::Close()
{
    formWindow().close();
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
    const std::optional<ScreenAreas> screen = (onMainForm ? mainForm->formWindow() : formWindow()).screenAreas();
    if (!screen)
        return;
    const WindowBounds area = onMainForm ? mainForm->formWindow().frameBounds() : screen->screen;
    const WindowBounds& desktop = screen->available;
    const FrameMargins margins = formWindow().expectedFrame();
    const WindowBounds client = formWindow().bounds();
    const double frameWidth = margins.left + client.width + margins.right;
    const double frameHeight = margins.top + client.height + margins.bottom;
    const double left = std::max<double>(desktop.left, area.left + (area.width - frameWidth) / 2);
    const double top = std::max<double>(desktop.top, area.top + (area.height - frameHeight) / 2);
    // Placed by its client area: the window system may not know the frame before the first show.
    formWindow().placeClientArea({static_cast<int>(std::lround(left + margins.left)),
                                  static_cast<int>(std::lround(top + margins.top)), client.width, client.height});
}

// The keyboard's way to move a control, as Move on a window's system menu is for a window: a menu
// of the form's controls, in their order and named as a screen reader names them, opened on the
// focused one's entry. The chosen control is moved from the keyboard.
void TForm::showMoveMenu(winapi::HWND focused)
{
    const int count = ControlCount();
    if (count == 0)
        return;
    std::vector<std::string> entries;
    int active = 0;
    for (int index = 0; index < count; ++index) {
        if (focused != nullptr && Controls(index)->Handle() == focused)
            active = index;
        entries.push_back(menuEntry(Controls(index)->AccessibleName()));
    }
    // The menu opens at the focused control's corner, or the nearest place inside the form.
    const TControl& at = *Controls(active);
    const int left = std::clamp(at.GetLeft(), 0, std::max(0, GetClientWidth() - 1));
    const int top = std::clamp(at.GetTop(), 0, std::max(0, GetClientHeight() - 1));
    formWindow().popUpMenu(entries, static_cast<std::size_t>(active), left, top, [this](std::size_t chosen) {
        // Controls may have come or gone while the menu was open.
        if (static_cast<int>(chosen) < ControlCount())
            Controls(static_cast<int>(chosen))->Perform(winapi::WM_SYSCOMMAND, winapi::SC_MOVE, 0);
    });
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
