#pragma once

#include "chart/chart_types.h"
#include "ui/font.h"

namespace chart {

// The chart's texts are Japanese: every font of a chart starts as the Japanese serif P-font at
// eight points, and tells the chart when it changes.
void startChartFont(ui::TFont& font, ChangeNotice changed);

}  // namespace chart
