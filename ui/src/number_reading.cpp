#include <algorithm>
#include <bit>
#include <cstdint>

#include "big_natural.h"
#include "ui/number_text.h"

namespace ui {
namespace {

// A decimal of more digits rounds as its first 800 do with a nonzero digit after them: the
// halfway points between doubles, where rounding turns, have at most 767 significant digits.
constexpr std::size_t keptDigits = 800;
// Beyond these powers of ten a magnitude is above the largest double or below half the smallest.
constexpr int largestPower = 308;
constexpr int smallestPower = -324;

constexpr int mantissaBits = 52;
constexpr int smallestUnit = -1074;      // the exponent of the smallest double's only bit
constexpr int exponentBias = 1075;       // a double's stored exponent, less its last bit's
constexpr int largestStoredExponent = 2046;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// significand * 10^exponent, the significand without leading zeros.
struct Decimal {
    std::string significand;
    long exponent = 0;
};

std::optional<Decimal> decimalOf(std::string_view text)
{
    Decimal decimal;
    std::size_t at = 0;
    bool truncated = false;
    const auto takeDigits = [&](bool fraction) {
        const std::size_t start = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            if (decimal.significand.empty() && text[at] == '0') {
                decimal.exponent -= fraction ? 1 : 0;
            } else if (decimal.significand.size() < keptDigits) {
                decimal.significand += text[at];
                decimal.exponent -= fraction ? 1 : 0;
            } else {
                truncated = truncated || text[at] != '0';
                decimal.exponent += fraction ? 0 : 1;
            }
        }
        return at > start;
    };
    const bool whole = takeDigits(false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!takeDigits(true))
            return std::nullopt;
    } else if (!whole) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        if (at == text.size())
            return std::nullopt;
        long written = 0;
        for (; at < text.size() && isDigit(text[at]); ++at)
            written = std::min(written * 10 + (text[at] - '0'), 1'000'000L);  // far past any double
        decimal.exponent += negative ? -written : written;
    }
    if (at != text.size())
        return std::nullopt;
    if (truncated) {
        decimal.significand += '1';
        --decimal.exponent;
    }
    return decimal;
}

}  // namespace

std::optional<double> readNumber(std::string_view text)
{
    const std::optional<Decimal> decimal = decimalOf(text);
    if (!decimal)
        return std::nullopt;
    if (decimal->significand.empty())
        return 0.0;
    const long digits = static_cast<long>(decimal->significand.size());
    if (digits - 1 + decimal->exponent > largestPower || digits + decimal->exponent < smallestPower)
        return std::nullopt;
    const int exponent = static_cast<int>(decimal->exponent);

    BigNatural numerator;
    for (const char digit : decimal->significand) {
        numerator.multiply(10);
        numerator.add(static_cast<std::uint32_t>(digit - '0'));
    }
    BigNatural denominator(1);
    numerator.multiplyByPowerOfTen(std::max(exponent, 0));
    denominator.multiplyByPowerOfTen(std::max(-exponent, 0));

    // The magnitude is below 2^power and at or above 2^(power - 2); the unit of the mantissa's last
    // bit follows from its top bit's power, but never goes below the smallest double's.
    int power = numerator.bitLength() - denominator.bitLength() + 1;
    for (;; --power) {
        const int unit = std::max(power - 1 - mantissaBits, smallestUnit);
        BigNatural remainder = numerator;
        BigNatural divisor = denominator;
        remainder.shiftLeft(std::max(-unit, 0));
        divisor.shiftLeft(std::max(unit, 0));
        std::uint64_t mantissa = divide(remainder, divisor, mantissaBits + 2);
        constexpr std::uint64_t hidden = std::uint64_t{1} << mantissaBits;
        if (mantissa < hidden && unit > smallestUnit)
            continue;
        if (roundsUp(remainder, divisor, mantissa))
            ++mantissa;
        if (mantissa == 0)
            return std::nullopt;
        if (mantissa < hidden)
            return std::bit_cast<double>(mantissa);
        const int stored = unit + exponentBias + (mantissa == 2 * hidden ? 1 : 0);
        if (mantissa == 2 * hidden)
            mantissa = hidden;
        if (stored > largestStoredExponent)
            return std::nullopt;
        return std::bit_cast<double>((static_cast<std::uint64_t>(stored) << mantissaBits) | (mantissa - hidden));
    }
}

}  // namespace ui
