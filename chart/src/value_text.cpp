#include "value_text.h"

#include "ui/number_text.h"

namespace chart {
namespace {

// More digits than twelve show the binary rounding of decimal fractions: 0.1 + 0.2 would read 0.30000000000000004.
constexpr int significantDigits = 12;

}  // namespace

std::string valueText(double value)
{
    return ui::numberText(value, significantDigits);
}

}  // namespace chart
