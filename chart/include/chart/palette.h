#pragma once
// The numbered colour palettes from which a chart takes the colours that are not set explicitly.

#include <vector>

#include "ui/types.h"

namespace chart {

bool hasColorPalette(int index);
// Throws std::out_of_range for a number that names no palette.
const std::vector<ui::TColor>& colorPalette(int index);

}  // namespace chart
