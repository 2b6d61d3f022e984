#include "ui/font.h"

#include <cmath>

#include "ui/property_kinds.h"

namespace ui {
namespace {
constexpr int designPixelsPerInch = 96;
constexpr int pointsPerInch = 72;
}  // namespace

int TFont::GetSize() const
{
    return static_cast<int>(std::lround(-height_ * static_cast<double>(pointsPerInch) / designPixelsPerInch));
}

void TFont::SetSize(int points)
{
    SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(designPixelsPerInch) / pointsPerInch)));
}

void TFont::Assign(const TFont& other)
{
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
