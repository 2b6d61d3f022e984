/*
 * Measures how well one colour stands out from another by the WCAG contrast formula, going from
 * channel bytes through a table of linear light to a luminance and then a ratio, and gives black
 * or white in place of a colour that misses a wanted ratio.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ui {
namespace {

// Each channel's share of light, from its sRGB value; computed once, as a chart asks for it on
// every paint.
const std::array<double, 256>& linearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t value = 0; value < linear.size(); ++value) {
            const double channel = static_cast<double>(value) / 255.0;
            linear[value] = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table;
}

double relativeLuminance(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    const auto& linear = linearChannels();
    // Red is the lowest byte, so 0x0000FF has the luminance 0.2126. The top byte is ignored: a
    // system colour must be made plain first.
    return 0.2126 * linear[bits & 0xFFu] + 0.7152 * linear[(bits >> 8) & 0xFFu] +
           0.0722 * linear[(bits >> 16) & 0xFFu];
}

}  // namespace

double contrastRatio(TColor one, TColor other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // The order of the two does not matter. Equal colours give 1, black and white 1.05 / 0.05 =
    // 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TColor readableOn(TColor color, TColor background, double minimum)
{
    if (contrastRatio(color, background) >= minimum)
        return color;
    // The better of the two is given even if it misses the minimum as well.
    return contrastRatio(clBlack, background) >= contrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace ui
