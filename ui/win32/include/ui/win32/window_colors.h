#pragma once
// A window's background colour with the brush that paints it, and its text colour.

#include "ui/types.h"

#include "ui/win32/windows_api.h"

namespace ui {

class WindowColors {
public:
    WindowColors() : brush_(CreateSolidBrush(background_)) {}
    ~WindowColors() { DeleteObject(brush_); }
    WindowColors(const WindowColors&) = delete;
    WindowColors& operator=(const WindowColors&) = delete;

    void setBackground(TColor color);
    void setText(TColor color);

    HBRUSH brush() const { return brush_; }
    COLORREF text() const { return text_; }

    // The answer to a WM_CTLCOLOR* question of a window of a platform class: its text in this
    // text colour on background's colour.
    LRESULT answer(HDC dc, const WindowColors& background) const;

private:
    COLORREF background_ = GetSysColor(COLOR_BTNFACE);
    HBRUSH brush_;
    COLORREF text_ = GetSysColor(COLOR_WINDOWTEXT);
};

}  // namespace ui
