/*
 * Implements the chart's drawing operations with QPainter calls. Each operation that needs a pen,
 * brush or font sets it and leaves it set, so no operation depends on the style of the one before.
 * The canvas only refers to the painter, which must outlive it.
 */
#pragma once

#include <cmath>
#include <vector>

#include <QPainter>

#include "canvas.h"
#include "qt_geometry.h"
#include "ui/qt/conversions.h"

namespace chart {

// A chart's canvas over a QPainter, a unit to a pixel.
class PainterCanvas final : public Canvas {
public:
    explicit PainterCanvas(QPainter& painter) : painter_(painter) {}

    void fillAll(ui::TColor color) override { painter_.fillRect(painter_.window(), ui::qtColor(color)); }

    void fill(const RectF& area, ui::TColor color) override { painter_.fillRect(toQt(area), ui::qtColor(color)); }

    void drawLines(std::span<const LineF> lines, ui::TColor color, LineStyle style) override
    {
        std::vector<QLineF> shown;
        shown.reserve(lines.size());
        for (const LineF& line : lines)
            shown.push_back(toQt(line));
        painter_.setPen(linePen(color, style));
        painter_.drawLines(shown.data(), static_cast<int>(shown.size()));
    }

    void drawTexts(std::span<const TextLayout> texts, const ui::TFont& font, ui::TColor color) override
    {
        painter_.setFont(ui::qtFont(font));
        // QPainter takes the colour of text from the pen.
        painter_.setPen(ui::qtColor(color));
        for (const TextLayout& text : texts)
            painter_.drawText(toQt(text.box), Qt::AlignCenter, QString::fromStdString(text.text));
    }

    void drawFramedBox(const RectF& box, ui::TColor fill, ui::TColor frame) override
    {
        // Width 0 gives an outline one device pixel wide at any scale; the brush fills the inside.
        painter_.setPen(QPen(ui::qtColor(frame), 0));
        painter_.setBrush(ui::qtColor(fill));
        painter_.drawRect(toQt(box));
    }

private:
    // A cosmetic pen, whose width is in device pixels; the screen's scale, device pixels a unit,
    // is in the painter's transformation.
    QPen linePen(ui::TColor color, LineStyle style) const
    {
        // m11 is the horizontal scale, for example 2 where a unit takes two device pixels; abs()
        // covers a mirrored painter, where it is negative.
        const int pixels = linePixels(style, std::abs(painter_.deviceTransform().m11()));
        QPen pen(ui::qtColor(color), pixels, style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
        pen.setCosmetic(true);
        return pen;
    }

    QPainter& painter_;
};

}  // namespace chart
