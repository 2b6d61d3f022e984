/*
 * Makes the window behind a scroll box: a sunken frame around a background in the box's own
 * colour. Its handleMessage takes erasing and accessibility queries before the shared handling
 * sees them, and passes on everything else.
 */
#include "pane_accessible.h"
#include "platform.h"
#include "ui/win32/native_window.h"

namespace ui {
namespace {

// A scroll box shows scroll bars only for content beyond its edges, which it never has here.
class ScrollBoxWindow final : public Win32Window<ControlWindow> {
public:
    ScrollBoxWindow(TControl& scrollBox, const ControlWindow* likelyParent)
        : Win32Window(makeChildWindow(ownWindowClass(L"MoveformScrollBox"), 0, WS_EX_CLIENTEDGE, likelyParent),
                      &scrollBox)
    {
    }

protected:
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // The window's class has no background brush, so the default erase would fill nothing.
        // wParam carries the device context to paint in, and TRUE tells the system that the
        // background is done.
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(hwnd(), &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, backgroundBrush());
            return TRUE;
        }
        case WM_GETOBJECT:
            if (const LRESULT pane = answerPaneObject(hwnd(), wParam, lParam))
                return pane;
            return std::nullopt;
        default: return std::nullopt;
        }
    }
};

}  // namespace

std::unique_ptr<ControlWindow> makeScrollBoxWindow(TControl& scrollBox, ControlWindow* likelyParent)
{
    return std::make_unique<ScrollBoxWindow>(scrollBox, likelyParent);
}

}  // namespace ui
