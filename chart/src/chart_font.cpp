/*
 * Gives a font its starting name, charset and size.
 */
#include "chart_font.h"

namespace chart {
namespace {
constexpr int chartFontPoints = 8;
}  // namespace

void startChartFont(ui::TFont& font, ChangeNotice changed)
{
    font.Name = std::string("ＭＳ Ｐ明朝");
    font.Charset = ui::SHIFTJIS_CHARSET;
    font.Size = chartFontPoints;
    // Set last, so the assignments above cannot run changed.
    font.OnChange = std::move(changed);
}

}  // namespace chart
