#include "ui/number_text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "big_natural.h"

namespace ui {
namespace {

constexpr int mantissaBits = 52;
constexpr int exponentBias = 1075;  // a double's value is its mantissa times 2^(exponent - bias)

std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// A finite, nonzero magnitude as integer * 2^exponent.
struct Binary {
    std::uint64_t integer;
    int exponent;
};

Binary binaryOf(std::uint64_t bits)
{
    const int biased = static_cast<int>(bits >> mantissaBits) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << mantissaBits) - 1);
    if (biased == 0)
        return {fraction, 1 - exponentBias};
    return {fraction | (std::uint64_t{1} << mantissaBits), biased - exponentBias};
}

// digits * 10^exponent, digits being `precision` long: the magnitude rounded to that many places.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal decimalOf(Binary binary, int precision)
{
    // floor(log10(2^n)) is (n * 78913) >> 18 over the whole range of a double. The first power of
    // ten tried is at or just below the magnitude's, so at most one more is needed.
    const int bits = std::bit_width(binary.integer) + binary.exponent;
    int power = ((bits - 1) * 78913) >> 18;
    const std::uint64_t limit = powerOfTen(precision);
    for (;; ++power) {
        const int scale = precision - 1 - power;
        BigNatural numerator(binary.integer);
        BigNatural denominator(1);
        numerator.shiftLeft(std::max(binary.exponent, 0));
        denominator.shiftLeft(std::max(-binary.exponent, 0));
        numerator.multiplyByPowerOfTen(std::max(scale, 0));
        denominator.multiplyByPowerOfTen(std::max(-scale, 0));
        std::uint64_t quotient = divide(numerator, denominator, 64);
        if (quotient >= limit)
            continue;
        if (roundsUp(numerator, denominator, quotient))
            ++quotient;
        int exponent = -scale;
        if (quotient == limit) {
            quotient /= 10;
            ++exponent;
        }
        return {std::to_string(quotient), exponent};
    }
}

void dropTrailingZeros(std::string& text)
{
    if (text.find('.') == std::string::npos)
        return;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
}

std::string generalText(const Decimal& decimal, int precision)
{
    const int power = decimal.exponent + precision - 1;  // of the first digit
    std::string text;
    if (power >= -4 && power < precision) {
        if (power < 0) {
            text = "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + decimal.digits;
        } else {
            text = decimal.digits;
            text.insert(static_cast<std::size_t>(power) + 1, ".");
        }
        dropTrailingZeros(text);
        return text;
    }
    text = decimal.digits;
    text.insert(1, ".");
    dropTrailingZeros(text);
    const int magnitude = power < 0 ? -power : power;
    return text + (power < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

}  // namespace

std::string numberText(double value, int significantDigits)
{
    const int precision = std::clamp(significantDigits, 1, 17);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + "0";
    return sign + generalText(decimalOf(binaryOf(std::bit_cast<std::uint64_t>(value)), precision), precision);
}

}  // namespace ui
