#pragma once
// A window of the program as the Windows API makes it, with the handling every kind shares:
// presses reported to the control after the window's own handling, the control's pointer, its
// colours and font, and its place in units of 96 dots an inch.

#include <optional>

#include "ui/control.h"
#include "ui/control_window.h"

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

    // Pixels of the window's screen for 96-dot units, and back.
    int toDevice(int units) const;
    int toUnits(int pixels) const;
    UINT dpi() const;

    // The answer to what a window of a platform class asks its parent (its colours, the drawing
    // of its items), which is the child's own object's to give; nothing for other messages.
    static std::optional<LRESULT> answerChild(UINT message, WPARAM wParam, LPARAM lParam);

    HBRUSH backgroundBrush() const { return brush_; }
    COLORREF textColor() const { return textColor_; }
    HFONT font() const { return font_; }

    void setPointer(TCursor cursor);
    void setBackground(TColor color);
    // own is the window's own font, or null where it takes its parent window's.
    void setFont(const TFont* own, TColor textColor);
    // The window's text, which assistive technology reads as its name.
    void setText(const std::string& text);
    WindowBounds childBounds() const;
    void moveChild(int left, int top);
    void resizeChild(int width, int height);
    void setParentWindow(const ControlWindow* parent);
    void setTabStop(bool stop);
    void followInTabOrder(const ControlWindow& previous);
    void showWindow();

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
    virtual bool showsParentBackground() const;
    // Whether the kind paints every pixel of the window itself, in paint.
    virtual bool paintsItself() const { return false; }
    virtual void paint(HDC, const RECT&) {}
    // The window is on a screen of another density now, and has been placed and given its font
    // at that density; the kind redoes what else it sized.
    virtual void densityChanged() {}
    // Places and sizes the window, and its font, at the density of its screen.
    void followDensity();

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT press(UINT message, WPARAM wParam, LPARAM lParam);
    void moving(const RECT& place) const;
    bool showPointer(HWND over, LPARAM lParam);
    // The colours of a window of a platform class, which asks its parent for them.
    LRESULT colors(HDC dc) const;

    HWND hwnd_;
    TControl* control_;
    UINT placedAt_;  // the density the window's place and size are in pixels of
    const TFont* ownFont_ = nullptr;
    TColor textColorValue_ = clWindowText;
    TCursor cursor_ = crDefault;
    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
    HBRUSH brush_ = nullptr;
    COLORREF textColor_ = GetSysColor(COLOR_WINDOWTEXT);
    HFONT font_ = nullptr;
};

// A child window of a class of the platform's or of ours, parked out of sight until it gets its
// parent.
HWND makeChildWindow(LPCWSTR windowClass, DWORD style, DWORD extendedStyle);
// Registers a class of our own, once, that paints nothing by itself: its windows' objects do.
LPCWSTR ownWindowClass(LPCWSTR name);

// A window of the kind Interface over a window it owns.
template <class Interface>
class Win32Window : public Interface, public NativeWindow {
public:
    using NativeWindow::NativeWindow;

    winapi::HWND handle() const override { return reinterpret_cast<winapi::HWND>(hwnd()); }
    void setParent(ControlWindow* parent) override { setParentWindow(parent); }
    void show() override { showWindow(); }
    WindowBounds bounds() const override { return childBounds(); }
    void moveTo(int left, int top) override { moveChild(left, top); }
    void resizeTo(int width, int height) override { resizeChild(width, height); }
    void setCursor(TCursor cursor) override { setPointer(cursor); }
    void setTabStop(bool stop) override { NativeWindow::setTabStop(stop); }
    void followInTabOrder(ControlWindow& previous) override { NativeWindow::followInTabOrder(previous); }
    void showColor(TColor color) override { setBackground(color); }
    void showFont(const TFont* own, TColor textColor) override { setFont(own, textColor); }
    // Most windows show no text of their own.
    void showCaption(const std::string&) override {}
    void setAccessibleName(const std::string& name) override { setText(name); }
};

}  // namespace ui
