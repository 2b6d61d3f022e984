#pragma once

#include <vector>

namespace chart {

// The values an axis runs between and the values its labels stand at, mapped onto the pixels
// from `from` (at the minimum) to `to` (at the maximum).
struct AxisScale {
    double minimum = 0.0;
    double maximum = 1.0;
    double from = 0.0;
    double to = 1.0;

    // A degenerate range puts every value at `from`.
    double pixelOf(double value) const;
};

// The label values from minimum to maximum: every increment, or every step of a round size
// where the increment is 0 or its labels, labelSize pixels each, would overlap; never more than
// a thousand. A range too wide for a double gets the minimum's label only.
std::vector<double> labelValues(const AxisScale& scale, double increment, double labelSize);

}  // namespace chart
