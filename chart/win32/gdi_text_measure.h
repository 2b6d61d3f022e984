#pragma once
// Text measured with the fonts GDI draws it in, at 96 dots an inch: the chart is laid out in those
// units and drawn scaled to its screen.

#include "chart/text_measure.h"

#include "ui/win32/windows_api.h"

namespace chart {

class GdiTextMeasure final : public TextMeasure {
public:
    explicit GdiTextMeasure(HDC dc) : dc_(dc) {}

    double lineHeight(const ui::TFont& font) const override;
    double width(const ui::TFont& font, std::string_view text) const override;

private:
    HDC dc_;
};

}  // namespace chart
