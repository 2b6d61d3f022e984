/*
 * Turns a chart into words and places for assistive technology: a title on one line, label and
 * value per point, and the column each point occupies. pointReadings walks the points in the order
 * in which layOutBars fills layout.bars, so one index means the same point in both. The text
 * functions work on its results, and pointColumn on a finished layout.
 */
#include "chart_reading.h"

#include <algorithm>
#include <cmath>

#include "chart/chart.h"
#include "value_text.h"

namespace chart {

std::string titleReading(const TChart& chart)
{
    std::string title;
    const std::vector<std::string>& lines = chart.Title->Text->Lines();
    for (std::size_t index = 0; index < lines.size(); ++index)
        title += (index == 0 ? "" : " ") + lines[index];
    return title;
}

std::vector<PointReading> pointReadings(const TChart& chart)
{
    std::vector<PointReading> points;
    for (int series = 0; series < chart.SeriesCount(); ++series) {
        for (const ChartPoint& point : chart.Series(series)->Points())
            points.push_back({point.label, point.y});
    }
    return points;
}

std::string dataReading(const std::vector<PointReading>& points)
{
    std::string data;
    for (const PointReading& point : points) {
        if (!data.empty())
            data += ", ";
        data += point.label.empty() ? valueText(point.value) : point.label + ' ' + valueText(point.value);
    }
    return data.empty() ? "no data" : data;
}

std::string pointName(const PointReading& point)
{
    const std::string value = valueText(point.value);
    return point.label.empty() ? value : point.label + ", " + value;
}

Rect pointColumn(const ChartLayout& layout, std::size_t index)
{
    if (index >= layout.bars.size())
        return {};
    const Rect& bar = layout.bars[index].rect;
    // bottom is the last row covered, not the one after it, hence the - 1 here and the + 1 in the
    // height: rows 10 to 97 make a column 88 high.
    int bottom = bar.top + bar.height - 1;
    for (const TextLayout& label : layout.bottomAxis.labels)
        bottom = std::max(bottom, static_cast<int>(std::ceil(label.box.bottom())));
    const int top = static_cast<int>(std::floor(layout.plot.top));
    return {bar.left, top, bar.width, bottom - top + 1};
}

}  // namespace chart
