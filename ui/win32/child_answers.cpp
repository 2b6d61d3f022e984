/*
 * Passes a child's colour and drawing questions to the child's own object, found through lParam
 * for colours and hwndItem for drawing.
 */
#include "child_answers.h"

#include "ui/win32/native_window.h"

namespace ui {

std::optional<LRESULT> answerChild(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        if (const NativeWindow* child = NativeWindow::of(reinterpret_cast<HWND>(lParam)))
            return child->answerColors(reinterpret_cast<HDC>(wParam));
        return std::nullopt;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // A child whose drawItem returns false leaves the message unanswered, just as an unknown
        // window does.
        if (NativeWindow* child = NativeWindow::of(item.hwndItem); child != nullptr && child->drawItem(item))
            return TRUE;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

}  // namespace ui
