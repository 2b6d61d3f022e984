#include "chart/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>

#include "axis_scale.h"
#include "chart/chart.h"
#include "ui/qt_conversions.h"
#include "value_text.h"

namespace chart {
namespace {

constexpr double outerMargin = 4;
constexpr double titleGap = 4;
constexpr double labelGap = 2;
// The share of one X unit that the bars at one X fill together.
constexpr double barGroupShare = 0.7;
constexpr double legendGap = 6;
constexpr double legendPadding = 3;
constexpr double swatchSize = 8;
constexpr double swatchGap = 3;
constexpr double markPadding = 2;
constexpr double markArrowLength = 8;
// Minor tick marks closer than this would merge into a bar; and however wide the gap between two
// labels, it holds no more than a reader could count.
constexpr double minorTickSpacing = 2;
constexpr int maxMinorTicksPerGap = 100;
// Far beyond any screen, yet small enough that sizes of rectangles made of them fit an int.
constexpr double pixelLimit = 1 << 28;

// A coordinate rounded to whole pixels.
int wholePixel(double coordinate)
{
    if (!std::isfinite(coordinate))
        return 0;
    return static_cast<int>(std::lround(std::clamp(coordinate, -pixelLimit, pixelLimit)));
}

// How many of the count minor ticks asked for fit between two labels gap pixels apart.
int minorTicksFitting(int count, double gap)
{
    if (!std::isfinite(gap))
        return 0;
    const double room = std::floor(std::abs(gap) / minorTickSpacing) - 1;
    return static_cast<int>(std::clamp(room, 0.0, static_cast<double>(std::min(count, maxMinorTicksPerGap))));
}

QString shownValue(double value)
{
    return QString::fromStdString(valueText(value));
}

QString pointText(const ChartPoint& point)
{
    return point.label.empty() ? shownValue(point.y) : QString::fromStdString(point.label);
}

QSizeF textSize(const QFontMetricsF& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text), metrics.height()};
}

std::vector<const ChartPoint*> allPoints(const TChart& chart)
{
    std::vector<const ChartPoint*> points;
    for (int index = 0; index < chart.SeriesCount(); ++index) {
        for (const ChartPoint& point : chart.Series(index)->Points())
            points.push_back(&point);
    }
    return points;
}

// How far the shown tick marks of an axis reach out of the plot.
int outwardReach(const TChartAxis& axis)
{
    int reach = 0;
    if (axis.Ticks->Visible)
        reach = std::max(reach, axis.GetTickLength());
    if (axis.MinorTicks->Visible)
        reach = std::max(reach, axis.GetMinorTickLength());
    return reach;
}

// The bounds of an axis: fixed ones, or those the values need where automatic.
AxisScale boundsOf(const TChartAxis& axis, double dataMinimum, double dataMaximum)
{
    AxisScale scale;
    scale.minimum = axis.AutomaticMinimum ? dataMinimum : axis.GetMinimum();
    scale.maximum = axis.AutomaticMaximum ? dataMaximum : axis.GetMaximum();
    return scale;
}

// Bars stand on 0, so the vertical data range always holds it.
AxisScale verticalBounds(const TChart& chart)
{
    double low = 0;
    double high = 0;
    for (const ChartPoint* point : allPoints(chart)) {
        low = std::min(low, point->y);
        high = std::max(high, point->y);
    }
    if (high <= low)
        high = low + 1;
    return boundsOf(*chart.LeftAxis, low, high);
}

// Each X gets one unit of width, centred on it.
AxisScale horizontalBounds(const TChart& chart)
{
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ChartPoint* point : allPoints(chart)) {
        low = std::min(low, point->x - 0.5);
        high = std::max(high, point->x + 0.5);
    }
    if (high < low) {
        low = 0;
        high = 1;
    }
    return boundsOf(*chart.BottomAxis, low, high);
}

// The labels of the bottom axis: each point's label at its X, the first one at each X.
std::vector<std::pair<double, QString>> categoryLabels(const TChart& chart, const AxisScale& scale)
{
    std::vector<std::pair<double, QString>> labels;
    for (const ChartPoint* point : allPoints(chart)) {
        const bool inRange = point->x >= scale.minimum && point->x <= scale.maximum;
        const bool taken =
            std::any_of(labels.begin(), labels.end(), [&](const auto& label) { return label.first == point->x; });
        if (inRange && !taken)
            labels.emplace_back(point->x, pointText(*point));
    }
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return labels;
}

class Layouter {
public:
    Layouter(const TChart& chart, QSize size)
        : chart_(chart), size_(size), leftMetrics_(ui::qtFont(*chart.LeftAxis->LabelsFont)),
          bottomMetrics_(ui::qtFont(*chart.BottomAxis->LabelsFont))
    {
    }

    ChartLayout run()
    {
        const double plotTop = layOutTitle() + leftMetrics_.height() / 2;
        const double plotBottom = std::floor(size_.height() - outerMargin - bottomMetrics_.height() - labelGap -
                                             outwardReach(*chart_.BottomAxis));
        vertical_ = verticalBounds(chart_);
        vertical_.from = plotBottom;
        vertical_.to = std::ceil(plotTop);
        const std::vector<double> values = labelValues(vertical_, chart_.LeftAxis->Increment, leftMetrics_.height());

        double labelWidth = 0;
        for (const double value : values)
            labelWidth = std::max(labelWidth, leftMetrics_.horizontalAdvance(shownValue(value)));
        const double plotLeft = std::ceil(outerMargin + labelWidth + labelGap + outwardReach(*chart_.LeftAxis));
        const double plotRight = std::floor(layOutLegend(vertical_.to, plotBottom));
        layout_.plot = QRectF(QPointF(plotLeft, vertical_.to), QPointF(plotRight, plotBottom));

        horizontal_ = horizontalBounds(chart_);
        horizontal_.from = plotLeft;
        horizontal_.to = plotRight;

        std::vector<std::pair<double, QString>> leftLabels;
        for (const double value : values)
            leftLabels.emplace_back(value, shownValue(value));
        layOutAxis(*chart_.LeftAxis, leftLabels, layout_.leftAxis, Side::Left);
        layOutAxis(*chart_.BottomAxis, categoryLabels(chart_, horizontal_), layout_.bottomAxis, Side::Bottom);
        layOutBars();
        return std::move(layout_);
    }

private:
    enum class Side { Left, Bottom };

    // Returns where the space under the title starts.
    double layOutTitle()
    {
        const QFontMetricsF metrics(ui::qtFont(*chart_.Title->Font));
        double top = outerMargin;
        for (const std::string& line : chart_.Title->Text->Lines()) {
            const QString text = QString::fromStdString(line);
            const QSizeF extent = textSize(metrics, text);
            const QRectF box(QPointF((size_.width() - extent.width()) / 2, top), extent);
            layout_.titleLines.push_back({text, box});
            layout_.title = layout_.title.united(box);
            top = box.bottom();
        }
        return layout_.titleLines.empty() ? outerMargin : top + titleGap;
    }

    // Returns where the space left of the legend ends.
    double layOutLegend(double plotTop, double plotBottom)
    {
        const double right = size_.width() - outerMargin;
        if (!chart_.Legend->Visible || chart_.SeriesCount() == 0 || chart_.Series(0)->Count() == 0)
            return right;
        const TBarSeries& series = *chart_.Series(0);
        const QFontMetricsF metrics(ui::qtFont(*chart_.Legend->Font));
        double textWidth = 0;
        for (const ChartPoint& point : series.Points())
            textWidth = std::max(textWidth, metrics.horizontalAdvance(pointText(point)));
        const double width = 2 * legendPadding + swatchSize + swatchGap + textWidth;
        const double height = 2 * legendPadding + series.Count() * metrics.height();
        LegendLayout legend;
        legend.box = QRectF(right - width, (plotTop + plotBottom - height) / 2, width, height);
        double top = legend.box.top() + legendPadding;
        for (int index = 0; index < series.Count(); ++index) {
            const ChartPoint& point = series.Points()[static_cast<std::size_t>(index)];
            const double left = legend.box.left() + legendPadding;
            const QRectF swatch(left, top + (metrics.height() - swatchSize) / 2, swatchSize, swatchSize);
            const QString text = pointText(point);
            legend.items.push_back({swatch, series.ValueColor(index),
                                    {text, QRectF(QPointF(swatch.right() + swatchGap, top), textSize(metrics, text))}});
            top += metrics.height();
        }
        layout_.legend = std::move(legend);
        return layout_.legend->box.left() - legendGap;
    }

    // The point of value on the axis line, and the direction out of the plot.
    QPointF onAxis(Side side, double value) const
    {
        return side == Side::Left ? QPointF(layout_.plot.left(), vertical_.pixelOf(value))
                                  : QPointF(horizontal_.pixelOf(value), layout_.plot.bottom());
    }

    TickMark tickAt(Side side, double value, int length) const
    {
        const QPointF start = onAxis(side, value);
        const double reach = length;  // as a double, so that the shortest int negates too
        const QPointF outward = side == Side::Left ? QPointF(-reach, 0) : QPointF(0, reach);
        return {value, length, QLineF(start, start + outward)};
    }

    void layOutAxis(const TChartAxis& axis, const std::vector<std::pair<double, QString>>& labels, AxisLayout& out,
                    Side side) const
    {
        const QRectF& plot = layout_.plot;
        out.line = QLineF(plot.bottomLeft(), side == Side::Left ? plot.topLeft() : plot.bottomRight());
        const QFontMetricsF& metrics = side == Side::Left ? leftMetrics_ : bottomMetrics_;
        const double labelOffset = labelGap + outwardReach(axis);
        for (const auto& [value, text] : labels) {
            const QPointF at = onAxis(side, value);
            const QSizeF extent = textSize(metrics, text);
            const QPointF topLeft = side == Side::Left
                                        ? QPointF(at.x() - labelOffset - extent.width(), at.y() - extent.height() / 2)
                                        : QPointF(at.x() - extent.width() / 2, at.y() + labelOffset);
            out.labels.push_back({text, QRectF(topLeft, extent)});
            if (axis.Ticks->Visible)
                out.ticks.push_back(tickAt(side, value, axis.GetTickLength()));
            if (axis.Grid->Visible)
                out.grid.push_back(side == Side::Left ? QLineF(plot.left(), at.y(), plot.right(), at.y())
                                                      : QLineF(at.x(), plot.top(), at.x(), plot.bottom()));
        }
        if (!axis.MinorTicks->Visible)
            return;
        for (std::size_t index = 1; index < labels.size(); ++index) {
            const double low = labels[index - 1].first;
            const double high = labels[index].first;
            const double gap = side == Side::Left ? vertical_.pixelOf(high) - vertical_.pixelOf(low)
                                                  : horizontal_.pixelOf(high) - horizontal_.pixelOf(low);
            const int count = minorTicksFitting(axis.GetMinorTickCount(), gap);
            for (int minor = 1; minor <= count; ++minor) {
                const double value = low + (high - low) * minor / (count + 1);
                out.minorTicks.push_back(tickAt(side, value, axis.GetMinorTickLength()));
            }
        }
    }

    void layOutBars()
    {
        const double unit = std::abs(horizontal_.pixelOf(1) - horizontal_.pixelOf(0));
        const double groupWidth = unit * barGroupShare;
        const double barWidth = groupWidth / std::max(1, chart_.SeriesCount());
        // Bars are cut off at the plot's edges and stand on 0, or on the edge nearest to it.
        const double top = std::max(vertical_.minimum, vertical_.maximum);
        const auto clampY = [this, top](double y) { return std::clamp(y, vertical_.minimum, top); };
        const double origin = clampY(0.0);
        for (int seriesIndex = 0; seriesIndex < chart_.SeriesCount(); ++seriesIndex) {
            const TBarSeries& series = *chart_.Series(seriesIndex);
            for (int index = 0; index < series.Count(); ++index) {
                const ChartPoint& point = series.Points()[static_cast<std::size_t>(index)];
                const double left = horizontal_.pixelOf(point.x) - groupWidth / 2 + seriesIndex * barWidth;
                const int x0 = wholePixel(left);
                const int x1 = wholePixel(left + barWidth);
                const int y0 = wholePixel(vertical_.pixelOf(clampY(std::max(point.y, origin))));
                const int y1 = wholePixel(vertical_.pixelOf(clampY(std::min(point.y, origin))));
                const QRect rect(QPoint(x0, y0), QSize(x1 - x0, y1 - y0));
                layout_.bars.push_back({rect, series.ValueColor(index)});
                if (series.Marks->Visible)
                    layout_.marks.push_back(markFor(seriesIndex, series, point, rect));
            }
        }
    }

    static MarkLayout markFor(int seriesIndex, const TBarSeries& series, const ChartPoint& point, const QRect& bar)
    {
        const QFontMetricsF metrics(ui::qtFont(*series.Marks->Font));
        const QString text = shownValue(point.y);
        const QSizeF extent = textSize(metrics, text) + QSizeF(2 * markPadding, 2 * markPadding);
        const double centre = bar.left() + bar.width() / 2.0;
        const QRectF box(QPointF(centre - extent.width() / 2, bar.top() - markArrowLength - extent.height()), extent);
        return {seriesIndex, {text, box}, QLineF(centre, bar.top(), centre, box.bottom())};
    }

    const TChart& chart_;
    QSize size_;
    QFontMetricsF leftMetrics_;
    QFontMetricsF bottomMetrics_;
    AxisScale vertical_;
    AxisScale horizontal_;
    ChartLayout layout_;
};

}  // namespace

ChartLayout layOutChart(const TChart& chart, QSize size)
{
    return Layouter(chart, size).run();
}

std::pair<double, double> verticalRange(const TChart& chart)
{
    const AxisScale bounds = verticalBounds(chart);
    return {bounds.minimum, bounds.maximum};
}

}  // namespace chart
