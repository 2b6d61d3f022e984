#include <algorithm>
#include <functional>

#include "platform.h"
#include "ui/win32/conversions.h"
#include "ui/win32/native_window.h"

#include <windowsx.h>

namespace ui {
namespace {

constexpr DWORD formExtendedStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

// A sizeable captioned window; the buttons of its caption are the border icons'.
DWORD formStyle(TBorderIcons icons)
{
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (icons.contains(biSystemMenu))
        style |= WS_SYSMENU;
    if (icons.contains(biMinimize))
        style |= WS_MINIMIZEBOX;
    if (icons.contains(biMaximize))
        style |= WS_MAXIMIZEBOX;
    return style;
}

HWND makeTopLevelWindow()
{
    const DWORD style = formStyle({biSystemMenu, biMinimize, biMaximize});
    return CreateWindowExW(formExtendedStyle, ownWindowClass(L"MoveformForm"), L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                           0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

class Win32FormWindow final : public Win32Window<FormWindow> {
public:
    Win32FormWindow() : Win32Window(makeTopLevelWindow(), nullptr)
    {
        if (hwnd() != nullptr)
            GetWindowRect(hwnd(), &frame_);
        loadIcon();
    }

    void setBorderIcons(TBorderIcons icons) override
    {
        if (hwnd() == nullptr)
            return;
        const WindowBounds client = bounds();
        SetWindowLongPtrW(hwnd(), GWL_STYLE, static_cast<LONG_PTR>(formStyle(icons)));
        placeClientArea(client);
    }

    // The caption is what assistive technology calls the window; a form has no other name.
    void setCaption(const std::string& caption) override { setWindowText(hwnd(), caption); }
    void setAccessibleName(const std::string&) override {}

    // A form's bounds are its client area's on the screen.
    WindowBounds bounds() const override
    {
        if (hwnd() == nullptr)
            return {};
        if (!shown_)
            return unitsOf(clientIn(frame_));
        RECT client;
        GetClientRect(hwnd(), &client);
        MapWindowPoints(hwnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
        return unitsOf(client);
    }

    // The size is the client area's; the frame comes around it.
    void resizeTo(int width, int height) override
    {
        if (hwnd() == nullptr)
            return;
        const RECT frame = frameAround({0, 0, width, height});
        if (!shown_) {
            frame_.right = frame_.left + frame.right - frame.left;
            frame_.bottom = frame_.top + frame.bottom - frame.top;
            return;
        }
        SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A form's place is its frame's.
    void moveTo(int left, int top) override
    {
        if (shown_) {
            Win32Window::moveTo(left, top);
            return;
        }
        OffsetRect(&frame_, toDevice(left) - frame_.left, toDevice(top) - frame_.top);
    }

    void placeClientArea(const WindowBounds& bounds) override
    {
        if (hwnd() == nullptr)
            return;
        const RECT frame = frameAround(bounds);
        if (!shown_) {
            frame_ = frame;
            return;
        }
        SetWindowPos(hwnd(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    // Shown the first time, the form takes the frame its set-up gave it, and gives the keyboard
    // focus to its first tab stop.
    void show() override
    {
        if (hwnd() == nullptr)
            return;
        if (!shown_) {
            SetWindowPos(hwnd(), nullptr, frame_.left, frame_.top, frame_.right - frame_.left,
                         frame_.bottom - frame_.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        ShowWindow(hwnd(), SW_SHOW);
        if (!shown_) {
            if (const HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE))
                SetFocus(first);
        }
        shown_ = true;
    }

    void close() override
    {
        if (hwnd() != nullptr)
            SendMessageW(hwnd(), WM_CLOSE, 0, 0);
    }

    std::optional<ScreenAreas> screenAreas() const override
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        // Before its first show the window is nowhere yet: new windows go to the primary monitor,
        // the one with the screen's origin.
        const HMONITOR screen = shown_ ? MonitorFromWindow(hwnd(), MONITOR_DEFAULTTOPRIMARY)
                                       : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
        if (hwnd() == nullptr || !GetMonitorInfoW(screen, &monitor))
            return std::nullopt;
        return ScreenAreas{unitsOf(monitor.rcMonitor), unitsOf(monitor.rcWork)};
    }

    WindowBounds frameBounds() const override
    {
        RECT frame{};
        if (hwnd() != nullptr && shown_)
            GetWindowRect(hwnd(), &frame);
        return unitsOf(shown_ ? frame : frame_);
    }

    FrameMargins expectedFrame() override
    {
        RECT frame{};
        if (hwnd() != nullptr)
            AdjustWindowRectExForDpi(&frame, style(), FALSE, formExtendedStyle, dpi());
        const double scale = static_cast<double>(dpi()) / USER_DEFAULT_SCREEN_DPI;
        return {-frame.left / scale, -frame.top / scale, frame.right / scale, frame.bottom / scale};
    }

    void onClosed(std::function<void()> closed) override { closed_ = std::move(closed); }

    void onMenuKey(std::function<void(winapi::HWND)> asked) override { menuKey_ = std::move(asked); }

    // The keys typed after the choice wait in the queue for what chosen starts.
    void popUpMenu(const std::vector<std::string>& entries, std::size_t active, int left, int top,
                   const std::function<void(std::size_t)>& chosen) override
    {
        if (hwnd() == nullptr || entries.empty())
            return;
        const HMENU menu = CreatePopupMenu();
        for (std::size_t index = 0; index < entries.size(); ++index)
            AppendMenuW(menu, MF_STRING, index + 1, wideText(entries[index]).c_str());
        highlightOnOpening(std::min(active, entries.size() - 1), entries.size());
        POINT at{toDevice(left), toDevice(top)};
        ClientToScreen(hwnd(), &at);
        const BOOL entry = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x,
                                             at.y, hwnd(), nullptr);
        DestroyMenu(menu);
        if (entry != 0)
            chosen(static_cast<std::size_t>(entry - 1));
    }

protected:
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_DPICHANGED: {
            // On a screen of another density the window takes the place the system suggests,
            // sized for it; its controls follow after it.
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            followDensity();
            return 0;
        }
        case WM_CONTEXTMENU:
            // A child passes the message up. Only the keyboard's, which has no place, opens the
            // menu: a right-button press moves the control it is on.
            if (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1 && menuKey_)
                menuKey_(reinterpret_cast<winapi::HWND>(childHolding(reinterpret_cast<HWND>(wParam))));
            return 0;
        case WM_CLOSE:
            ShowWindow(hwnd(), SW_HIDE);
            if (closed_)
                closed_();
            return 0;
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(hwnd(), &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, backgroundBrush());
            return TRUE;
        }
        default: return std::nullopt;
        }
    }

private:
    DWORD style() const { return static_cast<DWORD>(GetWindowLongPtrW(hwnd(), GWL_STYLE)); }

    // The window's rectangle in pixels for a client area in units.
    RECT frameAround(const WindowBounds& client) const
    {
        RECT frame{toDevice(client.left), toDevice(client.top), toDevice(client.left + client.width),
                   toDevice(client.top + client.height)};
        AdjustWindowRectExForDpi(&frame, style(), FALSE, formExtendedStyle, dpi());
        return frame;
    }

    // The client area the system gives a window of this frame, style and density.
    RECT clientIn(const RECT& frame) const
    {
        RECT margins{};
        AdjustWindowRectExForDpi(&margins, style(), FALSE, formExtendedStyle, dpi());
        const LONG left = frame.left - margins.left;
        const LONG top = frame.top - margins.top;
        return {left, top, std::max(left, frame.right - margins.right), std::max(top, frame.bottom - margins.bottom)};
    }

    WindowBounds unitsOf(const RECT& rect) const { return WindowDensity::unitsOf(rect, dpi()); }

    // The program's icon, where its resources carry one, in the sizes the caption and the
    // taskbar show.
    void loadIcon()
    {
        const HINSTANCE module = GetModuleHandleW(nullptr);
        for (const auto& [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
            const int size = GetSystemMetricsForDpi(metric, dpi());
            if (HANDLE icon = LoadImageW(module, L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR))
                SendMessageW(hwnd(), WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        }
    }

    // The child of the form that window is, or is inside of; null for any other window.
    HWND childHolding(HWND window) const
    {
        while (window != nullptr && GetParent(window) != hwnd())
            window = GetParent(window);
        return window;
    }

    // A popup menu opens with no entry highlighted and no way to choose one beforehand; the keys
    // that reach it from the nearer end, taken first, highlight it.
    void highlightOnOpening(std::size_t index, std::size_t count) const
    {
        const bool fromTop = index <= count - 1 - index;
        PostMessageW(hwnd(), WM_KEYDOWN, fromTop ? VK_HOME : VK_END, 0);
        for (std::size_t step = 0; step < (fromTop ? index : count - 1 - index); ++step)
            PostMessageW(hwnd(), WM_KEYDOWN, fromTop ? VK_DOWN : VK_UP, 0);
    }

    std::function<void()> closed_;
    std::function<void(winapi::HWND)> menuKey_;
    bool shown_ = false;
    // Until the first show, the frame the window is to have: each change to a top-level window's
    // place, size or frame costs the window system a round of its own, so the form's set-up
    // gives the window the outcome once, as it shows.
    RECT frame_{};
};

}  // namespace

std::unique_ptr<FormWindow> makeFormWindow()
{
    return std::make_unique<Win32FormWindow>();
}

}  // namespace ui
