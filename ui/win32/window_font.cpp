#include "ui/win32/window_font.h"

#include "ui/win32/conversions.h"
#include "ui/win32/window_density.h"

namespace ui {

void WindowFont::set(HWND window, const TFont* own)
{
    own_ = own;
    if (window == nullptr)
        return;
    if (own != nullptr) {
        handle_ = fontHandle(*own, WindowDensity::densityOf(window));
    } else {
        // Windows that have no font of their own, the one a child waits in among them, answer none.
        const auto parentFont = reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0));
        handle_ = parentFont != nullptr ? parentFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(handle_), TRUE);
}

}  // namespace ui
