/*
 * Holds a font's settings and converts between its two measures of size. The height in pixels is
 * the one stored; the size in points is worked out from it at 96 pixels per inch, with the sign
 * reversed. A control learns of changes through OnChange.
 */
#include "ui/font.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "ui/property_kinds.h"

namespace ui {
namespace {
constexpr int designPixelsPerInch = 96;
constexpr int pointsPerInch = 72;
}  // namespace

// The font engines keep a glyph's metrics in fixed point, which wraps for fonts of some 17,000
// pixels and more; a bound under that is still far beyond any text a window shows.
void TFont::SetHeight(int value)
{
    if (value < -maxHeight || value > maxHeight)
        throw std::invalid_argument("the font height " + std::to_string(value) + " is outside -" +
                                    std::to_string(maxHeight) + " to " + std::to_string(maxHeight));
    update(height_, value);
}

int TFont::GetSize() const
{
    // A height of -11 gives 8.25 and so size 8; a positive height gives a negative size.
    return static_cast<int>(std::lround(-height_ * static_cast<double>(pointsPerInch) / designPixelsPerInch));
}

void TFont::SetSize(int points)
{
    // Size 8 gives -10.67, stored as -11, which GetSize reads back as 8.
    const double height = -static_cast<double>(points) * designPixelsPerInch / pointsPerInch;
    const int maxPoints = maxHeight * pointsPerInch / designPixelsPerInch;
    // Tested as a double, before rounding to int, so that a huge size is refused rather than
    // overflowing. The message then speaks of points, where SetHeight's would speak of pixels.
    if (std::abs(height) > maxHeight)
        throw std::invalid_argument("the font size " + std::to_string(points) + " is outside -" +
                                    std::to_string(maxPoints) + " to " + std::to_string(maxPoints));
    SetHeight(static_cast<int>(std::lround(height)));
}

void TFont::Assign(const TFont& other)
{
    // Compared before the copy overwrites the old values. Writing the fields directly gives one
    // notice for the whole font, and none when nothing differs.
    const bool same = charset_ == other.charset_ && color_ == other.color_ && height_ == other.height_ &&
                      name_ == other.name_ && style_ == other.style_;
    charset_ = other.charset_;
    color_ = other.color_;
    height_ = other.height_;
    name_ = other.name_;
    style_ = other.style_;
    if (!same && OnChange)
        OnChange();
}

const ClassInfo& TFont::classInfo()
{
    // Height and Size set the same field, so the later one in a description wins.
    static const ClassInfo info{"TFont", nullptr, nullptr, {
        charsetProperty<TFont>("Charset", [](TFont& f, TFontCharset v) { f.Charset = v; }),
        colorProperty<TFont>("Color", [](TFont& f, TColor v) { f.Color = v; }),
        integerProperty<TFont>("Height", [](TFont& f, int v) { f.Height = v; }),
        stringProperty<TFont>("Name", [](TFont& f, const std::string& v) { f.Name = v; }),
        integerProperty<TFont>("Size", [](TFont& f, int v) { f.Size = v; }),
        setProperty<TFont>("Style", fontStyleNames(), [](TFont& f, TFontStyles v) { f.Style = v; }),
    }};
    return info;
}

}  // namespace ui
