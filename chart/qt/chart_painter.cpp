/*
 * Paints a finished layout with a QPainter, taking places from the layout and fonts from the
 * chart. paintChart() works from back to front: background, wall, grid, bars, axes, title, legend,
 * marks; what comes later covers what came before. The helpers set the pen, brush or font they
 * need and do not put the old ones back, so none may count on the state left by another.
 */
#include "chart_painter.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QPainter>

#include "chart/chart.h"
#include "chart/layout.h"
#include "qt_geometry.h"
#include "ui/qt/conversions.h"

namespace chart {
namespace {

// Marks stand out from the plot on a pale yellow card.
constexpr ui::TColor markBackground = 0xE1FFFF;
constexpr int calloutHeadSize = 3;

void drawLines(QPainter& painter, const TChartPen& pen, std::span<const LineF> lines,
               Qt::PenStyle style = Qt::SolidLine)
{
    if (lines.empty())
        return;
    std::vector<QLineF> shown;
    shown.reserve(lines.size());
    for (const LineF& line : lines)
        shown.push_back(toQt(line));
    // Width 0 is Qt's cosmetic pen: one device pixel wide at any scale.
    painter.setPen(QPen(ui::qtColor(pen.Color), 0, style));
    painter.drawLines(shown.data(), static_cast<int>(shown.size()));
}

void drawTicks(QPainter& painter, const TChartPen& pen, const std::vector<TickMark>& ticks)
{
    // Ticks of length 0 are not drawn; when there are no others, the painter's pen is left alone.
    if (std::none_of(ticks.begin(), ticks.end(), [](const TickMark& tick) { return tick.length != 0; }))
        return;
    painter.setPen(QPen(ui::qtColor(pen.Color), 0));
    for (const TickMark& tick : ticks) {
        if (tick.length != 0)
            painter.drawLine(toQt(tick.line));
    }
}

void setTextStyle(QPainter& painter, const ui::TFont& font)
{
    painter.setFont(ui::qtFont(font));
    // QPainter draws text in the pen's colour, not the brush's.
    painter.setPen(ui::qtColor(font.Color));
}

void drawText(QPainter& painter, const TextLayout& text)
{
    painter.drawText(toQt(text.box), Qt::AlignCenter, QString::fromStdString(text.text));
}

void drawTexts(QPainter& painter, const ui::TFont& font, std::span<const TextLayout> texts)
{
    if (texts.empty())
        return;
    setTextStyle(painter, font);
    for (const TextLayout& text : texts)
        drawText(painter, text);
}

void drawAxis(QPainter& painter, const TChartAxis& axis, const AxisLayout& layout)
{
    if (axis.Axis->Visible)
        drawLines(painter, *axis.Axis, std::span(&layout.line, 1));
    drawTicks(painter, *axis.Ticks, layout.ticks);
    drawTicks(painter, *axis.MinorTicks, layout.minorTicks);
    drawTexts(painter, *axis.LabelsFont, layout.labels);
}

void drawLegend(QPainter& painter, const TChartLegend& legend, const LegendLayout& layout)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(toQt(layout.box));
    // All swatches come first and then all texts, so the font and its colour are set once for the
    // whole legend.
    for (const LegendItem& item : layout.items)
        painter.fillRect(toQt(item.swatch), ui::qtColor(item.color));
    setTextStyle(painter, *legend.Font);
    for (const LegendItem& item : layout.items)
        drawText(painter, item.text);
}

void drawMark(QPainter& painter, const TSeriesMarks& marks, const MarkLayout& mark)
{
    if (marks.Arrow->Visible)
        drawLines(painter, *marks.Arrow, std::span(&mark.arrow, 1));
    if (marks.Callout->Arrow->Visible) {
        const PointF head = mark.arrow.p1;
        // A small square that ends at the height of the arrow's first point: for (10, 20) it
        // covers x 9 to 12 and y 17 to 20.
        painter.fillRect(QRectF(head.x - 1, head.y - calloutHeadSize, calloutHeadSize, calloutHeadSize),
                         ui::qtColor(marks.Callout->Brush->Color));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(ui::qtColor(markBackground));
    painter.drawRect(toQt(mark.text.box));
    drawTexts(painter, *marks.Font, std::span(&mark.text, 1));
}

}  // namespace

void paintChart(QPainter& painter, const TChart& chart, const ChartLayout& layout)
{
    painter.fillRect(painter.window(), ui::qtColor(chart.GetColor()));
    if (chart.BackWall->Brush->Style == bsSolid)
        painter.fillRect(toQt(layout.plot), ui::qtColor(chart.BackWall->Brush->Color));
    // Dotted grid lines stay in the background of what they help to read.
    drawLines(painter, *chart.LeftAxis->Grid, layout.leftAxis.grid, Qt::DotLine);
    drawLines(painter, *chart.BottomAxis->Grid, layout.bottomAxis.grid, Qt::DotLine);

    // The clip cuts off any part of a bar beyond the plot. restore() lifts it; without that, axis
    // labels, title and legend outside the plot would not show.
    painter.save();
    painter.setClipRect(toQt(layout.plot));
    for (const BarLayout& bar : layout.bars)
        painter.fillRect(toQt(bar.rect), ui::qtColor(bar.color));
    painter.restore();

    drawAxis(painter, *chart.LeftAxis, layout.leftAxis);
    drawAxis(painter, *chart.BottomAxis, layout.bottomAxis);
    drawTexts(painter, *chart.Title->Font, layout.titleLines);
    if (layout.legend)
        drawLegend(painter, *chart.Legend, *layout.legend);
    // Marks come last so that nothing covers their cards; each takes its style from the series it
    // names by index.
    for (const MarkLayout& mark : layout.marks)
        drawMark(painter, *chart.Series(mark.series)->Marks, mark);
}

}  // namespace chart
