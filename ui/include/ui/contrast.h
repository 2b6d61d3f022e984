#pragma once
// How well one colour stands out from another, as accessibility guidelines measure it.

#include "ui/types.h"

namespace ui {

// The least contrast ratios wanted of text, and of lines and other parts of a graphic.
inline constexpr double textContrast = 4.5;
inline constexpr double graphicContrast = 3.0;

// The contrast ratio of two plain colours (none of the system's palette): from 1 for the same
// colour to 21 for black against white.
double contrastRatio(TColor one, TColor other);

// color where it contrasts with background by at least minimum; otherwise black or white,
// whichever contrasts more. Both are plain colours.
TColor readableOn(TColor color, TColor background, double minimum);

}  // namespace ui
