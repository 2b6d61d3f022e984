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
constexpr int calloutHeadSize = 3;

// A point's pixel is the one below and right of it.
int pixel(double coordinate)
{
    return static_cast<int>(std::floor(coordinate));
}

RECT pixelsOf(const RectF& rect)
{
    return {pixel(rect.left), pixel(rect.top), pixel(rect.right()), pixel(rect.bottom())};
}

void fill(HDC dc, const RECT& rect, ui::TColor color)
{
    SetDCBrushColor(dc, ui::colorRef(color));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// GDI leaves a line's last pixel out; a chart's lines include both ends.
void drawLine(HDC dc, const LineF& line)
{
    const POINT from{pixel(line.p1.x), pixel(line.p1.y)};
    const POINT to{pixel(line.p2.x), pixel(line.p2.y)};
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    LineTo(dc, to.x + 1, to.y);
}

void drawLines(HDC dc, const TChartPen& pen, std::span<const LineF> lines, int style = PS_SOLID)
{
    if (lines.empty())
        return;
    const HPEN shown = CreatePen(style, 1, ui::colorRef(pen.Color));
    {
        const ui::SelectedObject selected(dc, shown);
        for (const LineF& line : lines)
            drawLine(dc, line);
    }
    DeleteObject(shown);
}

void drawTicks(HDC dc, const TChartPen& pen, const std::vector<TickMark>& ticks)
{
    std::vector<LineF> shown;
    for (const TickMark& tick : ticks) {
        if (tick.length != 0)
            shown.push_back(tick.line);
    }
    drawLines(dc, pen, shown);
}

void drawTexts(HDC dc, const ui::TFont& font, std::span<const TextLayout> texts)
{
    if (texts.empty())
        return;
    const ui::SelectedObject selected(dc, ui::fontHandle(font, USER_DEFAULT_SCREEN_DPI));
    SetTextColor(dc, ui::colorRef(font.Color));
    SetBkMode(dc, TRANSPARENT);
    for (const TextLayout& text : texts) {
        const std::wstring wide = ui::wideText(text.text);
        RECT box = pixelsOf(text.box);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
}

// A black outline around a filled box.
void drawBox(HDC dc, const RectF& rect, ui::TColor color)
{
    const RECT box = pixelsOf(rect);
    SetDCBrushColor(dc, ui::colorRef(color));
    SetDCPenColor(dc, RGB(0, 0, 0));
    const ui::SelectedObject pen(dc, GetStockObject(DC_PEN));
    const ui::SelectedObject brush(dc, GetStockObject(DC_BRUSH));
    Rectangle(dc, box.left, box.top, box.right + 1, box.bottom + 1);
}

void drawAxis(HDC dc, const TChartAxis& axis, const AxisLayout& layout)
{
    if (axis.Axis->Visible)
        drawLines(dc, *axis.Axis, std::span(&layout.line, 1));
    drawTicks(dc, *axis.Ticks, layout.ticks);
    drawTicks(dc, *axis.MinorTicks, layout.minorTicks);
    drawTexts(dc, *axis.LabelsFont, layout.labels);
}

void drawLegend(HDC dc, const TChartLegend& legend, const LegendLayout& layout)
{
    drawBox(dc, layout.box, ui::clWhite);
    for (const LegendItem& item : layout.items)
        fill(dc, pixelsOf(item.swatch), item.color);
    std::vector<TextLayout> texts;
    for (const LegendItem& item : layout.items)
        texts.push_back(item.text);
    drawTexts(dc, *legend.Font, texts);
}

void drawMark(HDC dc, const TSeriesMarks& marks, const MarkLayout& mark)
{
    if (marks.Arrow->Visible)
        drawLines(dc, *marks.Arrow, std::span(&mark.arrow, 1));
    if (marks.Callout->Arrow->Visible) {
        const PointF head = mark.arrow.p1;
        fill(dc, pixelsOf({head.x - 1, head.y - calloutHeadSize, calloutHeadSize, calloutHeadSize}),
             marks.Callout->Brush->Color);
    }
    drawBox(dc, mark.text.box, markBackground);
    drawTexts(dc, *marks.Font, std::span(&mark.text, 1));
}

}  // namespace

void paintChart(HDC dc, const TChart& chart, const ChartLayout& layout, Size size)
{
    fill(dc, {0, 0, size.width, size.height}, chart.GetColor());
    if (chart.BackWall->Brush->Style == bsSolid)
        fill(dc, pixelsOf(layout.plot), chart.BackWall->Brush->Color);
    // Dotted grid lines stay in the background of what they help to read.
    drawLines(dc, *chart.LeftAxis->Grid, layout.leftAxis.grid, PS_DOT);
    drawLines(dc, *chart.BottomAxis->Grid, layout.bottomAxis.grid, PS_DOT);

    const int saved = SaveDC(dc);
    const RECT plot = pixelsOf(layout.plot);
    IntersectClipRect(dc, plot.left, plot.top, plot.right, plot.bottom);
    for (const BarLayout& bar : layout.bars)
        fill(dc, {bar.rect.left, bar.rect.top, bar.rect.left + bar.rect.width, bar.rect.top + bar.rect.height}, bar.color);
    RestoreDC(dc, saved);

    drawAxis(dc, *chart.LeftAxis, layout.leftAxis);
    drawAxis(dc, *chart.BottomAxis, layout.bottomAxis);
    drawTexts(dc, *chart.Title->Font, layout.titleLines);
    if (layout.legend)
        drawLegend(dc, *chart.Legend, *layout.legend);
    for (const MarkLayout& mark : layout.marks)
        drawMark(dc, *chart.Series(mark.series)->Marks, mark);
}

}  // namespace chart
