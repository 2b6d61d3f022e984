#pragma once
// Text measured with the fonts Qt draws it in.

#include <memory>
#include <utility>
#include <vector>

#include <QFontMetricsF>

#include "chart/text_measure.h"

namespace chart {

// Keeps the metrics of each font it has measured with, so that a layout resolves each font once.
class QtTextMeasure final : public TextMeasure {
public:
    double lineHeight(const ui::TFont& font) const override;
    double width(const ui::TFont& font, std::string_view text) const override;

private:
    const QFontMetricsF& metricsOf(const ui::TFont& font) const;

    mutable std::vector<std::pair<const ui::TFont*, std::unique_ptr<QFontMetricsF>>> metrics_;
};

}  // namespace chart
