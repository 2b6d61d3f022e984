#pragma once
// Settings of the desktop under which the toolkit would open a window it cannot draw.

#include <optional>
#include <string>

namespace ui {

// The scale factors the window can be drawn at: from 10 to 960 dots an inch.
constexpr double smallestScaleFactor = 0.1;
constexpr double largestScaleFactor = 10;

// What is wrong with QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, when either holds something
// other than scale factors in that range; nothing when both are usable or unset.
std::optional<std::string> unusableScaleSetting();

// What is wrong with a screen of the given colour depth, when the toolkit cannot draw on it.
std::optional<std::string> unusableScreenDepth(int bitsPerPixel);

}  // namespace ui
