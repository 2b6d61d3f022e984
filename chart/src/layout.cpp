/*
 * Computes where everything in a chart goes for a given size, without drawing. layOutChart makes
 * one Layouter, whose run takes the title off the top, the axis labels off the bottom and left and
 * the legend off the right; what remains is the plot. Two scales, vertical_ and horizontal_, then
 * turn values into pixels for axes, bars and marks. Each step reads what earlier ones left in the
 * members, so the order in run matters. The free functions before the class choose bounds and
 * labels from the chart's points.
 */
#include "chart/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "axis_scale.h"
#include "chart/chart.h"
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
// A coordinate rounded to whole pixels.
int wholePixel(double coordinate)
{
    // lround takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(heldCoordinate(coordinate)));
}

// How many of the count minor ticks asked for fit between two labels gap pixels apart.
int minorTicksFitting(int count, double gap)
{
    // A NaN would pass through the clamp below, and converting it to int is undefined.
    if (!std::isfinite(gap))
        return 0;
    // n ticks cut the gap into n + 1 parts, hence the - 1. A gap of 11 pixels has room for
    // floor(5.5) - 1 = 4 ticks, 2.2 pixels apart; a gap of 1 gives -1, which the clamp raises to
    // 0.
    const double room = std::floor(std::abs(gap) / minorTickSpacing) - 1;
    return static_cast<int>(std::clamp(room, 0.0, static_cast<double>(std::min(count, maxMinorTicksPerGap))));
}

// Bottom axis and legend both take their text from here, so a point without a label is called by
// its value in both.
std::string pointText(const ChartPoint& point)
{
    return point.label.empty() ? valueText(point.y) : point.label;
}

std::vector<const ChartPoint*> allPoints(const TChart& chart)
{
    // The pointers lead to the series' own points, so the result is for use at once, before the
    // points can change. The order, series by series, decides which label categoryLabels keeps.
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
    // Both kinds of tick start on the axis line, so the longer one counts and not their sum:
    // lengths 4 and 2 reach 4. Starting from 0 keeps a negative length from shrinking the space.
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
    // Each end is chosen on its own, and a fixed minimum may lie above the maximum; layOutBars
    // allows for that. The pixel ends, from and to, are filled in by run.
    AxisScale scale;
    scale.minimum = axis.AutomaticMinimum ? dataMinimum : axis.GetMinimum();
    scale.maximum = axis.AutomaticMaximum ? dataMaximum : axis.GetMaximum();
    return scale;
}

// The values the vertical axis runs between: the left axis' fixed bounds, or where it is
// automatic those of the data. Bars stand on 0, so the data's range always holds it.
AxisScale verticalRange(const TChart& chart)
{
    // Starting both ends at 0 is what keeps 0 in the range: values 3 and 7 give 0 to 7, values -5
    // and -2 give -5 to 0.
    double low = 0;
    double high = 0;
    for (const ChartPoint* point : allPoints(chart)) {
        low = std::min(low, point->y);
        high = std::max(high, point->y);
    }
    // Reached without points or with nothing but zeros; a range of 0 to 1 keeps the scale from
    // having no length.
    if (high <= low)
        high = low + 1;
    return boundsOf(*chart.LeftAxis, low, high);
}

// Each X gets one unit of width, centred on it.
AxisScale horizontalBounds(const TChart& chart)
{
    // The extremes are swapped at the start so that the first point replaces both. X values 0 to 3
    // give -0.5 to 3.5, four units for four bars.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ChartPoint* point : allPoints(chart)) {
        low = std::min(low, point->x - 0.5);
        high = std::max(high, point->x + 0.5);
    }
    // Without points low is still above high, and the range becomes 0 to 1.
    if (high < low) {
        low = 0;
        high = 1;
    }
    return boundsOf(*chart.BottomAxis, low, high);
}

// The labels of the bottom axis: each point's label at its X, the first one at each X.
std::vector<std::pair<double, std::string>> categoryLabels(const TChart& chart, const AxisScale& scale)
{
    std::vector<std::pair<double, std::string>> labels;
    for (const ChartPoint* point : allPoints(chart)) {
        const bool inRange = point->x >= scale.minimum && point->x <= scale.maximum;
        // X values are compared exactly. If the first series has "A" at 0 and the second "B" at 0,
        // the axis shows "A".
        const bool taken =
            std::any_of(labels.begin(), labels.end(), [&](const auto& label) { return label.first == point->x; });
        if (inRange && !taken)
            labels.emplace_back(point->x, pointText(*point));
    }
    // layOutAxis puts minor ticks between neighbours in this list, so it has to be in the order of
    // X and not of the points.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return labels;
}

// Works out one layout and is then spent, since run moves the result out. It holds references to
// the chart, its label fonts and the measure, which must all outlive it. The fonts have to stay
// declared before the line heights, which are measured with them during construction.
class Layouter {
public:
    Layouter(const TChart& chart, Size size, const TextMeasure& measure)
        : chart_(chart), size_(size), measure_(measure), leftFont_(*chart.LeftAxis->LabelsFont),
          bottomFont_(*chart.BottomAxis->LabelsFont), leftLineHeight_(measure.lineHeight(leftFont_)),
          bottomLineHeight_(measure.lineHeight(bottomFont_))
    {
    }

    ChartLayout run()
    {
        // Left labels are centred on their values, so one at the plot's top edge sticks out by
        // half a line; that half is kept free under the title.
        const double plotTop = layOutTitle() + leftLineHeight_ / 2;
        // Vertical space is settled first, because the plot's height is needed to choose the left
        // labels, and only their widths tell where the plot starts on the left.
        const double plotBottom = std::floor(size_.height - outerMargin - bottomLineHeight_ - labelGap -
                                             outwardReach(*chart_.BottomAxis));
        vertical_ = verticalRange(chart_);
        // Pixels count downwards, so the scale runs from the plot's bottom to its top and greater
        // values come out higher.
        vertical_.from = plotBottom;
        vertical_.to = std::ceil(plotTop);
        const std::vector<double> values = labelValues(vertical_, chart_.LeftAxis->Increment, leftLineHeight_);

        double labelWidth = 0;
        for (const double value : values)
            labelWidth = std::max(labelWidth, measure_.width(leftFont_, valueText(value)));
        // Plot edges are rounded inwards, left and top up, right and bottom down, so that they
        // fall on whole pixels without taking space from the labels.
        const double plotLeft = std::ceil(outerMargin + labelWidth + labelGap + outwardReach(*chart_.LeftAxis));
        const double plotRight = std::floor(layOutLegend(vertical_.to, plotBottom));
        // onAxis and layOutAxis read the plot and both scales from the members, so these must be
        // set before the axes are laid out.
        layout_.plot = RectF::fromCorners({plotLeft, vertical_.to}, {plotRight, plotBottom});

        horizontal_ = horizontalBounds(chart_);
        horizontal_.from = plotLeft;
        horizontal_.to = plotRight;

        std::vector<std::pair<double, std::string>> leftLabels;
        for (const double value : values)
            leftLabels.emplace_back(value, valueText(value));
        layOutAxis(*chart_.LeftAxis, leftLabels, layout_.leftAxis, Side::Left);
        layOutAxis(*chart_.BottomAxis, categoryLabels(chart_, horizontal_), layout_.bottomAxis, Side::Bottom);
        layOutBars();
        // A member is not moved by a plain return; without std::move the whole layout would be
        // copied.
        return std::move(layout_);
    }

private:
    enum class Side { Left, Bottom };

    // Returns where the space under the title starts.
    double layOutTitle()
    {
        const ui::TFont& font = *chart_.Title->Font;
        double top = outerMargin;
        for (const std::string& line : chart_.Title->Text->Lines()) {
            const SizeF extent = textSize(font, line);
            const RectF box = RectF::at({(size_.width - extent.width) / 2, top}, extent);
            layout_.titleLines.push_back({line, box});
            layout_.title = layout_.title.united(box);
            top = box.bottom();
        }
        return layout_.titleLines.empty() ? outerMargin : top + titleGap;
    }

    // Returns where the space left of the legend ends.
    double layOutLegend(double plotTop, double plotBottom)
    {
        const double right = size_.width - outerMargin;
        // With nothing to list, the plot gets the legend's space too.
        if (!chart_.Legend->Visible || chart_.SeriesCount() == 0 || chart_.Series(0)->Count() == 0)
            return right;
        // The legend has one row for each point of the first series; further series do not appear
        // in it.
        const TBarSeries& series = *chart_.Series(0);
        const ui::TFont& font = *chart_.Legend->Font;
        const double lineHeight = measure_.lineHeight(font);
        double textWidth = 0;
        for (const ChartPoint& point : series.Points())
            textWidth = std::max(textWidth, measure_.width(font, pointText(point)));
        // With texts up to 30 wide this is 6 + 8 + 3 + 30 = 47; four rows of 12 make the box 6 +
        // 48 = 54 high, centred on the plot's height.
        const double width = 2 * legendPadding + swatchSize + swatchGap + textWidth;
        const double height = 2 * legendPadding + series.Count() * lineHeight;
        LegendLayout legend;
        legend.box = RectF{right - width, (plotTop + plotBottom - height) / 2, width, height};
        double top = legend.box.top + legendPadding;
        for (int index = 0; index < series.Count(); ++index) {
            const ChartPoint& point = series.Points()[static_cast<std::size_t>(index)];
            const double left = legend.box.left + legendPadding;
            const RectF swatch{left, top + (lineHeight - swatchSize) / 2, swatchSize, swatchSize};
            std::string text = pointText(point);
            // The text is measured here, before the next statement moves it away.
            const RectF box = RectF::at({swatch.right() + swatchGap, top}, {measure_.width(font, text), lineHeight});
            legend.items.push_back({swatch, series.ValueColor(index), {std::move(text), box}});
            top += lineHeight;
        }
        layout_.legend = std::move(legend);
        return layout_.legend->box.left - legendGap;
    }

    // The point of value on the axis line, and the direction out of the plot.
    PointF onAxis(Side side, double value) const
    {
        return side == Side::Left ? PointF{layout_.plot.left, vertical_.pixelOf(value)}
                                  : PointF{horizontal_.pixelOf(value), layout_.plot.bottom()};
    }

    TickMark tickAt(Side side, double value, int length) const
    {
        const PointF start = onAxis(side, value);
        const double reach = length;  // as a double, so that the shortest int negates too
        const PointF outward = side == Side::Left ? PointF{-reach, 0} : PointF{0, reach};
        return {value, length, LineF{start, start + outward}};
    }

    void layOutAxis(const TChartAxis& axis, const std::vector<std::pair<double, std::string>>& labels,
                    AxisLayout& out, Side side) const
    {
        const RectF& plot = layout_.plot;
        const PointF bottomLeft{plot.left, plot.bottom()};
        out.line = LineF{bottomLeft, side == Side::Left ? plot.topLeft() : PointF{plot.right(), plot.bottom()}};
        const ui::TFont& font = side == Side::Left ? leftFont_ : bottomFont_;
        // The labels clear the longest visible tick. With ticks of 4 the offset is 6, so on a left
        // axis at x 40 a text 20 wide starts at 14 and ends at 34.
        const double labelOffset = labelGap + outwardReach(axis);
        for (const auto& [value, text] : labels) {
            const PointF at = onAxis(side, value);
            const SizeF extent = textSize(font, text);
            const PointF topLeft = side == Side::Left
                                       ? PointF{at.x - labelOffset - extent.width, at.y - extent.height / 2}
                                       : PointF{at.x - extent.width / 2, at.y + labelOffset};
            out.labels.push_back({text, RectF::at(topLeft, extent)});
            if (axis.Ticks->Visible)
                out.ticks.push_back(tickAt(side, value, axis.GetTickLength()));
            if (axis.Grid->Visible)
                out.grid.push_back(side == Side::Left ? LineF{{plot.left, at.y}, {plot.right(), at.y}}
                                                      : LineF{{at.x, plot.top}, {at.x, plot.bottom()}});
        }
        if (!axis.MinorTicks->Visible)
            return;
        // Minor ticks lie only between two neighbouring labels, none before the first or after the
        // last; fewer than two labels give none.
        for (std::size_t index = 1; index < labels.size(); ++index) {
            const double low = labels[index - 1].first;
            const double high = labels[index].first;
            const double gap = side == Side::Left ? vertical_.pixelOf(high) - vertical_.pixelOf(low)
                                                  : horizontal_.pixelOf(high) - horizontal_.pixelOf(low);
            const int count = minorTicksFitting(axis.GetMinorTickCount(), gap);
            for (int minor = 1; minor <= count; ++minor) {
                // Dividing by count + 1 keeps the ticks off the labels themselves: between 0 and
                // 10 four ticks stand at 2, 4, 6 and 8.
                const double value = low + (high - low) * minor / (count + 1);
                out.minorTicks.push_back(tickAt(side, value, axis.GetMinorTickLength()));
            }
        }
    }

    void layOutBars()
    {
        // The width in pixels of one X unit; abs keeps it positive when fixed bounds run
        // backwards.
        const double unit = std::abs(horizontal_.pixelOf(1) - horizontal_.pixelOf(0));
        const double groupWidth = unit * barGroupShare;
        // Series share the group side by side. With a unit of 100 and two series the group is 70
        // wide and each bar 35: around pixel 150 the first runs from 115 to 150, the second from
        // 150 to 185. max avoids dividing by 0 without series.
        const double barWidth = groupWidth / std::max(1, chart_.SeriesCount());
        // Bars are cut off at the plot's edges and stand on 0, or on the edge nearest to it.
        const double top = std::max(vertical_.minimum, vertical_.maximum);
        const auto clampY = [this, top](double y) { return std::clamp(y, vertical_.minimum, top); };
        // Where the axis runs from 10 to 50, origin is 10, and a value of 30 gives a bar from 10
        // to 30.
        const double origin = clampY(0.0);
        for (int seriesIndex = 0; seriesIndex < chart_.SeriesCount(); ++seriesIndex) {
            const TBarSeries& series = *chart_.Series(seriesIndex);
            for (int index = 0; index < series.Count(); ++index) {
                const ChartPoint& point = series.Points()[static_cast<std::size_t>(index)];
                const double left = horizontal_.pixelOf(point.x) - groupWidth / 2 + seriesIndex * barWidth;
                // Both edges are rounded and the width taken from them, rather than rounding the
                // width, so that neighbouring bars meet: from 10.4 with width 3.4 the bar covers
                // 10 to 14, and the next one starts at 13.8, also 14.
                const int x0 = wholePixel(left);
                const int x1 = wholePixel(left + barWidth);
                // The greater of value and origin is the upper edge, so negative bars hang from
                // origin with a height that is not negative. A value of 0 gives height 0 where 0
                // is on the axis.
                const int y0 = wholePixel(vertical_.pixelOf(clampY(std::max(point.y, origin))));
                const int y1 = wholePixel(vertical_.pixelOf(clampY(std::min(point.y, origin))));
                const Rect rect{x0, y0, x1 - x0, y1 - y0};
                // Every point adds a bar, even one of no size or outside the horizontal range,
                // because pointColumn finds a point's bar by its index.
                layout_.bars.push_back({rect, series.ValueColor(index)});
                if (series.Marks->Visible)
                    layout_.marks.push_back(markFor(seriesIndex, series, point, rect));
            }
        }
    }

    MarkLayout markFor(int seriesIndex, const TBarSeries& series, const ChartPoint& point, const Rect& bar) const
    {
        std::string text = valueText(point.y);
        const SizeF inner = textSize(*series.Marks->Font, text);
        const SizeF extent{inner.width + 2 * markPadding, inner.height + 2 * markPadding};
        const double centre = bar.left + bar.width / 2.0;
        // The box ends one arrow length above the bar's top edge, also for negative values, whose
        // top edge is the origin. With the bar at 100 and a line height of 12, the box runs from
        // 76 to 92 and the arrow from 100 up to 92.
        const RectF box = RectF::at({centre - extent.width / 2, bar.top - markArrowLength - extent.height}, extent);
        return {seriesIndex, {std::move(text), box}, LineF{{centre, static_cast<double>(bar.top)}, {centre, box.bottom()}}};
    }

    // The height is that of one line, so callers with several lines, such as the title, measure
    // them one at a time.
    SizeF textSize(const ui::TFont& font, const std::string& text) const
    {
        return {measure_.width(font, text), measure_.lineHeight(font)};
    }

    const TChart& chart_;
    Size size_;
    const TextMeasure& measure_;
    const ui::TFont& leftFont_;
    const ui::TFont& bottomFont_;
    double leftLineHeight_;
    double bottomLineHeight_;
    AxisScale vertical_;
    AxisScale horizontal_;
    ChartLayout layout_;
};

}  // namespace

ChartLayout layOutChart(const TChart& chart, Size size, const TextMeasure& measure)
{
    return Layouter(chart, size, measure).run();
}

}  // namespace chart
