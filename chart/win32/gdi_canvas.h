#pragma once

#include "canvas.h"
#include "ui/win32/windows_api.h"

namespace chart {

// A chart's canvas over a GDI device context: the layout's units of 96 dots an inch drawn in
// pixels of a device of dpi dots an inch, its fonts made for that.
class GdiCanvas final : public Canvas {
public:
    GdiCanvas(HDC dc, UINT dpi);

    void fillAll(ui::TColor color) override;
    void fill(const RectF& area, ui::TColor color) override;
    // GDI leaves a line's last pixel out; these include it.
    void drawLines(std::span<const LineF> lines, ui::TColor color, LineStyle style) override;
    void drawTexts(std::span<const TextLayout> texts, const ui::TFont& font, ui::TColor color) override;
    // Rectangle leaves the right and bottom edges out; the frame covers them.
    void drawFramedBox(const RectF& box, ui::TColor fill, ui::TColor frame) override;

private:
    // A point's pixel is the one below and right of it; a point far off, at the farthest
    // coordinate GDI takes.
    int pixel(double units) const;
    RECT pixelsOf(const RectF& area) const;
    void fillPixels(const RECT& pixels, ui::TColor color);
    void drawLine(const LineF& line);

    HDC dc_;
    UINT dpi_;
    double scale_;  // pixels per unit
};

}  // namespace chart
