#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The number as printf's "%.*g" writes it in the C locale, whatever the locale: correctly rounded
// to significantDigits (1 to 17), ties to even; "inf" and "nan" with their sign.
std::string numberText(double value, int significantDigits);

// The double nearest to a decimal number written as digits with an optional fraction and
// exponent ("12", "2.5", "1.5e-3", "1E9"), ties to even, whatever the locale. Nothing when the
// text is not such a number, or when its value is beyond the range of a double or so close to 0
// that it would read as 0.
std::optional<double> readNumber(std::string_view text);

}  // namespace ui
