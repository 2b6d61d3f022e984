#include "ui/win32/native_window.h"

#include "announcement.h"
#include "child_answers.h"
#include "window_press.h"

namespace ui {
namespace {

WNDPROC procedureOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

}  // namespace

// A window of a platform class is subclassed: its class's procedure handles what ours passes on.
// Its object is known before the procedure is ours, and stays known until it is the class's again.
NativeWindow::NativeWindow(HWND window, TControl* control)
    : hwnd_(window), control_(control), classProc_(DefWindowProcW), density_(window)
{
    if (hwnd_ == nullptr)
        return;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const WNDPROC procedure = procedureOf(hwnd_);
    if (procedure != windowProc) {
        classProc_ = procedure;
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    }
}

NativeWindow::~NativeWindow()
{
    if (hwnd_ == nullptr)
        return;
    // A procedure put in after ours (another subclass) passes messages on to ours, and stays.
    if (classProc_ != DefWindowProcW && procedureOf(hwnd_) == windowProc)
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void NativeWindow::repaint(const RECT* part, bool erase) const
{
    if (hwnd_ != nullptr && IsWindowVisible(hwnd_))
        InvalidateRect(hwnd_, part, erase ? TRUE : FALSE);
}

// Other programs' windows and the platform's own have a procedure of their own.
NativeWindow* NativeWindow::of(HWND window)
{
    if (window == nullptr || procedureOf(window) != windowProc)
        return nullptr;
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A window without its object, one of our classes' while it is being made or a platform class's
// whose object has gone while another subclass still passes messages on to us, has its class's
// handling.
LRESULT CALLBACK NativeWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
        return classProc != windowProc ? CallWindowProcW(classProc, window, message, wParam, lParam)
                                       : DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY)
        return self->gone(message, wParam, lParam);
    return self->dispatch(message, wParam, lParam);
}

LRESULT NativeWindow::gone(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = hwnd_;
    hwnd_ = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return CallWindowProcW(classProc_, window, message, wParam, lParam);
}

LRESULT NativeWindow::classHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(classProc_, hwnd_, message, wParam, lParam);
}

std::optional<LRESULT> NativeWindow::handleMessage(UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

LRESULT NativeWindow::answerColors(HDC dc) const
{
    const NativeWindow* parent = showsParentBackground() ? of(GetParent(hwnd_)) : nullptr;
    return colors_.answer(dc, parent != nullptr ? parent->colors_ : colors_);
}

void NativeWindow::followDensity()
{
    if (!density_.follow(hwnd_))
        return;
    font_.follow(hwnd_);
    densityChanged();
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
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
        // A control's frame and scroll bars are the control too; a form's frame is the window's.
        if (isChild())
            return press(message, wParam, lParam);
        break;
    case WM_NCHITTEST:
        if (isChild()) {
            // Windows calls a control's client edge its border, where its presses go; Wine calls
            // it nowhere, and the press is lost.
            const LRESULT hit = classHandling(message, wParam, lParam);
            return hit == HTNOWHERE ? HTBORDER : hit;
        }
        break;
    case WM_SETCURSOR:
        if (pointer_.answerSetCursor(hwnd_, wParam, lParam))
            return TRUE;
        break;
    case WM_GETFONT:
        if (font_.handle() != nullptr)
            return reinterpret_cast<LRESULT>(font_.handle());
        break;
    case WM_ERASEBKGND:
        if (paintsItself())
            return TRUE;  // painted whole with the rest
        break;
    case WM_PAINT:
        if (paintsItself()) {
            paintWhole();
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
// is touched after it. A press on the frame has none, where a scroll bar would scroll instead.
LRESULT NativeWindow::press(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND window = hwnd_;
    TControl* control = control_;
    const std::optional<WindowPress> pressed = windowPress(window, message, wParam, lParam, dpi());
    const LRESULT result = isFramePress(message) ? 0 : classHandling(message, wParam, lParam);
    if (control != nullptr && pressed && IsWindow(window))
        control->WindowPressed(pressed->button, pressed->shift, pressed->x, pressed->y);
    return result;
}

bool NativeWindow::isChild() const
{
    return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) != 0;
}

// The move loop says where it is moving the window (or its outline) to, on the screen.
void NativeWindow::moving(const RECT& place) const
{
    if (control_ == nullptr)
        return;
    POINT topLeft{place.left, place.top};
    if (const HWND parent = GetParent(hwnd_); parent != nullptr && isChild())
        ScreenToClient(parent, &topLeft);
    control_->WindowMoved(toUnits(topLeft.x), toUnits(topLeft.y));
}

void NativeWindow::paintWhole()
{
    PAINTSTRUCT painting;
    const HDC dc = BeginPaint(hwnd_, &painting);
    RECT area;
    GetClientRect(hwnd_, &area);
    paint(dc, area);
    EndPaint(hwnd_, &painting);
}

}  // namespace ui
