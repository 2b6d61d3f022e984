#include "ui/win32/native_window.h"

#include <set>
#include <string>

#include "announcement.h"
#include "mouse_press.h"
#include "ui/win32/conversions.h"

#include <commctrl.h>
#include <windowsx.h>

namespace ui {
namespace {

constexpr UINT_PTR subclassId = 1;
// The property that names a window's object.
constexpr wchar_t objectProperty[] = L"MoveformWindow";

LRESULT CALLBACK parkingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> answered = NativeWindow::answerChild(message, wParam, lParam))
        return *answered;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Where a control's window waits for its parent: a child window needs a parent from the start.
// The platform's controls go on asking the window they were made under for their colours and
// their items' drawing, so it passes those questions on.
HWND parkingWindow()
{
    static const HWND parking = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = parkingProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"MoveformParking";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               windowClass.hInstance, nullptr);
    }();
    return parking;
}

HWND windowOf(const ControlWindow* window)
{
    return window != nullptr ? reinterpret_cast<HWND>(window->handle()) : nullptr;
}

// A quick second press is a press like any other, with ssDouble.
UINT pressMessage(UINT message)
{
    switch (message) {
    case WM_LBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return message;
    }
}

}  // namespace

LPCWSTR ownWindowClass(LPCWSTR name)
{
    static std::set<std::wstring> registered;
    if (registered.insert(name).second) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    }
    return name;
}

HWND makeChildWindow(LPCWSTR windowClass, DWORD style, DWORD extendedStyle)
{
    return CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                           parkingWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
}

NativeWindow::NativeWindow(HWND window, TControl* control)
    : hwnd_(window), control_(control), placedAt_(dpi()), brush_(CreateSolidBrush(background_))
{
    SetPropW(hwnd_, objectProperty, this);
    SetWindowSubclass(hwnd_, subclassProc, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

NativeWindow::~NativeWindow()
{
    if (hwnd_ != nullptr) {
        RemoveWindowSubclass(hwnd_, subclassProc, subclassId);
        RemovePropW(hwnd_, objectProperty);
        DestroyWindow(hwnd_);
    }
    DeleteObject(brush_);
}

NativeWindow* NativeWindow::of(HWND window)
{
    return window != nullptr ? static_cast<NativeWindow*>(GetPropW(window, objectProperty)) : nullptr;
}

UINT NativeWindow::dpi() const
{
    return hwnd_ != nullptr ? GetDpiForWindow(hwnd_) : USER_DEFAULT_SCREEN_DPI;
}

int NativeWindow::toDevice(int units) const
{
    return MulDiv(units, static_cast<int>(dpi()), USER_DEFAULT_SCREEN_DPI);
}

int NativeWindow::toUnits(int pixels) const
{
    return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi()));
}

void NativeWindow::setPointer(TCursor cursor)
{
    cursor_ = cursor;
    // The pointer changes at once where it is over the window, not at the next move.
    POINT at;
    if (hwnd_ != nullptr && GetCursorPos(&at) && WindowFromPoint(at) == hwnd_)
        SendMessageW(hwnd_, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void NativeWindow::setBackground(TColor color)
{
    background_ = colorRef(color);
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(background_);
    if (hwnd_ != nullptr)
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void NativeWindow::setFont(const TFont* own, TColor textColor)
{
    ownFont_ = own;
    textColorValue_ = textColor;
    textColor_ = colorRef(textColor);
    if (own != nullptr) {
        font_ = fontHandle(*own, dpi());
    } else {
        const NativeWindow* parent = hwnd_ != nullptr ? of(GetParent(hwnd_)) : nullptr;
        font_ = parent != nullptr ? parent->font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    if (hwnd_ != nullptr)
        SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

void NativeWindow::setText(const std::string& text)
{
    if (hwnd_ != nullptr)
        SetWindowTextW(hwnd_, wideText(text).c_str());
}

WindowBounds NativeWindow::childBounds() const
{
    if (hwnd_ == nullptr)
        return {};
    RECT rect;
    GetWindowRect(hwnd_, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&rect), 2);
    return {toUnits(rect.left), toUnits(rect.top), toUnits(rect.right - rect.left), toUnits(rect.bottom - rect.top)};
}

void NativeWindow::moveChild(int left, int top)
{
    if (hwnd_ != nullptr)
        SetWindowPos(hwnd_, nullptr, toDevice(left), toDevice(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::resizeChild(int width, int height)
{
    if (hwnd_ != nullptr)
        SetWindowPos(hwnd_, nullptr, 0, 0, toDevice(width), toDevice(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::setParentWindow(const ControlWindow* parent)
{
    if (hwnd_ == nullptr)
        return;
    const HWND newParent = windowOf(parent);
    SetParent(hwnd_, newParent != nullptr ? newParent : parkingWindow());
}

void NativeWindow::setTabStop(bool stop)
{
    if (hwnd_ == nullptr)
        return;
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    SetWindowLongPtrW(hwnd_, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

// Tab goes through a window's children in their order from the top, as dialogs do.
void NativeWindow::followInTabOrder(const ControlWindow& previous)
{
    if (const HWND before = windowOf(&previous); before != nullptr && hwnd_ != nullptr)
        SetWindowPos(hwnd_, before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NativeWindow::showWindow()
{
    if (hwnd_ != nullptr)
        ShowWindow(hwnd_, SW_SHOWNA);
}

// A child keeps its place and size in units: in pixels they scale with the density.
void NativeWindow::followDensity()
{
    const UINT now = dpi();
    if (now == placedAt_)
        return;
    if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) {
        RECT rect;
        GetWindowRect(hwnd_, &rect);
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&rect), 2);
        const auto scaled = [&](LONG pixels) { return MulDiv(pixels, static_cast<int>(now), static_cast<int>(placedAt_)); };
        SetWindowPos(hwnd_, nullptr, scaled(rect.left), scaled(rect.top), scaled(rect.right - rect.left),
                     scaled(rect.bottom - rect.top), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placedAt_ = now;
    setFont(ownFont_, textColorValue_);
    densityChanged();
}

std::optional<LRESULT> NativeWindow::handleMessage(UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

LRESULT NativeWindow::classHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self)
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, subclassProc, subclassId);
        RemovePropW(window, objectProperty);
        reinterpret_cast<NativeWindow*>(self)->hwnd_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return reinterpret_cast<NativeWindow*>(self)->dispatch(message, wParam, lParam);
}

std::optional<LRESULT> NativeWindow::answerChild(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (const NativeWindow* child = of(reinterpret_cast<HWND>(lParam)))
            return child->colors(reinterpret_cast<HDC>(wParam));
        return std::nullopt;
    case WM_DRAWITEM:
        if (NativeWindow* child = of(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem))
            return child->handleMessage(message, wParam, lParam);
        return std::nullopt;
    default: return std::nullopt;
    }
}

LRESULT NativeWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<LRESULT> handled = handleMessage(message, wParam, lParam))
        return *handled;
    if (const std::optional<LRESULT> answered = answerChild(message, wParam, lParam))
        return *answered;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return press(message, wParam, lParam);
    case WM_SETCURSOR:
        if (showPointer(reinterpret_cast<HWND>(wParam), lParam))
            return TRUE;
        break;
    case WM_GETFONT:
        if (font_ != nullptr)
            return reinterpret_cast<LRESULT>(font_);
        break;
    case WM_ERASEBKGND:
        if (paintsItself())
            return TRUE;  // painted whole with the rest
        break;
    case WM_PAINT:
        if (paintsItself()) {
            PAINTSTRUCT painting;
            const HDC dc = BeginPaint(hwnd_, &painting);
            RECT area;
            GetClientRect(hwnd_, &area);
            paint(dc, area);
            EndPaint(hwnd_, &painting);
            return 0;
        }
        break;
    case WM_DPICHANGED_AFTERPARENT:
        followDensity();
        return 0;
    case WM_MOVING:
        moving(*reinterpret_cast<const RECT*>(lParam));
        break;
    case WM_GETOBJECT:
        if (const LRESULT news = answerNewsObject(hwnd_, wParam, lParam))
            return news;
        break;
    default:
        break;
    }
    return classHandling(message, wParam, lParam);
}

// The window's own handling first (a button goes down and takes the capture, a list selects the
// item under the mouse), then the control's, which may run a modal loop: nothing of this object
// is touched after it.
LRESULT NativeWindow::press(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = hwnd_;
    TControl* control = control_;
    const int x = toUnits(GET_X_LPARAM(lParam));
    const int y = toUnits(GET_Y_LPARAM(lParam));
    const LRESULT result = classHandling(message, wParam, lParam);
    const std::optional<TMouseButton> button = pressedButton(pressMessage(message));
    if (control == nullptr || !button || !IsWindow(window))
        return result;
    const TShiftState shift =
        pressShiftState(GET_KEYSTATE_WPARAM(wParam), GetKeyState(VK_MENU) < 0, pressMessage(message) != message);
    control->WindowPressed(*button, shift, x, y);
    return result;
}

// The move loop says where it is moving the window (or its outline) to, on the screen.
void NativeWindow::moving(const RECT& place) const
{
    if (control_ == nullptr)
        return;
    POINT topLeft{place.left, place.top};
    if (const HWND parent = GetParent(hwnd_); parent != nullptr && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD))
        ScreenToClient(parent, &topLeft);
    control_->WindowMoved(toUnits(topLeft.x), toUnits(topLeft.y));
}

bool NativeWindow::showPointer(HWND over, LPARAM lParam)
{
    if (over != hwnd_ || LOWORD(lParam) != HTCLIENT || cursor_ == crDefault)
        return false;
    SetCursor(cursorHandle(cursor_));
    return true;
}

LRESULT NativeWindow::colors(HDC dc) const
{
    const NativeWindow* parent = showsParentBackground() ? of(GetParent(hwnd_)) : nullptr;
    const NativeWindow& background = parent != nullptr ? *parent : *this;
    SetTextColor(dc, textColor_);
    SetBkColor(dc, background.background_);
    return reinterpret_cast<LRESULT>(background.brush_);
}

bool NativeWindow::showsParentBackground() const
{
    return false;
}

}  // namespace ui
