#include "value_text.h"

#include <array>
#include <charconv>

namespace chart {
namespace {

// More digits than twelve show the binary rounding of decimal fractions: 0.1 + 0.2 would read 0.30000000000000004.
constexpr int significantDigits = 12;

}  // namespace

std::string valueText(double value)
{
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general,
                                       significantDigits);
    return {text.data(), written.ptr};
}

}  // namespace chart
