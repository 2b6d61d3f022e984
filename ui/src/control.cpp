/*
 * Keeps a control and its window in step: position and size are read from the window itself, while
 * colour, font, tab order and parent are held here and pushed to it. Colour and font flow down the
 * tree, from a control to the children that still follow it, and stop at a child with its own.
 * TWinControl keeps the list of children, where a child's index is its tab order, so SetParent and
 * SetTabOrder both go through insertControl. Parents and children hold plain pointers to each
 * other, which the two destructors undo.
 */
#include "ui/control.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "exception_report.h"
#include "geometry_limits.h"
#include "move_narration.h"
#include "ui/contrast.h"
#include "ui/plain_color.h"
#include "ui/property_kinds.h"
#include "winapi/window.h"

namespace ui {
namespace {

bool isSystemColor(TColor color)
{
    // A top byte of 0xFF marks a system colour: 0xFF000005 is one, 0x000000FF is plain red.
    return (static_cast<std::uint32_t>(color) & 0xFF000000u) == 0xFF000000u;
}

}  // namespace

TControl::TControl(TComponent* AOwner, std::unique_ptr<ControlWindow> window)
    : TComponent(AOwner), window_(std::move(window))
{
    // A change made directly to the font comes back through fontChanged, which ends the following
    // of the parent's font.
    font_.OnChange = [this] { fontChanged(); };
    SetTabStop(tabStop_);
}

TControl::~TControl()
{
    // The owned components may have windows inside this one: they go first.
    DestroyComponents();
    // The parent's list holds a plain pointer to this control, so it has to be taken out before
    // the object is gone.
    if (parent_ != nullptr)
        parent_->removeControl(*this);
    if (MoveNarration* narration = MoveNarration::running())
        narration->controlGone(*this);
    window_.reset();
}

void TControl::SetName(const std::string& name)
{
    TComponent::SetName(name);
    // The name is what a screen reader gets while the caption is empty, so a new name may have to
    // be shown.
    ShowAccessibleName();
}

ControlWindow* TControl::OwnerWindow(TComponent* owner)
{
    // The cast gives null for a null owner as well as for one that is not a TWinControl.
    auto* control = dynamic_cast<TWinControl*>(owner);
    return control != nullptr ? control->window_.get() : nullptr;
}

winapi::HWND TControl::Handle() const
{
    return window_->handle();
}

void TControl::SetParent(TWinControl* parent)
{
    // Without this, setting the same parent again would reset the tab order to -1 and move the
    // control to the end.
    if (parent == parent_)
        return;
    // The old parent sets the tab order to -1, so a control that changes parents goes last in the
    // new one. One without a parent so far keeps a TabOrder set beforehand as its wished place.
    if (parent_ != nullptr)
        parent_->removeControl(*this);
    parent_ = parent;
    // The window moves first, because insertControl then links it to the windows of its new
    // siblings.
    window_->setParent(parent != nullptr ? parent->window_.get() : nullptr);
    if (parent_ == nullptr)
        return;
    parent_->insertControl(*this);
    if (parentFont_)
        takeParentFont();
    if (parentColor_)
        parentColorChanged();
    // Needed even when the colour is not inherited, as the text may lie on the new parent's
    // colour.
    refreshTextColor();
    window_->show();
}

int TControl::GetLeft() const
{
    return window_->bounds().left;
}

void TControl::SetLeft(int value)
{
    // The window takes both coordinates at once, so the top is read back from it and passed on
    // unchanged.
    window_->moveTo(checkedPosition("left edge", value), window_->bounds().top);
}

int TControl::GetTop() const
{
    return window_->bounds().top;
}

void TControl::SetTop(int value)
{
    window_->moveTo(window_->bounds().left, checkedPosition("top edge", value));
}

int TControl::GetWidth() const
{
    return window_->bounds().width;
}

void TControl::SetWidth(int value)
{
    window_->resizeTo(checkedSize("width", value), window_->bounds().height);
}

int TControl::GetHeight() const
{
    return window_->bounds().height;
}

void TControl::SetHeight(int value)
{
    window_->resizeTo(window_->bounds().width, checkedSize("height", value));
}

void TControl::SetCursor(TCursor value)
{
    const NameTable<TCursor>& known = cursorNames();
    // An unknown number is refused before anything is stored, so the old pointer shape stays in
    // force.
    if (std::none_of(known.begin(), known.end(), [value](const auto& entry) { return entry.second == value; }))
        throw std::invalid_argument("no pointer shape has the number " + std::to_string(value));
    cursor_ = value;
    window_->setCursor(value);
}

void TControl::SetColor(TColor value)
{
    color_ = value;
    // A colour set explicitly ends the following of the parent's, before applyColor passes it down
    // to the children.
    parentColor_ = false;
    applyColor();
}

std::optional<TColor> TControl::FixedColor() const
{
    if (isSystemColor(color_))
        return std::nullopt;
    return color_;
}

void TControl::SetParentColor(bool value)
{
    parentColor_ = value;
    // Without a parent this is merely noted, and SetParent takes the colour later.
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
    // insertControl reads the wished place from tabOrder_ and then overwrites it with the place
    // really given.
    if (parent_ != nullptr)
        parent_->insertControl(*this);
}

void TControl::SetTabStop(bool value)
{
    tabStop_ = value;
    window_->setTabStop(value);
}

std::string TControl::AccessibleName() const
{
    std::string caption = CaptionText();
    return caption.empty() ? GetName() : caption;
}

void TControl::ShowAccessibleName()
{
    window_->setAccessibleName(AccessibleName());
}

winapi::LRESULT TControl::Perform(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam)
{
    return WndProc(Msg, WParam, LParam);
}

// The low four bits of WParam are masked off in the comparisons because Windows uses them itself:
// 0xF012 still counts as SC_MOVE, 0xF010.
winapi::LRESULT TControl::WndProc(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam)
{
    // The keyboard menu belongs to forms with menus; a control has none to open.
    if (Msg == winapi::WM_SYSCOMMAND && (WParam & 0xFFF0) == winapi::SC_KEYMENU)
        return 0;
    // A screen reader hears of a move from here, on every platform, from one set of texts.
    if (Msg == winapi::WM_SYSCOMMAND && (WParam & 0xFFF0) == winapi::SC_MOVE && MoveNarration::running() == nullptr) {
        // Stays alive until DefWindowProcW returns, so it spans the whole of that call. The test
        // for a running narration keeps a second one from starting inside it.
        const MoveNarration narration(*this);
        return winapi::DefWindowProcW(Handle(), Msg, WParam, LParam);
    }
    return winapi::DefWindowProcW(Handle(), Msg, WParam, LParam);
}

void TControl::WindowPressed(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    MouseDown(Button, Shift, X, Y);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // A std::exception from the handler is reported by callGuarded and does not reach the window's
    // code.
    if (OnMouseDown)
        callGuarded([&] { OnMouseDown(this, Button, Shift, X, Y); });
}

void TControl::WindowMoved(int Left, int Top)
{
    // Moves made while no narration runs, such as those from SetLeft, pass in silence.
    if (MoveNarration* narration = MoveNarration::running())
        narration->moved(*this, Left, Top);
}

void TControl::ShowColor(TColor color)
{
    window_->setBackground(color);
}

void TControl::RefreshColor()
{
    ShowColor(color_);
    refreshTextColor();
}

const std::vector<TControl*>& TControl::childControls() const
{
    // The result is a reference, so the empty list for a control without children must outlive the
    // call.
    static const std::vector<TControl*> none;
    const auto* container = dynamic_cast<const TWinControl*>(this);
    return container != nullptr ? container->controls_ : none;
}

void TControl::applyColor()
{
    // This control goes first, as its children copy color_ and may judge their text against it.
    // With parentColorChanged this recurses down through the children that follow their parent.
    RefreshColor();
    for (TControl* child : childControls()) {
        if (child->parentColor_)
            child->parentColorChanged();
        else
            child->refreshTextColor();  // its text may lie on this colour
    }
}

void TControl::parentColorChanged()
{
    if (parent_ == nullptr)
        return;
    // Written to the field directly, since SetColor would clear parentColor_ and end the
    // following.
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
    // Without this test, copying the parent's font would count as a change of the control's own
    // and clear parentFont_.
    if (takingParentFont_)
        return;
    parentFont_ = false;
    showFont();
}

void TControl::showFont()
{
    showOwnFont();
    for (TControl* child : childControls()) {
        if (child->parentFont_)
            child->takeParentFont();
    }
}

void TControl::showOwnFont()
{
    // The colour is remembered so that refreshTextColor can tell whether a later background alters
    // it.
    textColorShown_ = shownTextColor();
    window_->setFont(parentFont_ ? nullptr : &font_, textColorShown_);
}

TColor TControl::shownTextColor() const
{
    const TColor text = font_.GetColor();
    const std::optional<TColor> background = TextBackground();
    // A plain colour was chosen on purpose and is kept whatever its contrast; a system colour may
    // be replaced.
    if (!background || !isSystemColor(text))
        return text;
    const TColor shown = plainColor(text);
    const TColor readable = readableOn(shown, plainColor(*background), textContrast);
    // While the system colour is readable it is passed on as such, not as the plain value it was
    // tested with.
    return readable == shown ? text : readable;
}

// Only a change of the colour shown is passed on: showing the font again costs the window work.
void TControl::refreshTextColor()
{
    if (shownTextColor() != textColorShown_)
        showOwnFont();
}

const ClassInfo& TControl::classInfo()
{
    // The entries assign through the properties, with all their side effects. Color clears
    // ParentColor, so if a description sets both, the later one decides.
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

// This runs before TControl's destructor, which destroys the owned components. With parent_ null,
// a child destroyed there does not call removeControl on a list that no longer exists.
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
    // Taking the control out first lets one method serve both a new child and one that changes its
    // place.
    const std::size_t from = eraseControl(control);
    const std::size_t count = controls_.size();
    // A negative or too large order means the end. With two others in the list, 7 becomes 2 and -1
    // becomes 2.
    const std::size_t place = control.tabOrder_ < 0 || static_cast<std::size_t>(control.tabOrder_) > count
                                  ? count
                                  : static_cast<std::size_t>(control.tabOrder_);
    controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(place), &control);
    // Controls before both the old and the new place keep their numbers: a move from 3 to 1
    // renumbers from 1.
    renumberFrom(std::min(from, place));
    linkTabOrder(place);
}

void TWinControl::removeControl(TControl& control)
{
    renumberFrom(eraseControl(control));
    // The control's next parent will read this as a wish for the last place.
    control.tabOrder_ = -1;
}

// Takes the control out of the list and says where it stood (the end when it was not there).
std::size_t TWinControl::eraseControl(TControl& control)
{
    // The order is usually the index, which saves a search. It fails after SetTabOrder has stored
    // a new wish, or for -1, which becomes a huge number; then the list is searched.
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
    // The first control has none before it, so linking starts at 1 and a sole child is linked to
    // nothing.
    for (std::size_t index = std::max<std::size_t>(place, 1); index < end; ++index)
        controls_[index]->window_->followInTabOrder(*controls_[index - 1]->window_);
}

const ClassInfo& TWinControl::classInfo()
{
    static const ClassInfo info{"TWinControl", &TControl::classInfo(), nullptr, {}};
    return info;
}

}  // namespace ui
