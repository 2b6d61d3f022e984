#include "chart_drawing.h"

#include <algorithm>
#include <span>
#include <vector>

#include "canvas.h"
#include "chart/chart.h"
#include "chart/layout.h"
#include "ui/contrast.h"
#include "ui/plain_color.h"

namespace chart {
namespace {

// Marks stand out from the plot on a pale yellow card, the legend on a white one, both framed.
constexpr ui::TColor markBackground = 0xE1FFFF;
constexpr ui::TColor legendBackground = ui::clWhite;
constexpr ui::TColor frameColor = ui::clBlack;
constexpr double calloutHeadSize = 3;

RectF areaOf(const Rect& rect)
{
    return {double(rect.left), double(rect.top), double(rect.width), double(rect.height)};
}

// The part of area inside bounds; empty where they do not meet.
RectF clipped(const RectF& area, const RectF& bounds)
{
    return RectF::fromCorners({std::max(area.left, bounds.left), std::max(area.top, bounds.top)},
                              {std::min(area.right(), bounds.right()), std::min(area.bottom(), bounds.bottom())});
}

class ChartDrawing {
public:
    ChartDrawing(const TChart& chart, const ChartLayout& layout, Canvas& canvas)
        : chart_(chart), layout_(layout), canvas_(canvas), background_(ui::plainColor(chart.GetColor())),
          plotBackground_(chart.BackWall->Brush->Style == bsSolid ? ui::plainColor(chart.BackWall->Brush->Color)
                                                                  : background_)
    {
    }

    void run()
    {
        canvas_.fillAll(background_);
        if (chart_.BackWall->Brush->Style == bsSolid)
            canvas_.fill(layout_.plot, plotBackground_);
        drawGrid(*chart_.LeftAxis->Grid, layout_.leftAxis.grid);
        drawGrid(*chart_.BottomAxis->Grid, layout_.bottomAxis.grid);
        drawBars();
        drawAxis(*chart_.LeftAxis, layout_.leftAxis);
        drawAxis(*chart_.BottomAxis, layout_.bottomAxis);
        drawTexts(layout_.titleLines, *chart_.Title->Font, background_);
        if (layout_.legend)
            drawLegend(*layout_.legend);
        for (const MarkLayout& mark : layout_.marks)
            drawMark(*chart_.Series(mark.series)->Marks, mark);
    }

private:
    // A line or a text in its own colour where that stands out from what it is drawn on, and
    // otherwise in black or white: a style's dark background must not swallow the chart.
    ui::TColor lineColor(ui::TColor color, ui::TColor on) const
    {
        return ui::readableOn(ui::plainColor(color), on, ui::graphicContrast);
    }

    void drawLines(std::span<const LineF> lines, const TChartPen& pen, ui::TColor on,
                   LineStyle style = LineStyle::Solid)
    {
        if (!lines.empty())
            canvas_.drawLines(lines, lineColor(pen.Color, on), style);
    }

    void drawTexts(std::span<const TextLayout> texts, const ui::TFont& font, ui::TColor on)
    {
        if (!texts.empty())
            canvas_.drawTexts(texts, font, ui::readableOn(ui::plainColor(font.Color), on, ui::textContrast));
    }

    // Dotted grid lines stay in the background of what they help to read.
    void drawGrid(const TChartPen& pen, std::span<const LineF> lines)
    {
        drawLines(lines, pen, plotBackground_, LineStyle::Dotted);
    }

    // Bars are cut off at the plot's edges.
    void drawBars()
    {
        for (const BarLayout& bar : layout_.bars) {
            const RectF shown = clipped(areaOf(bar.rect), layout_.plot);
            if (!shown.isEmpty())
                canvas_.fill(shown, bar.color);
        }
    }

    // A tick mark of length 0 is no line at all.
    void drawTicks(const TChartPen& pen, const std::vector<TickMark>& ticks)
    {
        std::vector<LineF> lines;
        for (const TickMark& tick : ticks) {
            if (tick.length != 0)
                lines.push_back(tick.line);
        }
        drawLines(lines, pen, background_);
    }

    void drawAxis(const TChartAxis& axis, const AxisLayout& layout)
    {
        if (axis.Axis->Visible)
            drawLines(std::span(&layout.line, 1), *axis.Axis, background_);
        drawTicks(*axis.Ticks, layout.ticks);
        drawTicks(*axis.MinorTicks, layout.minorTicks);
        drawTexts(layout.labels, *axis.LabelsFont, background_);
    }

    void drawLegend(const LegendLayout& legend)
    {
        canvas_.drawFramedBox(legend.box, legendBackground, frameColor);
        std::vector<TextLayout> texts;
        for (const LegendItem& item : legend.items) {
            canvas_.fill(item.swatch, item.color);
            texts.push_back(item.text);
        }
        drawTexts(texts, *chart_.Legend->Font, legendBackground);
    }

    // The callout's head is a small square at the bar's end of the arrow.
    void drawMark(const TSeriesMarks& marks, const MarkLayout& mark)
    {
        if (marks.Arrow->Visible)
            drawLines(std::span(&mark.arrow, 1), *marks.Arrow, plotBackground_);
        if (marks.Callout->Arrow->Visible) {
            const PointF head = mark.arrow.p1;
            canvas_.fill(RectF{head.x - 1, head.y - calloutHeadSize, calloutHeadSize, calloutHeadSize},
                         lineColor(marks.Callout->Brush->Color, plotBackground_));
        }
        canvas_.drawFramedBox(mark.text.box, markBackground, frameColor);
        drawTexts(std::span(&mark.text, 1), *marks.Font, markBackground);
    }

    const TChart& chart_;
    const ChartLayout& layout_;
    Canvas& canvas_;
    const ui::TColor background_;
    const ui::TColor plotBackground_;
};

}  // namespace

void drawChart(const TChart& chart, const ChartLayout& layout, Canvas& canvas)
{
    ChartDrawing(chart, layout, canvas).run();
}

}  // namespace chart
