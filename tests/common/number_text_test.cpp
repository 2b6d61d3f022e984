// Numbers written and read without the C library's locale must match, digit for digit and bit for
// bit, what the standard library's exact conversions give.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "ui/number_text.h"

using ui::numberText;
using ui::readNumber;

namespace {

// The general format with a precision is what printf's %g gives. At 17 digits the longest text is
// 24 characters, such as -1.2345678901234567e-308, so 64 are enough.
std::string standardText(double value, int precision)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    return {text, written.ptr};
}

// Empty when the number is out of range or when anything is left over after it, so that a partly
// read text counts as refused.
std::optional<double> standardReading(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The exact decimal expansion of the point halfway between a positive double and the next one up,
// which a long double of 64 significant bits holds exactly.
std::string halfwayAbove(double value)
{
    // The sum is made in long double because halving it needs one bit more than a double has:
    // above 1.0 the next double is 1 + 2^-52, and the halfway point is 1 + 2^-53. The next double
    // up must be finite.
    const long double halfway =
        (static_cast<long double>(value) + std::nextafter(value, std::numeric_limits<double>::infinity())) / 2;
    // Room for 1100 digits after the point, the digit before it, the point itself and the
    // exponent.
    std::string text(1200, '\0');
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), halfway, std::chars_format::scientific, 1100);
    text.resize(static_cast<std::size_t>(written.ptr - text.data()));
    const std::size_t exponent = text.find('e');
    // Cuts the zeros between the last digit that counts and the exponent. In "1.500e+00" the 5 is
    // at 2 and the e at 5, so two characters go and "1.5e+00" is left.
    const std::size_t last = text.find_last_not_of('0', exponent - 1);
    return text.erase(last + 1, exponent - last - 1);
}

TEST(NumberText, WritesNotableValuesAsPrintfDoes)
{
    const double values[] = {0.0, -0.0, 1.0, -2.5, 0.1 + 0.2, 1e-5, 1e-4, 0.00012345, 1e11, 1e12, 1e100, -1e-100,
                             1000000000005.0,  // a tie at the twelfth digit, to even: down
                             1000000000015.0,  // and up
                             999999999999.5,   // rounding carries into a new digit
                             123456789012.5, 9.9999999999995, 37.0, 0.3, 50.0,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::infinity()};
    for (const double value : values)
        for (const int precision : {1, 6, 12, 17})
            EXPECT_EQ(numberText(value, precision), standardText(value, precision)) << precision;
    // The texts for NaN are written out here, sign included, and not taken from the standard
    // library.
    EXPECT_EQ(numberText(std::nan(""), 12), "nan");
    EXPECT_EQ(numberText(-std::nan(""), 12), "-nan");
}

TEST(NumberText, WritesEveryMagnitudeAsPrintfDoes)
{
    // A fixed seed makes a failure repeatable. Random bits, unlike random values from a range,
    // spread the samples over all exponents; the infinities and NaNs among them are skipped.
    std::mt19937_64 random(22);
    for (int sample = 0; sample < 20000; ++sample) {
        double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        // From 1 to 17 digits, 17 being enough to tell any two doubles apart.
        const int precision = 1 + static_cast<int>(random() % 17);
        ASSERT_EQ(numberText(value, precision), standardText(value, precision))
            << std::bit_cast<std::uint64_t>(value) << " at " << precision;
    }
}

// An empty value means that the text must be refused.
struct Reading {
    const char* text;
    std::optional<double> value;
};

TEST(NumberReading, ReadsDecimalsAndRefusesWhatIsNotOne)
{
    // Zero stays zero whatever its exponent, so "000.000e999999" is accepted, while a text that is
    // not zero but would round to 0 is refused. The two texts beside each other near the end of
    // the range lie just past the limits: 1.7976931348623159e308 is nearer to the next power of
    // two than to the largest double, and 2.4703282292062327e-324 is just under half the smallest
    // one.
    const Reading readings[] = {
        {"0", 0.0}, {"0.0", 0.0}, {"000.000e999999", 0.0}, {"2.5", 2.5}, {"12.25", 12.25}, {"1.5e2", 150.0},
        {"2.5E-1", 0.25}, {"1E+3", 1000.0}, {".5", 0.5}, {"0.1", 0.1}, {"4.9e-324", 4.9e-324},
        {"2.2250738585072011e-308", 2.2250738585072011e-308}, {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1.5e400", std::nullopt},   // beyond the largest double
        {"1.5e-400", std::nullopt},  // would read as 0
        {"1.7976931348623159e308", std::nullopt}, {"2.4703282292062327e-324", std::nullopt},
        {"", std::nullopt}, {".", std::nullopt}, {"1.", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt},
        {"-1", std::nullopt}, {"1x", std::nullopt}, {"1,5", std::nullopt}, {"nan", std::nullopt}};
    for (const Reading& reading : readings) {
        const std::optional<double> read = readNumber(reading.text);
        ASSERT_EQ(read.has_value(), reading.value.has_value()) << reading.text;
        if (read) {
            // Comparing bits shows a difference in the last place and also tells 0 from -0, which
            // == does not.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*reading.value))
                << reading.text;
        }
    }
}

TEST(NumberReading, ReadsEveryMagnitudeAsTheNearestDouble)
{
    std::mt19937_64 random(23);
    for (int sample = 0; sample < 20000; ++sample) {
        // The shift of 0 to 63 bits varies the length from 1 to 20 digits; without it nearly all
        // numbers would have 19 or 20.
        std::string text = std::to_string(random() >> (random() % 64));
        text.insert(random() % text.size(), ".");
        if (text.front() == '.')
            text.insert(0, "0");
        if (text.back() == '.')
            text += '0';
        // Exponents run from -350 to 329, past both ends of a double's range, so refusals are
        // compared as well as values.
        text += "e" + std::to_string(static_cast<int>(random() % 680) - 350);
        ASSERT_EQ(readNumber(text), standardReading(text)) << text;
    }
}

TEST(NumberReading, RoundsHalfwayPointsToEvenAndTheirNeighboursAway)
{
    std::mt19937_64 random(24);
    // The smallest subnormal, the smallest normal, 1 and the largest subnormal: places where the
    // spacing of doubles or their form changes, which random samples would hardly hit.
    const double edges[] = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 1.0,
                            std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min()};
    for (int sample = 0; sample < 400; ++sample) {
        // The shift clears the sign bit, so the samples are positive. Infinities, NaNs and the
        // largest double are dropped by the check on the next double up.
        const double value = sample < 4 ? edges[sample] : std::abs(std::bit_cast<double>(random() >> 1));
        const double above = std::nextafter(value, std::numeric_limits<double>::infinity());
        if (!std::isfinite(above))
            continue;
        // Neighbouring positive doubles have bit patterns one apart, so exactly one of the two is
        // even. The pattern of 1.0 is even, so the point halfway above it reads as 1.0; the
        // smallest subnormal has pattern 1, so its halfway point goes up.
        const double even = std::bit_cast<std::uint64_t>(value) % 2 == 0 ? value : above;
        const std::string halfway = halfwayAbove(value);
        const std::size_t exponent = halfway.find('e');
        EXPECT_EQ(readNumber(halfway), even) << halfway;
        // A digit far past the 800th still decides.
        const std::string beyond = halfway.substr(0, exponent) + std::string(900, '0') + "1" + halfway.substr(exponent);
        // The added 1 puts the number just above halfway, so it must go up even where the tie went
        // down.
        EXPECT_EQ(readNumber(beyond), above) << beyond;
        EXPECT_EQ(readNumber(beyond), standardReading(beyond));
    }
}

}  // namespace
