#include "ui/control.h"

#include <algorithm>

#include <QMouseEvent>
#include <QWidget>

#include "background.h"
#include "exception_report.h"
#include "geometry_limits.h"
#include "ui/property_kinds.h"
#include "ui/qt_conversions.h"
#include "winapi/window.h"

namespace ui {
namespace {

std::optional<TMouseButton> mouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}

TShiftState shiftStateOf(const QMouseEvent& event)
{
    TShiftState shift;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const Qt::MouseButtons buttons = event.buttons();
    if (modifiers & Qt::ShiftModifier)
        shift << ssShift;
    if (modifiers & Qt::AltModifier)
        shift << ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift << ssCtrl;
    if (buttons & Qt::LeftButton)
        shift << ssLeft;
    if (buttons & Qt::RightButton)
        shift << ssRight;
    if (buttons & Qt::MiddleButton)
        shift << ssMiddle;
    if (event.type() == QEvent::MouseButtonDblClick)
        shift << ssDouble;
    return shift;
}

}  // namespace

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), widget_(widget)
{
    font_.OnChange = [this] { fontChanged(); };
    SetTabStop(tabStop_);
}

TControl::~TControl()
{
    // The owned components may have windows inside this one: they go first.
    DestroyComponents();
    if (parent_ != nullptr)
        parent_->removeControl(*this);
    delete widget_.data();
}

void TControl::SetName(const std::string& name)
{
    TComponent::SetName(name);
    ShowAccessibleName();
}

winapi::HWND TControl::Handle() const
{
    return winapi::handleOf(widget_);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_ != nullptr)
        parent_->removeControl(*this);
    parent_ = parent;
    if (widget_)
        widget_->setParent(parent != nullptr ? parent->Widget() : nullptr);
    if (parent_ == nullptr)
        return;
    parent_->insertControl(*this);
    if (parentFont_)
        takeParentFont();
    if (parentColor_)
        parentColorChanged();
    // Under a parent not shown yet Qt shows the widget with it, by then sized by its description;
    // showing it now would size it to its contents first.
    if (widget_->isHidden())
        widget_->show();
}

int TControl::GetLeft() const
{
    return widget_->x();
}

void TControl::SetLeft(int value)
{
    widget_->move(checkedPosition("left edge", value), widget_->y());
}

int TControl::GetTop() const
{
    return widget_->y();
}

void TControl::SetTop(int value)
{
    widget_->move(widget_->x(), checkedPosition("top edge", value));
}

int TControl::GetWidth() const
{
    return widget_->width();
}

void TControl::SetWidth(int value)
{
    widget_->resize(checkedSize("width", value), widget_->height());
}

int TControl::GetHeight() const
{
    return widget_->height();
}

void TControl::SetHeight(int value)
{
    widget_->resize(widget_->width(), checkedSize("height", value));
}

void TControl::SetCursor(TCursor value)
{
    const std::optional<Qt::CursorShape> shape = qtCursorShape(value);
    cursor_ = value;
    if (shape)
        widget_->setCursor(*shape);
    else
        widget_->unsetCursor();
}

void TControl::SetColor(TColor value)
{
    color_ = value;
    parentColor_ = false;
    applyColor();
}

void TControl::SetParentColor(bool value)
{
    parentColor_ = value;
    if (parentColor_)
        parentColorChanged();
}

void TControl::SetParentFont(bool value)
{
    parentFont_ = value;
    if (parentFont_)
        takeParentFont();
}

void TControl::SetTabOrder(int value)
{
    tabOrder_ = value;
    if (parent_ != nullptr)
        parent_->insertControl(*this);
}

void TControl::SetTabStop(bool value)
{
    tabStop_ = value;
    widget_->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

winapi::LRESULT TControl::Perform(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam)
{
    return WndProc(Msg, WParam, LParam);
}

winapi::LRESULT TControl::WndProc(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam)
{
    // The keyboard menu belongs to forms with menus; a control has none to open.
    if (Msg == winapi::WM_SYSCOMMAND && (WParam & 0xFFF0) == winapi::SC_KEYMENU)
        return 0;
    return winapi::DefWindowProcW(Handle(), Msg, WParam, LParam);
}

void TControl::WidgetPressed(const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = mouseButtonOf(event.button());
    if (!button)
        return;
    const QPoint position = widget_->mapFromGlobal(event.globalPosition()).toPoint();
    MouseDown(*button, shiftStateOf(event), position.x(), position.y());
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (OnMouseDown)
        callGuarded([&] { OnMouseDown(this, Button, Shift, X, Y); });
}

void TControl::WidgetPolished()
{
    if (colorShown_)
        RefreshColor();
}

void TControl::ShowColor(const QColor& color)
{
    showBackground(*widget_, QPalette::Window, color, true);
}

void TControl::RefreshColor()
{
    colorShown_ = true;
    ShowColor(qtColor(color_));
}

const std::vector<TControl*>& TControl::childControls() const
{
    static const std::vector<TControl*> none;
    const auto* container = dynamic_cast<const TWinControl*>(this);
    return container != nullptr ? container->controls_ : none;
}

void TControl::applyColor()
{
    RefreshColor();
    for (TControl* child : childControls()) {
        if (child->parentColor_)
            child->parentColorChanged();
    }
}

void TControl::parentColorChanged()
{
    if (parent_ == nullptr)
        return;
    color_ = parent_->color_;
    applyColor();
}

void TControl::takeParentFont()
{
    if (parent_ == nullptr)
        return;
    // The copy's change notice is held back: the font is shown once, below, as the parent's.
    takingParentFont_ = true;
    font_.Assign(parent_->font_);
    takingParentFont_ = false;
    showFont();
}

void TControl::fontChanged()
{
    if (takingParentFont_)
        return;
    parentFont_ = false;
    showFont();
}

void TControl::showFont()
{
    // A font of the control's own is set on its widget; a parent's font reaches it through Qt.
    widget_->setFont(parentFont_ ? QFont() : qtFont(font_));
    QPalette palette = widget_->palette();
    const QColor text = qtColor(font_.GetColor());
    bool shown = true;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        shown = shown && palette.color(role) == text;
        palette.setColor(role, text);
    }
    // A control taking its parent's font that already shows its text colour (Qt passes the
    // parent's palette down) needs no palette of its own: setting one would only send a change
    // through it and its children. One with a font of its own always sets it, to keep its colour
    // when the parent's changes.
    if (!parentFont_ || !shown)
        widget_->setPalette(palette);
    for (TControl* child : childControls()) {
        if (child->parentFont_)
            child->takeParentFont();
    }
}

const ClassInfo& TControl::classInfo()
{
    static const ClassInfo info{"TControl", &TComponent::classInfo(), nullptr, {
        integerProperty<TControl>("Left", [](TControl& c, int v) { c.Left = v; }),
        integerProperty<TControl>("Top", [](TControl& c, int v) { c.Top = v; }),
        integerProperty<TControl>("Width", [](TControl& c, int v) { c.Width = v; }),
        integerProperty<TControl>("Height", [](TControl& c, int v) { c.Height = v; }),
        cursorProperty<TControl>("Cursor", [](TControl& c, TCursor v) { c.Cursor = v; }),
        colorProperty<TControl>("Color", [](TControl& c, TColor v) { c.Color = v; }),
        boolProperty<TControl>("ParentColor", [](TControl& c, bool v) { c.ParentColor = v; }),
        boolProperty<TControl>("ParentFont", [](TControl& c, bool v) { c.ParentFont = v; }),
        integerProperty<TControl>("TabOrder", [](TControl& c, int v) { c.TabOrder = v; }),
        boolProperty<TControl>("TabStop", [](TControl& c, bool v) { c.TabStop = v; }),
        objectProperty<TControl, TFont>("Font", [](TControl& c) -> TFont& { return *c.Font; }),
        eventProperty<TControl, TMouseEvent>("OnMouseDown", [](TControl& c, TMouseEvent v) { c.OnMouseDown = std::move(v); }),
    }};
    return info;
}

TWinControl::~TWinControl()
{
    // Windows of controls owned elsewhere go with this one's window; they must not point back.
    for (TControl* control : controls_)
        control->parent_ = nullptr;
}

bool TWinControl::AdoptChild(TComponent& child)
{
    auto* control = dynamic_cast<TControl*>(&child);
    if (control == nullptr)
        return false;
    control->SetParent(this);
    return true;
}

void TWinControl::insertControl(TControl& control)
{
    const std::size_t from = eraseControl(control);
    const std::size_t count = controls_.size();
    const std::size_t place = control.tabOrder_ < 0 || static_cast<std::size_t>(control.tabOrder_) > count
                                  ? count
                                  : static_cast<std::size_t>(control.tabOrder_);
    controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(place), &control);
    renumberFrom(std::min(from, place));
    linkTabOrder(place);
}

void TWinControl::removeControl(TControl& control)
{
    renumberFrom(eraseControl(control));
    control.tabOrder_ = -1;
}

// Takes the control out of the list and says where it stood (the end when it was not there).
std::size_t TWinControl::eraseControl(TControl& control)
{
    const auto known = static_cast<std::size_t>(control.tabOrder_);
    auto found = known < controls_.size() && controls_[known] == &control
                     ? controls_.begin() + static_cast<std::ptrdiff_t>(known)
                     : std::find(controls_.begin(), controls_.end(), &control);
    const auto index = static_cast<std::size_t>(found - controls_.begin());
    if (found != controls_.end())
        controls_.erase(found);
    return index;
}

void TWinControl::renumberFrom(std::size_t index)
{
    for (; index < controls_.size(); ++index)
        controls_[index]->tabOrder_ = static_cast<int>(index);
}

// The focus chain follows the tab order. One link puts a control after the one before it; a
// control put first has every control behind it linked again.
void TWinControl::linkTabOrder(std::size_t place)
{
    const std::size_t end = place == 0 ? controls_.size() : place + 1;
    for (std::size_t index = std::max<std::size_t>(place, 1); index < end; ++index)
        QWidget::setTabOrder(controls_[index - 1]->Widget(), controls_[index]->Widget());
}

const ClassInfo& TWinControl::classInfo()
{
    static const ClassInfo info{"TWinControl", &TControl::classInfo(), nullptr, {}};
    return info;
}

}  // namespace ui
