#pragma once
// A chart's numbers as text: the same for the axis labels, the marks, what assistive technology
// reads and the messages about bad settings, so that a value is never heard otherwise than drawn.

#include <string>

namespace chart {

// 37, 12.5, 0.1, 1e+20: twelve significant digits at most, with a decimal point whatever the
// locale.
std::string valueText(double value);

}  // namespace chart
