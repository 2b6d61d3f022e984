#pragma once
// Whether text can be read on the colour behind it, by the contrast ratio that accessibility
// guidelines define.

#include <cstdint>
#include <optional>

#include "ui/types.h"

namespace ui {

// What normal text needs against its background to be read by people with low vision.
inline constexpr double readableTextContrast = 4.5;

// Whether the colour names one of the system's (the style's) colours rather than a plain one.
constexpr bool isSystemColor(TColor color)
{
    return (static_cast<std::uint32_t>(color) & 0xFF000000u) == 0xFF000000u;
}

// From 1 (the same luminance) to 21 (black against white); both are plain colours.
double contrastRatio(TColor one, TColor other);

// Black or white, whichever contrasts more with background, where text does not contrast with
// it enough; none where text can be read as it is. Both are plain colours.
std::optional<TColor> strongerTextColor(TColor text, TColor background);

}  // namespace ui
