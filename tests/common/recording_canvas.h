/*
 * Stands in for a real canvas in tests: each drawing call adds one record to the list for its
 * kind, and a test then reads the public lists. Order is kept within a kind but not between kinds,
 * so a fill and a line cannot be compared for which came first. Nothing is cleared between
 * drawings, so a canvas used twice holds the records of both.
 */
#pragma once
// A canvas that draws nothing and remembers what it was asked to draw, in order.

#include <string>
#include <vector>

#include "canvas.h"

struct DrawnFill {
    chart::RectF area;  // empty for all of the canvas
    ui::TColor color = ui::clNone;
};

struct DrawnLines {
    std::vector<chart::LineF> lines;
    ui::TColor color = ui::clNone;
    chart::LineStyle style = chart::LineStyle::Solid;
};

struct DrawnTexts {
    std::vector<std::string> texts;
    ui::TColor color = ui::clNone;
};

struct DrawnBox {
    chart::RectF box;
    ui::TColor fill = ui::clNone;
    ui::TColor frame = ui::clNone;
};

class RecordingCanvas final : public chart::Canvas {
public:
    void fillAll(ui::TColor color) override { fills.push_back({{}, color}); }
    void fill(const chart::RectF& area, ui::TColor color) override { fills.push_back({area, color}); }
    void drawLines(std::span<const chart::LineF> shown, ui::TColor color, chart::LineStyle style) override
    {
        // The lines are copied, since a span does not own them and the caller's may be gone when
        // the test looks.
        lines.push_back({{shown.begin(), shown.end()}, color, style});
    }
    // One call makes one record, however many texts it has. Their places and the font are not
    // kept.
    void drawTexts(std::span<const chart::TextLayout> shown, const ui::TFont&, ui::TColor color) override
    {
        DrawnTexts drawn{{}, color};
        for (const chart::TextLayout& text : shown)
            drawn.texts.push_back(text.text);
        texts.push_back(std::move(drawn));
    }
    void drawFramedBox(const chart::RectF& box, ui::TColor fill, ui::TColor frame) override
    {
        boxes.push_back({box, fill, frame});
    }

    std::vector<DrawnFill> fills;
    std::vector<DrawnLines> lines;
    std::vector<DrawnTexts> texts;
    std::vector<DrawnBox> boxes;
};
