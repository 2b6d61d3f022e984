#include "drawable_settings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string_view>
#include <vector>

namespace ui {
namespace {

// The toolkit paints through images of 15 bits a pixel or more; it has none for a palette screen.
constexpr int fewestColourBits = 15;

// Read as the toolkit reads it: a number in the C locale's form, spaces around it allowed.
bool isScaleFactor(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(factor) &&
           factor >= smallestScaleFactor && factor <= largestScaleFactor;
}

// QT_SCREEN_SCALE_FACTORS lists a factor for each screen, by order or by name: "1.5;2" or
// "HDMI-1=1.5;DP-1=2".
std::vector<std::string> listedFactors(const std::string& list)
{
    std::vector<std::string> factors;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ';');) {
        if (entry.empty())
            continue;
        const std::size_t equals = entry.rfind('=');
        factors.push_back(equals == std::string::npos ? entry : entry.substr(equals + 1));
    }
    return factors;
}

// One factor or a list of them, named and quoted as the user set them.
std::string refusal(const char* name, const std::string& value, bool list)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << name << "=" << value << (list ? " holds a scale factor" : " is not a scale factor")
         << " the window can be drawn at: give " << (list ? "each" : "one") << " from " << smallestScaleFactor
         << " to " << largestScaleFactor << ", or unset it";
    return text.str();
}

}  // namespace

std::optional<std::string> unusableScaleSetting()
{
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); factor != nullptr && !isScaleFactor(factor))
        return refusal("QT_SCALE_FACTOR", factor, false);
    if (const char* list = std::getenv("QT_SCREEN_SCALE_FACTORS"); list != nullptr) {
        for (const std::string& factor : listedFactors(list)) {
            if (!isScaleFactor(factor))
                return refusal("QT_SCREEN_SCALE_FACTORS", list, true);
        }
    }
    return std::nullopt;
}

std::optional<std::string> unusableScreenDepth(int bitsPerPixel)
{
    if (bitsPerPixel >= fewestColourBits)
        return std::nullopt;
    return "the screen has " + std::to_string(bitsPerPixel) + "-bit colour, and the window needs " +
           std::to_string(fewestColourBits) + " bits or more: start the display with 16 or 24 bits a pixel";
}

}  // namespace ui
