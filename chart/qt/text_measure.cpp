/*
 * Measures text through QFontMetricsF, making the metrics of a font the first time it is asked
 * about.
 */
#include "chart/qt/text_measure.h"

#include <algorithm>

#include "ui/qt/conversions.h"

namespace chart {

double QtTextMeasure::lineHeight(const ui::TFont& font) const
{
    return metricsOf(font).height();
}

double QtTextMeasure::width(const ui::TFont& font, std::string_view text) const
{
    return metricsOf(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// A measure lives for one layout, in which no font changes.
const QFontMetricsF& QtTextMeasure::metricsOf(const ui::TFont& font) const
{
    // Fonts are told apart by address, so equal fonts in two objects get an entry each.
    const auto found = std::find_if(metrics_.begin(), metrics_.end(), [&](const auto& kept) { return kept.first == &font; });
    if (found != metrics_.end())
        return *found->second;
    // The unique_ptr keeps the metrics in place when the vector grows, so references returned
    // earlier stay valid.
    metrics_.emplace_back(&font, std::make_unique<QFontMetricsF>(ui::qtFont(font)));
    return *metrics_.back().second;
}

}  // namespace chart
