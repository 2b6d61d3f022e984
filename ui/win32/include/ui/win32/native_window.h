#pragma once
// A window of the program as the Windows API makes it: its object, found from the window, takes
// its messages in a window procedure of ours, handles what every kind shares (presses reported to
// the control after the window's own handling, the control's pointer, colours and font, the
// place in units of 96 dots an inch) and leaves the rest to the window's class.

#include <optional>
#include <string>

#include "ui/control.h"
#include "ui/control_window.h"

#include "ui/win32/conversions.h"
#include "ui/win32/tab_order.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_colors.h"
#include "ui/win32/window_density.h"
#include "ui/win32/window_font.h"
#include "ui/win32/window_pointer.h"
#include "ui/win32/windows_api.h"

namespace ui {

class NativeWindow {
public:
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    // Null once the window has gone, with its parent's, say.
    HWND hwnd() const { return hwnd_; }
    // The window's object, for a window of the program; null for any other.
    static NativeWindow* of(HWND window);
    // The procedure of the program's own classes, which the platform's windows are given too.
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Pixels of the window's screen for 96-dot units, and back.
    int toDevice(int units) const { return WindowDensity::toDevice(units, dpi()); }
    int toUnits(int pixels) const { return WindowDensity::toUnits(pixels, dpi()); }
    UINT dpi() const { return WindowDensity::densityOf(hwnd_); }

    HBRUSH backgroundBrush() const { return colors_.brush(); }
    COLORREF textColor() const { return colors_.text(); }
    HFONT font() const { return font_.handle(); }

    // The answer to the WM_CTLCOLOR* question that this window, of a platform class, asks its
    // parent.
    LRESULT answerColors(HDC dc) const;
    // Draws an item of this window, of an owner-drawn platform class; whether it did.
    virtual bool drawItem(const DRAWITEMSTRUCT&) { return false; }

protected:
    // Takes over window, made with makeChildWindow or as a top-level window; control is told of
    // its presses (none for null).
    NativeWindow(HWND window, TControl* control);
    virtual ~NativeWindow();

    // What the kind of window does with a message before the shared handling; nothing leaves it
    // to that.
    virtual std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The message as the window's class handles it.
    LRESULT classHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // Whether the window's background is its parent's rather than its own colour.
    virtual bool showsParentBackground() const { return false; }
    // Whether the kind paints every pixel of the window itself, in paint.
    virtual bool paintsItself() const { return false; }
    virtual void paint(HDC, const RECT&) {}
    // The window is on a screen of another density now, and has been placed and given its font
    // at that density; the kind redoes what else it sized.
    virtual void densityChanged() {}
    // Places and sizes the window, and its font, at the density of its screen.
    void followDensity();
    // Has the window, or part of it, paint again. A window off the screen, hidden itself or
    // under a hidden parent, paints whole as it shows, so it is left alone: the form's set-up
    // changes every window many times before the form first shows.
    void repaint(const RECT* part = nullptr, bool erase = true) const;

private:
    template <class>
    friend class Win32Window;

    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT press(UINT message, WPARAM wParam, LPARAM lParam);
    void moving(const RECT& place) const;
    void paintWhole();
    bool isChild() const;
    // The window has gone: the object is no longer its.
    LRESULT gone(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_;
    TControl* control_;
    // Where the messages this window's class handles go: ours pass them to DefWindowProcW.
    WNDPROC classProc_;
    WindowDensity density_;
    WindowPointer pointer_;
    WindowColors colors_;
    WindowFont font_;
};

// A window of the kind Interface over a window it owns.
template <class Interface>
class Win32Window : public Interface, public NativeWindow {
public:
    using NativeWindow::NativeWindow;

    winapi::HWND handle() const override { return reinterpret_cast<winapi::HWND>(hwnd()); }

    void setParent(ControlWindow* parent) override
    {
        setParentWindow(hwnd(), parent != nullptr ? reinterpret_cast<HWND>(parent->handle()) : nullptr);
    }

    void show() override
    {
        if (hwnd() != nullptr)
            ShowWindow(hwnd(), SW_SHOWNA);
    }

    WindowBounds bounds() const override { return childBounds(hwnd()); }
    void moveTo(int left, int top) override { moveWindow(hwnd(), left, top); }
    void resizeTo(int width, int height) override { resizeWindow(hwnd(), width, height); }
    void setCursor(TCursor cursor) override { pointer_.set(hwnd(), cursor); }
    void setTabStop(bool stop) override { ui::setTabStop(hwnd(), stop); }

    void followInTabOrder(ControlWindow& previous) override
    {
        ui::followInTabOrder(hwnd(), reinterpret_cast<HWND>(previous.handle()));
    }

    void setBackground(TColor color) override
    {
        colors_.setBackground(color);
        repaint();
    }

    void setFont(const TFont* own, TColor textColor) override
    {
        colors_.setText(textColor);
        font_.set(hwnd(), own);
    }

    // Most windows show no text of their own.
    void setCaption(const std::string&) override {}

    // The window's text, which assistive technology reads as its name.
    void setAccessibleName(const std::string& name) override { setWindowText(hwnd(), name); }
};

}  // namespace ui
