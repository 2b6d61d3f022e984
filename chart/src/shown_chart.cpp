/*
 * Keeps one layout between draws and makes it anew only when it was dropped or the size differs.
 */
#include "shown_chart.h"

#include "chart_drawing.h"

namespace chart {

void ShownChart::chartGone()
{
    chart_ = nullptr;
    // The kept layout still describes the chart; dropping it makes layout() answer with an empty
    // one.
    layout_.reset();
}

const ChartLayout& ShownChart::layout(Size size, const TextMeasure& measure)
{
    if (!layout_ || layoutSize_ != size) {
        layout_ = chart_ != nullptr ? layOutChart(*chart_, size, measure) : ChartLayout();
        layoutSize_ = size;
    }
    return *layout_;
}

void ShownChart::draw(Canvas& canvas, Size size, const TextMeasure& measure)
{
    if (chart_ != nullptr)
        drawChart(*chart_, layout(size, measure), canvas);
}

}  // namespace chart
