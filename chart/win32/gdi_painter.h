#pragma once

#include "ui/win32/windows_api.h"

namespace chart {

class TChart;
struct ChartLayout;
struct Size;

// Draws a chart as laid out, over the whole of size: the last step of drawing, which decides
// nothing about places. Coordinates are the layout's; the caller scales them to the device.
void paintChart(HDC dc, const TChart& chart, const ChartLayout& layout, Size size);

}  // namespace chart
