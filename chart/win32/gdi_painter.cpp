/*
 * Paints a laid-out chart from back to front: background, wall, grid, bars, axes, title, legend,
 * marks. Later parts cover earlier ones, so the order of calls in paintChart decides what stays
 * visible. The helpers take a Canvas, which turns units into pixels, and the colors and fonts come
 * from the chart's own settings while the places come from the layout.
 */
#include "gdi_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "chart/chart.h"
#include "chart/layout.h"
#include "ui/win32/conversions.h"
#include "ui/win32/selected_object.h"

namespace chart {
namespace {

// Marks stand out from the plot on a pale yellow card.
constexpr ui::TColor markBackground = 0xE1FFFF;
// In layout units, so it grows with the screen's scale.
constexpr int calloutHeadSize = 3;

// The device the layout's units are drawn on: pixels per unit, and the dots an inch its fonts
// are made for.
struct Canvas {
    HDC dc;
    double scale;
    UINT dpi;

    // A point's pixel is the one below and right of it.
    int pixel(double units) const { return static_cast<int>(std::floor(heldCoordinate(units * scale))); }
    RECT pixelsOf(const RectF& rect) const
    {
        return {pixel(rect.left), pixel(rect.top), pixel(rect.right()), pixel(rect.bottom())};
    }
    RECT pixelsOf(const Rect& rect) const
    {
        // Whole-unit rectangles take the same rounding as the others, so edges at the same place
        // fall on the same pixel.
        return pixelsOf(RectF{double(rect.left), double(rect.top), double(rect.width), double(rect.height)});
    }
    // A chart's lines are one unit wide.
    int lineWidth() const { return std::max(1, static_cast<int>(std::lround(scale))); }
};

// FillRect leaves out the right and bottom edges: a rect from 10 to 20 covers pixels 10 to 19, and
// a neighbor starting at 20 adjoins it.
void fill(const Canvas& canvas, const RECT& rect, ui::TColor color)
{
    SetDCBrushColor(canvas.dc, ui::colorRef(color));
    FillRect(canvas.dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// GDI leaves a line's last pixel out; a chart's lines include both ends.
void drawLine(const Canvas& canvas, const LineF& line)
{
    const POINT from{canvas.pixel(line.p1.x), canvas.pixel(line.p1.y)};
    const POINT to{canvas.pixel(line.p2.x), canvas.pixel(line.p2.y)};
    MoveToEx(canvas.dc, from.x, from.y, nullptr);
    LineTo(canvas.dc, to.x, to.y);
    LineTo(canvas.dc, to.x + 1, to.y);
}

void drawLines(const Canvas& canvas, const TChartPen& pen, std::span<const LineF> lines, int style = PS_SOLID)
{
    if (lines.empty())
        return;
    // Only a pen one pixel wide draws dots.
    const HPEN shown = CreatePen(style, style == PS_SOLID ? canvas.lineWidth() : 1, ui::colorRef(pen.Color));
    {
        // The pen must be out of the context before DeleteObject below, hence the inner block.
        const ui::SelectedObject selected(canvas.dc, shown);
        for (const LineF& line : lines)
            drawLine(canvas, line);
    }
    DeleteObject(shown);
}

void drawTicks(const Canvas& canvas, const TChartPen& pen, const std::vector<TickMark>& ticks)
{
    std::vector<LineF> shown;
    for (const TickMark& tick : ticks) {
        // drawLine adds the end pixel even to a line without length, so a tick of length 0 would
        // still leave a dot if it were passed on.
        if (tick.length != 0)
            shown.push_back(tick.line);
    }
    drawLines(canvas, pen, shown);
}

void drawTexts(const Canvas& canvas, const ui::TFont& font, std::span<const TextLayout> texts)
{
    if (texts.empty())
        return;
    const ui::SelectedObject selected(canvas.dc, ui::fontHandle(font, canvas.dpi));
    // A GDI font carries no color, so the font's color is set on the context beside it.
    SetTextColor(canvas.dc, ui::colorRef(font.Color));
    SetBkMode(canvas.dc, TRANSPARENT);
    for (const TextLayout& text : texts) {
        const std::wstring wide = ui::wideText(text.text);
        RECT box = canvas.pixelsOf(text.box);
        DrawTextW(canvas.dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
}

// A black outline around a filled box.
void drawBox(const Canvas& canvas, const RectF& rect, ui::TColor color)
{
    const RECT box = canvas.pixelsOf(rect);
    SetDCBrushColor(canvas.dc, ui::colorRef(color));
    SetDCPenColor(canvas.dc, RGB(0, 0, 0));
    const ui::SelectedObject pen(canvas.dc, GetStockObject(DC_PEN));
    const ui::SelectedObject brush(canvas.dc, GetStockObject(DC_BRUSH));
    // Rectangle stops one pixel short on the right and bottom; with the added 1, a box from 10 to
    // 20 has its frame on pixels 10 and 20.
    Rectangle(canvas.dc, box.left, box.top, box.right + 1, box.bottom + 1);
}

void drawAxis(const Canvas& canvas, const TChartAxis& axis, const AxisLayout& layout)
{
    // Visible is asked here only for the axis line. Ticks are chosen by their length, and the
    // labels are drawn just as the layout lists them.
    if (axis.Axis->Visible)
        drawLines(canvas, *axis.Axis, std::span(&layout.line, 1));
    drawTicks(canvas, *axis.Ticks, layout.ticks);
    drawTicks(canvas, *axis.MinorTicks, layout.minorTicks);
    drawTexts(canvas, *axis.LabelsFont, layout.labels);
}

void drawLegend(const Canvas& canvas, const TChartLegend& legend, const LegendLayout& layout)
{
    drawBox(canvas, layout.box, ui::clWhite);
    for (const LegendItem& item : layout.items)
        fill(canvas, canvas.pixelsOf(item.swatch), item.color);
    // Gathered into one list so that the font is selected once for the whole legend.
    std::vector<TextLayout> texts;
    for (const LegendItem& item : layout.items)
        texts.push_back(item.text);
    drawTexts(canvas, *legend.Font, texts);
}

void drawMark(const Canvas& canvas, const TSeriesMarks& marks, const MarkLayout& mark)
{
    if (marks.Arrow->Visible)
        drawLines(canvas, *marks.Arrow, std::span(&mark.arrow, 1));
    if (marks.Callout->Arrow->Visible) {
        const PointF head = mark.arrow.p1;
        // The head is a small square ending at the arrow's first point: for a point at 100, 50 it
        // spans 99 to 102 across and 47 to 50 down. It has its own visibility, apart from the
        // arrow's line.
        fill(canvas, canvas.pixelsOf(RectF{head.x - 1, head.y - calloutHeadSize, calloutHeadSize, calloutHeadSize}),
             marks.Callout->Brush->Color);
    }
    drawBox(canvas, mark.text.box, markBackground);
    drawTexts(canvas, *marks.Font, std::span(&mark.text, 1));
}

}  // namespace

void paintChart(HDC dc, UINT dpi, const TChart& chart, const ChartLayout& layout)
{
    // At 144 dots an inch the scale is 1.5, so a unit is one and a half pixels.
    const Canvas canvas{dc, static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI, dpi};
    RECT whole;
    GetClipBox(dc, &whole);
    fill(canvas, whole, chart.GetColor());
    if (chart.BackWall->Brush->Style == bsSolid)
        fill(canvas, canvas.pixelsOf(layout.plot), chart.BackWall->Brush->Color);
    // Dotted grid lines stay in the background of what they help to read.
    drawLines(canvas, *chart.LeftAxis->Grid, layout.leftAxis.grid, PS_DOT);
    drawLines(canvas, *chart.BottomAxis->Grid, layout.bottomAxis.grid, PS_DOT);

    // The clip to the plot cuts off bars that reach past it. It must be undone before the axes,
    // title, legend and marks, which may lie outside the plot.
    const int saved = SaveDC(dc);
    const RECT plot = canvas.pixelsOf(layout.plot);
    IntersectClipRect(dc, plot.left, plot.top, plot.right, plot.bottom);
    for (const BarLayout& bar : layout.bars)
        fill(canvas, canvas.pixelsOf(bar.rect), bar.color);
    RestoreDC(dc, saved);

    // Drawn after the bars, so that a bar touching an axis does not hide its line.
    drawAxis(canvas, *chart.LeftAxis, layout.leftAxis);
    drawAxis(canvas, *chart.BottomAxis, layout.bottomAxis);
    drawTexts(canvas, *chart.Title->Font, layout.titleLines);
    if (layout.legend)
        drawLegend(canvas, *chart.Legend, *layout.legend);
    // Marks come last, over everything else. Each takes its look from its own series, so
    // mark.series must still be a valid index: the layout has to belong to the chart as it is now.
    for (const MarkLayout& mark : layout.marks)
        drawMark(canvas, *chart.Series(mark.series)->Marks, mark);
}

}  // namespace chart
