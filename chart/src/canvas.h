#pragma once
// What the chart is drawn on, as its platform draws: the few kinds of drawing a chart is made of,
// in the layout's units. A canvas draws what it is given and decides nothing about it.

#include <algorithm>
#include <cmath>
#include <span>

#include "chart/geometry.h"
#include "chart/layout.h"
#include "ui/types.h"

namespace ui {
class TFont;
}

namespace chart {

enum class LineStyle {
    Solid,
    Dotted,  // for lines that stay in the background, as grid lines
};

// The width in device pixels of a line of style, on a screen of scale device pixels a unit: a
// solid line a unit wide in whole pixels; a dotted one a pixel, the only width that draws dots.
inline int linePixels(LineStyle style, double scale)
{
    return style == LineStyle::Dotted ? 1 : std::max(1, static_cast<int>(std::lround(scale)));
}

class Canvas {
public:
    virtual ~Canvas() = default;

    // Fills everything the canvas covers.
    virtual void fillAll(ui::TColor color) = 0;
    virtual void fill(const RectF& area, ui::TColor color) = 0;
    // Lines linePixels wide, both ends included.
    virtual void drawLines(std::span<const LineF> lines, ui::TColor color, LineStyle style) = 0;
    // Each text on one line, centred in its box.
    virtual void drawTexts(std::span<const TextLayout> texts, const ui::TFont& font, ui::TColor color) = 0;
    // A filled box inside a frame one device pixel wide, which covers the box's edges.
    virtual void drawFramedBox(const RectF& box, ui::TColor fill, ui::TColor frame) = 0;
};

}  // namespace chart
