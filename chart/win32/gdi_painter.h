#pragma once

#include "ui/win32/windows_api.h"

namespace chart {

class TChart;
struct ChartLayout;

// Draws a chart as laid out, over all of dc that may be drawn on: the last step of drawing,
// which decides nothing about places. The layout is in units of 96 dots an inch, drawn in
// pixels of a device of dpi dots an inch, its fonts made for that.
void paintChart(HDC dc, UINT dpi, const TChart& chart, const ChartLayout& layout);

}  // namespace chart
