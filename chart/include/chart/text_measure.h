#pragma once
// How big text is in a font, as the platform that draws it says.

#include <string_view>

namespace ui {
class TFont;
}

namespace chart {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The height of one line of text in font, leading included, in pixels.
    virtual double lineHeight(const ui::TFont& font) const = 0;
    // How far text (UTF-8) advances in font, in pixels.
    virtual double width(const ui::TFont& font, std::string_view text) const = 0;
};

}  // namespace chart
