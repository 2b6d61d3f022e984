/*
 * Draws in layout units by turning every coordinate into a device pixel through scale_ and handing
 * the result to GDI. Fills and frames recolor the stock DC brush and pen, so they create nothing
 * to delete; lines share one created pen per call.
 */
#include "gdi_canvas.h"

#include <cmath>
#include <string>

#include "ui/win32/conversions.h"
#include "ui/win32/selected_object.h"

namespace chart {

GdiCanvas::GdiCanvas(HDC dc, UINT dpi)
    : dc_(dc), dpi_(dpi), scale_(static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI)
{
}

int GdiCanvas::pixel(double units) const
{
    // Rounds down on both sides of zero: at 144 dots an inch scale_ is 1.5, so 3 units give 4.5
    // and pixel 4, and -1 gives -1.5 and pixel -2, where a bare cast would give -1.
    return static_cast<int>(std::floor(heldCoordinate(units * scale_)));
}

RECT GdiCanvas::pixelsOf(const RectF& area) const
{
    // Each edge is converted by itself, not the width, so areas that share an edge meet without a
    // gap or overlap.
    return {pixel(area.left), pixel(area.top), pixel(area.right()), pixel(area.bottom())};
}

void GdiCanvas::fillPixels(const RECT& pixels, ui::TColor color)
{
    SetDCBrushColor(dc_, ui::colorRef(color));
    FillRect(dc_, &pixels, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiCanvas::fillAll(ui::TColor color)
{
    RECT whole;
    GetClipBox(dc_, &whole);
    fillPixels(whole, color);
}

void GdiCanvas::fill(const RectF& area, ui::TColor color)
{
    fillPixels(pixelsOf(area), color);
}

void GdiCanvas::drawLine(const LineF& line)
{
    const POINT from{pixel(line.p1.x), pixel(line.p1.y)};
    const POINT to{pixel(line.p2.x), pixel(line.p2.y)};
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
    // The position is now at the end point, so this step to the right draws that pixel, whichever
    // way the line ran.
    LineTo(dc_, to.x + 1, to.y);
}

void GdiCanvas::drawLines(std::span<const LineF> lines, ui::TColor color, LineStyle style)
{
    const HPEN pen =
        CreatePen(style == LineStyle::Dotted ? PS_DOT : PS_SOLID, linePixels(style, scale_), ui::colorRef(color));
    {
        // The inner block ends the selection before DeleteObject, which fails for a pen still
        // selected.
        const ui::SelectedObject selected(dc_, pen);
        for (const LineF& line : lines)
            drawLine(line);
    }
    DeleteObject(pen);
}

void GdiCanvas::drawTexts(std::span<const TextLayout> texts, const ui::TFont& font, ui::TColor color)
{
    const ui::SelectedObject selected(dc_, ui::fontHandle(font, dpi_));
    SetTextColor(dc_, ui::colorRef(color));
    SetBkMode(dc_, TRANSPARENT);
    for (const TextLayout& text : texts) {
        const std::wstring wide = ui::wideText(text.text);
        RECT box = pixelsOf(text.box);
        // DT_NOPREFIX keeps an ampersand in a label as it is, and DT_NOCLIP lets text wider than
        // its box show whole.
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
}

void GdiCanvas::drawFramedBox(const RectF& box, ui::TColor fill, ui::TColor frame)
{
    const RECT pixels = pixelsOf(box);
    SetDCBrushColor(dc_, ui::colorRef(fill));
    SetDCPenColor(dc_, ui::colorRef(frame));
    const ui::SelectedObject pen(dc_, GetStockObject(DC_PEN));
    const ui::SelectedObject brush(dc_, GetStockObject(DC_BRUSH));
    Rectangle(dc_, pixels.left, pixels.top, pixels.right + 1, pixels.bottom + 1);
}

}  // namespace chart
