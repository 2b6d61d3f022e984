/*
 * Keeps a window's colours resolved to COLORREF, with a brush that is replaced whenever the
 * background changes.
 */
#include "ui/win32/window_colors.h"

#include "ui/win32/conversions.h"

namespace ui {

void WindowColors::setBackground(TColor color)
{
    background_ = colorRef(color);
    DeleteObject(brush_);
    brush_ = CreateSolidBrush(background_);
}

void WindowColors::setText(TColor color)
{
    text_ = colorRef(color);
}

LRESULT WindowColors::answer(HDC dc, const WindowColors& background) const
{
    SetTextColor(dc, text_);
    SetBkColor(dc, background.background_);
    // The brush stays owned by background; the caller must not delete it.
    return reinterpret_cast<LRESULT>(background.brush_);
}

}  // namespace ui
