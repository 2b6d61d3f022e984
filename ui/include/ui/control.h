#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/component.h"
#include "ui/control_window.h"
#include "ui/events.h"
#include "ui/font.h"
#include "ui/types.h"
#include "winapi/types.h"

namespace ui {

class TWinControl;

// A control: a component with a window of its own, made by the platform, inside a parent control.
class TControl : public TComponent {
public:
    ~TControl() override;
    static const ClassInfo& classInfo();

    winapi::HWND Handle() const;

    TWinControl* GetParent() const { return parent_; }
    void SetParent(TWinControl* parent);
    int GetLeft() const;
    void SetLeft(int value);
    int GetTop() const;
    void SetTop(int value);
    int GetWidth() const;
    void SetWidth(int value);
    int GetHeight() const;
    void SetHeight(int value);
    // The pointer shown while the mouse is over the control; it changes at once.
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor value);
    TColor GetColor() const { return color_; }
    void SetColor(TColor value);  // also turns ParentColor off
    // Color where it is a plain colour; none where it is one of the style's.
    std::optional<TColor> FixedColor() const;
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool value);
    int GetTabOrder() const { return tabOrder_; }
    void SetTabOrder(int value);
    // Whether Tab stops at the control; one that is no tab stop takes no keyboard focus.
    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool value);

    Property<TControl, TWinControl*, &TControl::GetParent, &TControl::SetParent> Parent{this};
    Property<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
    Property<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<TControl, TCursor, &TControl::GetCursor, &TControl::SetCursor> Cursor{this};
    Property<TControl, TColor, &TControl::GetColor, &TControl::SetColor> Color{this};
    Property<TControl, bool, &TControl::GetParentColor, &TControl::SetParentColor> ParentColor{this};
    Property<TControl, bool, &TControl::GetParentFont, &TControl::SetParentFont> ParentFont{this};
    Property<TControl, int, &TControl::GetTabOrder, &TControl::SetTabOrder> TabOrder{this};
    Property<TControl, bool, &TControl::GetTabStop, &TControl::SetTabStop> TabStop{this};

    // The control's own font; changing it turns ParentFont off.
    TFont* const Font{&font_};

    // Fired after the control's own handling of a mouse press anywhere on it.
    TMouseEvent OnMouseDown;

    void SetName(const std::string& name) override;
    // What assistive technology calls the control: its caption, or else its component name.
    virtual std::string AccessibleName() const;

    // Sends a message to the control's own message handling and returns its result.
    winapi::LRESULT Perform(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam);

    // Called by the control's window after the window's own press handling; X and Y are in the
    // control's client coordinates.
    void WindowPressed(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Called by the control's window when the window system moves it (or, where it moves an
    // outline of it, that outline) to Left, Top in the parent's client coordinates.
    void WindowMoved(int Left, int Top);

protected:
    // window becomes the control's window; the control owns it.
    TControl(TComponent* AOwner, std::unique_ptr<ControlWindow> window);

    ControlWindow& window() const { return *window_; }
    // The window of owner where it is a windowed control, else null: a control nearly always goes
    // in its owner, so its window is best first made there.
    static ControlWindow* OwnerWindow(TComponent* owner);
    // The control's window as the kind it was made as.
    template <class W>
    W& windowAs() const
    {
        return static_cast<W&>(*window_);
    }

    // The control's message handling: system commands other than the keyboard menu go on to the
    // default window procedure.
    virtual winapi::LRESULT WndProc(winapi::UINT Msg, winapi::WPARAM WParam, winapi::LPARAM LParam);
    // Shows the control's colour; the default has the window show it.
    virtual void ShowColor(TColor color);
    // Shows the control's own colour again, for a control whose way of showing it has changed.
    void RefreshColor();
    // The colour behind the control's text where the form fixes it rather than the style: the
    // text then takes the style's colour only where that can be read on it. None by default.
    virtual std::optional<TColor> TextBackground() const { return std::nullopt; }
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The caption the control shows, empty if it shows none; a control with one calls
    // ShowAccessibleName whenever it changes.
    virtual std::string CaptionText() const { return {}; }
    // Tells assistive technology the control's AccessibleName.
    void ShowAccessibleName();

private:
    friend class TWinControl;
    const std::vector<TControl*>& childControls() const;
    void fontChanged();
    void showFont();
    void showOwnFont();
    // The font's colour, or black or white where that could not be read on TextBackground.
    TColor shownTextColor() const;
    void refreshTextColor();
    void parentColorChanged();
    void takeParentFont();
    // Shows the control's colour and passes it on to the children that take their parent's.
    void applyColor();

    TFont font_;
    std::unique_ptr<ControlWindow> window_;
    TWinControl* parent_ = nullptr;
    TCursor cursor_ = crDefault;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    TColor textColorShown_ = font_.GetColor();  // the style's text colour until told otherwise
    int tabOrder_ = -1;
    bool tabStop_ = false;
};

// A control that other controls can sit on.
class TWinControl : public TControl {
public:
    ~TWinControl() override;
    static const ClassInfo& classInfo();

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    bool AdoptChild(TComponent& child) override;

protected:
    using TControl::TControl;

private:
    friend class TControl;
    void insertControl(TControl& control);
    void removeControl(TControl& control);
    std::size_t eraseControl(TControl& control);
    void renumberFrom(std::size_t index);
    void linkTabOrder(std::size_t place);

    std::vector<TControl*> controls_;  // in tab order
};

}  // namespace ui
