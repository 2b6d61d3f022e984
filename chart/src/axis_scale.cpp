#include "axis_scale.h"

#include <algorithm>
#include <cmath>

namespace chart {
namespace {

// Automatic steps leave a label's own size free between neighbouring labels.
constexpr double automaticSpacing = 2.0;
// However long an axis is, it shows no more labels than a reader could use.
constexpr int maxLabels = 1000;
// Rounding slack so that the maximum itself gets its label.
constexpr double valueSlack = 1e-9;

// The smallest of 1, 2 and 5 times a power of ten that is at least least.
double roundStep(double least)
{
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= least * (1.0 - valueSlack))
            return factor * power;
    }
    return 10.0 * power;
}

}  // namespace

double AxisScale::pixelOf(double value) const
{
    if (!(maximum > minimum) || !std::isfinite(maximum - minimum))
        return from;
    return from + (value - minimum) / (maximum - minimum) * (to - from);
}

std::vector<double> labelValues(const AxisScale& scale, double increment, double labelSize)
{
    const double range = scale.maximum - scale.minimum;
    const double pixels = std::abs(scale.to - scale.from);
    if (!(range > 0) || !std::isfinite(range) || !(pixels >= 1) || !std::isfinite(pixels))
        return {scale.minimum};
    labelSize = std::max(labelSize, 1.0);
    const double pixelsPerValue = pixels / range;
    double step = increment;
    if (step <= 0)
        step = roundStep(range / std::max(1.0, std::floor(pixels / (automaticSpacing * labelSize))));
    else if (step * pixelsPerValue < labelSize)
        step = std::max(step, roundStep(labelSize / pixelsPerValue));
    step = std::max(step, roundStep(range / (maxLabels - 1)));
    if (!std::isfinite(step))
        return {scale.minimum};
    std::vector<double> values;
    for (int index = 0; index < maxLabels; ++index) {
        double value = scale.minimum + index * step;
        // A scale through zero labels it "0", not the rounding left of minimum + index * step.
        if (std::abs(value) < step * valueSlack)
            value = 0;
        if (value > scale.maximum + range * valueSlack)
            break;
        // Where a step is finer than the bounds' own rounding, several steps land on one value.
        if (values.empty() || value > values.back())
            values.push_back(value);
    }
    return values;
}

}  // namespace chart
