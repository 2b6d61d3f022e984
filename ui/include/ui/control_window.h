#pragma once
// A control's window as its platform makes it: what the class library's common code asks of it.
// Each platform part implements these for its own windows; a layer above that adds a control
// (the chart) makes its window the same way.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/types.h"
#include "winapi/types.h"

namespace ui {

class TFont;

// A window's place: in its parent's client coordinates, or on the screen for a top-level one.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The widths of a frame around a window, in the program's coordinates (a fraction of a pixel
// where the window system's pixels are scaled).
struct FrameMargins {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Every operation does nothing once the window has gone (with its parent's window, say), and
// every question then has the empty answer.
class ControlWindow {
public:
    virtual ~ControlWindow() = default;

    // The window as the window system's calls name it.
    virtual winapi::HWND handle() const = 0;
    // Puts the window inside parent's, or outside of every window for null. A window with a
    // parent shows with it.
    virtual void setParent(ControlWindow* parent) = 0;
    // Shows the window; under a parent not shown yet, it shows with the parent, by then sized by
    // its description.
    virtual void show() = 0;
    virtual WindowBounds bounds() const = 0;
    // A top-level window moves by its frame's top-left corner.
    virtual void moveTo(int left, int top) = 0;
    virtual void resizeTo(int width, int height) = 0;
    // The pointer over the window; crDefault shows the parent's.
    virtual void setCursor(TCursor cursor) = 0;
    // Whether the window takes the keyboard focus, by Tab or by a click.
    virtual void setTabStop(bool stop) = 0;
    // Tab goes from previous to this window.
    virtual void followInTabOrder(ControlWindow& previous) = 0;
    // The colour the window's background is painted in.
    virtual void setBackground(TColor color) = 0;
    // own is the control's own font, or null where it takes its parent's, whose text colour is
    // textColor.
    virtual void setFont(const TFont* own, TColor textColor) = 0;
    // The text the window shows, where it shows one.
    virtual void setCaption(const std::string& caption) = 0;
    // What assistive technology calls the window.
    virtual void setAccessibleName(const std::string& name) = 0;
};

// A panel's window: it either lets its parent's background show through or paints its own
// colour.
class PanelWindow : public ControlWindow {
public:
    // Only records the choice: it takes effect with the next setBackground.
    virtual void setParentBackground(bool shown) = 0;
};

// A list's window: a row of itemHeight pixels for each item, each with a check box. Its control
// holds the checks; the window shows them, and tells the control what the user checks.
class CheckListWindow : public ControlWindow {
public:
    // checked holds a check for each item.
    virtual void setItems(const std::vector<std::string>& items, const std::vector<bool>& checked, int itemHeight) = 0;
    virtual void setChecked(int item, bool checked) = 0;
    // From now on checked runs when the user checks or unchecks an item.
    virtual void onChecked(std::function<void(int item, bool checked)> checked) = 0;
};

// The screen a window is on: all of it, and the part of it the desktop leaves to windows.
struct ScreenAreas {
    WindowBounds screen;
    WindowBounds available;
};

// A form's top-level window; its bounds are those of its client area.
class FormWindow : public ControlWindow {
public:
    virtual void setBorderIcons(TBorderIcons icons) = 0;
    // As though the user closed it: the window's closed handler runs.
    virtual void close() = 0;
    // The screen the window is on; before its first show, the one where the desktop puts new
    // windows (the primary one). Nothing where there is no screen at all.
    virtual std::optional<ScreenAreas> screenAreas() const = 0;
    // The window's place on the screen, frame included.
    virtual WindowBounds frameBounds() const = 0;
    // The frame the window system will put around the window, asked for before its first show.
    virtual FrameMargins expectedFrame() = 0;
    // Places the window by its client area, there and nowhere the window system would choose.
    virtual void placeClientArea(const WindowBounds& bounds) = 0;
    // From now on closed runs whenever the window is closed, also by another program.
    virtual void onClosed(std::function<void()> closed) = 0;
    // From now on asked runs whenever a context-menu key (Shift+F10, the Menu key) is pressed in
    // the window, whichever of its controls has the focus; focused is the window's child that
    // holds it, or null. A mouse button never asks for it.
    virtual void onMenuKey(std::function<void(winapi::HWND focused)> asked) = 0;
    // Shows a popup menu of entries (written as menus write them: "&&" shows an ampersand, a single
    // one marks the next letter as the entry's key) with its top-left corner at left, top in the
    // client area and the active entry highlighted. When the user chooses an entry, the menu
    // closes and chosen runs with its index, before any input typed after the choice is taken, so
    // that what chosen starts gets it. Returns when the menu, and chosen, are over.
    virtual void popUpMenu(const std::vector<std::string>& entries, std::size_t active, int left, int top,
                           const std::function<void(std::size_t)>& chosen) = 0;
};

}  // namespace ui
