/*
 * Paints a laid-out chart with a QPainter, taking places from the layout and colours and fonts
 * from the chart. Each step paints over the earlier ones, so the order in paintChart decides what
 * covers what: background, wall, grid, bars, axes, title, legend and finally the marks. The
 * helpers set the pen, brush or font they need and don't put the old one back.
 */
#include "chart_painter.h"

#include <QPainter>

#include "chart/chart.h"
#include "chart/layout.h"
#include "ui/qt_conversions.h"

namespace chart {
namespace {

// Marks stand out from the plot on a pale yellow card.
constexpr ui::TColor markBackground = 0xE1FFFF;
constexpr int calloutHeadSize = 3;

// Pen width 0 is Qt's cosmetic pen, one device pixel wide at any scale. Visible is not looked at
// here: drawAxis and drawMark test it before they call.
void drawLines(QPainter& painter, const TChartPen& pen, const std::vector<QLineF>& lines,
               Qt::PenStyle style = Qt::SolidLine)
{
    painter.setPen(QPen(ui::qtColor(pen.Color), 0, style));
    for (const QLineF& line : lines)
        painter.drawLine(line);
}

void drawTicks(QPainter& painter, const TChartPen& pen, const std::vector<TickMark>& ticks)
{
    painter.setPen(QPen(ui::qtColor(pen.Color), 0));
    for (const TickMark& tick : ticks) {
        // A tick of length 0 is skipped because Qt can still paint a dot for a line whose ends
        // meet.
        if (tick.length != 0)
            painter.drawLine(tick.line);
    }
}

void drawTexts(QPainter& painter, const ui::TFont& font, const std::vector<TextLayout>& texts)
{
    painter.setFont(ui::qtFont(font));
    painter.setPen(ui::qtColor(font.Color));
    for (const TextLayout& text : texts)
        painter.drawText(text.box, Qt::AlignCenter, text.text);
}

void drawAxis(QPainter& painter, const TChartAxis& axis, const AxisLayout& layout)
{
    if (axis.Axis->Visible)
        drawLines(painter, *axis.Axis, {layout.line});
    drawTicks(painter, *axis.Ticks, layout.ticks);
    drawTicks(painter, *axis.MinorTicks, layout.minorTicks);
    drawTexts(painter, *axis.LabelsFont, layout.labels);
}

void drawLegend(QPainter& painter, const TChartLegend& legend, const LegendLayout& layout)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // The box comes first, as its white filling would cover the swatches and texts.
    painter.drawRect(layout.box);
    std::vector<TextLayout> texts;
    for (const LegendItem& item : layout.items) {
        painter.fillRect(item.swatch, ui::qtColor(item.color));
        texts.push_back(item.text);
    }
    drawTexts(painter, *legend.Font, texts);
}

void drawMark(QPainter& painter, const TSeriesMarks& marks, const MarkLayout& mark)
{
    if (marks.Arrow->Visible)
        drawLines(painter, *marks.Arrow, {mark.arrow});
    if (marks.Callout->Arrow->Visible) {
        const QPointF head = mark.arrow.p1();
        // The square sits on the arrow's end: for a head at (50, 80) it spans x 49 to 52 and y 77
        // to 80.
        painter.fillRect(QRectF(head.x() - 1, head.y() - calloutHeadSize, calloutHeadSize, calloutHeadSize),
                         ui::qtColor(marks.Callout->Brush->Color));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(ui::qtColor(markBackground));
    painter.drawRect(mark.text.box);
    drawTexts(painter, *marks.Font, {mark.text});
}

}  // namespace

// The layout must come from this chart in its present state, since each mark finds its series by
// index.
void paintChart(QPainter& painter, const TChart& chart, const ChartLayout& layout)
{
    // Covers the whole window, so a wall that isn't solid shows the chart's own colour.
    painter.fillRect(painter.window(), ui::qtColor(chart.GetColor()));
    if (chart.BackWall->Brush->Style == bsSolid)
        painter.fillRect(layout.plot, ui::qtColor(chart.BackWall->Brush->Color));
    // Dotted grid lines stay in the background of what they help to read.
    drawLines(painter, *chart.LeftAxis->Grid, layout.leftAxis.grid, Qt::DotLine);
    drawLines(painter, *chart.BottomAxis->Grid, layout.bottomAxis.grid, Qt::DotLine);

    // The clip cuts off bars that reach beyond the plot. Without the restore it would also cut off
    // the axis labels, title and legend outside it.
    painter.save();
    painter.setClipRect(layout.plot);
    for (const BarLayout& bar : layout.bars)
        painter.fillRect(bar.rect, ui::qtColor(bar.color));
    painter.restore();

    drawAxis(painter, *chart.LeftAxis, layout.leftAxis);
    drawAxis(painter, *chart.BottomAxis, layout.bottomAxis);
    drawTexts(painter, *chart.Title->Font, layout.titleLines);
    if (layout.legend)
        drawLegend(painter, *chart.Legend, *layout.legend);
    // Last, so that no bar or axis line hides a mark.
    for (const MarkLayout& mark : layout.marks)
        drawMark(painter, *chart.Series(mark.series)->Marks, mark);
}

}  // namespace chart
