// The program's Windows API calls, forwarded to the real ones. Our declarations are read before
// the platform's header, whose macros (WM_KEYDOWN, FALSE, MAKELPARAM...) would otherwise rewrite
// our names; the values are copied first so that they can be compared with the platform's after.
#include <cstddef>
#include <type_traits>

#include "winapi/capture.h"
#include "winapi/hooks.h"
#include "winapi/thread.h"
#include "winapi/types.h"
#include "winapi/window.h"

#define MOVEFORM_WINAPI_CONSTANTS(X)                                                              \
    X(FALSE) X(TRUE)                                                                              \
    X(WM_KEYDOWN) X(WM_KEYUP) X(WM_SYSKEYDOWN) X(WM_SYSKEYUP) X(WM_SYSCOMMAND) X(WM_MOUSEMOVE)   \
    X(WM_LBUTTONDOWN) X(WM_LBUTTONUP) X(WM_RBUTTONDOWN) X(WM_RBUTTONUP) X(WM_MBUTTONDOWN)         \
    X(WM_MBUTTONUP) X(WM_MOUSEWHEEL) X(WM_XBUTTONDOWN) X(WM_XBUTTONUP)                            \
    X(SC_MOVE) X(SC_KEYMENU) X(HTCAPTION) X(WH_GETMESSAGE) X(HC_ACTION) X(PM_NOREMOVE) X(PM_REMOVE) \
    X(MK_LBUTTON) X(MK_RBUTTON) X(MK_SHIFT) X(MK_CONTROL) X(MK_MBUTTON) X(MK_XBUTTON1)            \
    X(MK_XBUTTON2) X(VK_RETURN) X(VK_ESCAPE) X(VK_LEFT) X(VK_UP) X(VK_RIGHT) X(VK_DOWN)

namespace ours {
#define MOVEFORM_COPY(name) inline constexpr auto name##_value = winapi::name;
MOVEFORM_WINAPI_CONSTANTS(MOVEFORM_COPY)
#undef MOVEFORM_COPY
inline constexpr winapi::LPARAM packed = winapi::MAKELPARAM(-3, 0x1234);
}  // namespace ours

#include <windows.h>

#define MOVEFORM_SAME(name) static_assert(ours::name##_value == (name), #name " differs from the platform's");
MOVEFORM_WINAPI_CONSTANTS(MOVEFORM_SAME)
#undef MOVEFORM_SAME
static_assert(ours::packed == MAKELPARAM(-3, 0x1234));

// A type of ours holds what the platform's holds, so a value passes through unchanged.
template <typename Ours, typename Platform>
constexpr bool sameRepresentation = sizeof(Ours) == sizeof(Platform) && alignof(Ours) == alignof(Platform) &&
                                    std::is_signed_v<Ours> == std::is_signed_v<Platform>;
static_assert(sameRepresentation<winapi::BOOL, BOOL>);
static_assert(sameRepresentation<winapi::UINT, UINT>);
static_assert(sameRepresentation<winapi::DWORD, DWORD>);
static_assert(sameRepresentation<winapi::LONG, LONG>);
static_assert(std::is_same_v<winapi::WPARAM, WPARAM>);
static_assert(std::is_same_v<winapi::LPARAM, LPARAM>);
static_assert(std::is_same_v<winapi::LRESULT, LRESULT>);
// A hook of ours is called by the system as its own kind of procedure.
static_assert(std::is_same_v<winapi::HOOKPROC, HOOKPROC>);

// The message a hook gets is the platform's record, read through our declaration of it.
static_assert(sizeof(winapi::MSG) == sizeof(MSG) && alignof(winapi::MSG) == alignof(MSG));
static_assert(offsetof(winapi::MSG, hwnd) == offsetof(MSG, hwnd));
static_assert(offsetof(winapi::MSG, message) == offsetof(MSG, message));
static_assert(offsetof(winapi::MSG, wParam) == offsetof(MSG, wParam));
static_assert(offsetof(winapi::MSG, lParam) == offsetof(MSG, lParam));
static_assert(offsetof(winapi::MSG, time) == offsetof(MSG, time));
static_assert(offsetof(winapi::MSG, pt) == offsetof(MSG, pt));
static_assert(sizeof(winapi::POINT) == sizeof(POINT) && offsetof(winapi::POINT, y) == offsetof(POINT, y));

namespace winapi {

HHOOK SetWindowsHookExW(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId)
{
    return reinterpret_cast<HHOOK>(::SetWindowsHookExW(idHook, proc, reinterpret_cast<::HINSTANCE>(module), threadId));
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    return ::CallNextHookEx(reinterpret_cast<::HHOOK>(hook), code, wParam, lParam);
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    return ::UnhookWindowsHookEx(reinterpret_cast<::HHOOK>(hook));
}

BOOL ReleaseCapture()
{
    return ::ReleaseCapture();
}

DWORD GetCurrentThreadId()
{
    return ::GetCurrentThreadId();
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcW(reinterpret_cast<::HWND>(window), message, wParam, lParam);
}

}  // namespace winapi
