/*
 * Measures the contrast of two colours from their relative luminance, and picks black or white
 * where a text colour falls short.
 */
#include "text_contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {
namespace {

double linearChannel(std::uint32_t bits, int shift)
{
    const double channel = static_cast<double>((bits >> shift) & 0xFFu) / 255.0;
    // Undoes the sRGB curve, which is a straight line near black and a power above it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    // Red sits in the lowest byte, green in the next, blue in the third.
    return 0.2126 * linearChannel(bits, 0) + 0.7152 * linearChannel(bits, 8) + 0.0722 * linearChannel(bits, 16);
}

}  // namespace

double contrastRatio(TColor one, TColor other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // The lighter goes on top, so the order of the arguments does not matter.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::optional<TColor> strongerTextColor(TColor text, TColor background)
{
    if (contrastRatio(text, background) >= readableTextContrast)
        return std::nullopt;
    // On a tie black wins.
    return contrastRatio(clBlack, background) >= contrastRatio(clWhite, background) ? clBlack : clWhite;
}

}  // namespace ui
