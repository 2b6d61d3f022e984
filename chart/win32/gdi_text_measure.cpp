/*
 * Selects the font as made for 96 dots an inch and asks GDI for its size, so the pixels GDI
 * reports are the layout's units whatever the screen's scale.
 */
#include "gdi_text_measure.h"

#include "ui/win32/conversions.h"
#include "ui/win32/selected_object.h"

namespace chart {
namespace {

HFONT designFont(const ui::TFont& font)
{
    return ui::fontHandle(font, USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

double GdiTextMeasure::lineHeight(const ui::TFont& font) const
{
    const ui::SelectedObject selected(dc_, designFont(font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
}

double GdiTextMeasure::width(const ui::TFont& font, std::string_view text) const
{
    const ui::SelectedObject selected(dc_, designFont(font));
    const std::wstring wide = ui::wideText(text);
    SIZE extent{};
    // The length counts UTF-16 units of the converted text, not bytes of the original.
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent.cx;
}

}  // namespace chart
