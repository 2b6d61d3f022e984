/*
 * Looks up colour palettes by number in one fixed table. hasColorPalette lets a caller test a
 * number first, since colorPalette throws for an unknown one.
 */
#include "chart/palette.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace chart {
namespace {

using Palette = std::pair<int, std::vector<ui::TColor>>;

const std::vector<Palette>& palettes()
{
    // The first of each pair is a key, not a position: 0 and 13 are found, 1 is not. The table is
    // built once and never changed, so pointers and references into it stay valid while the
    // program runs.
    static const std::vector<Palette> table{
        // The plain colours, strongest first.
        {0, {ui::clBlue, ui::clRed, ui::clGreen, ui::clOlive, ui::clPurple, ui::clTeal, ui::clMaroon, ui::clNavy,
             ui::clGray, ui::clFuchsia, ui::clLime, ui::clAqua}},
        // Twelve warm and cool colours, alternating so that neighbouring series stand apart.
        {13, {0x2F1FCC, 0xB0781F, 0x1C9DE8, 0x6E3C8C, 0x3FA83B, 0x9A4DD1, 0x33CCF2, 0x8C6A1A, 0x5C5CE6, 0x7FB52E,
              0x1A5AB0, 0xA39E8A}},
    };
    return table;
}

const Palette* findPalette(int index)
{
    const auto found = std::find_if(palettes().begin(), palettes().end(),
                                    [index](const Palette& palette) { return palette.first == index; });
    // Null stands for an unknown number; colorPalette turns it into an exception, hasColorPalette
    // into false.
    return found == palettes().end() ? nullptr : &*found;
}

}  // namespace

bool hasColorPalette(int index)
{
    return findPalette(index) != nullptr;
}

const std::vector<ui::TColor>& colorPalette(int index)
{
    if (const Palette* palette = findPalette(index))
        return palette->second;
    throw std::out_of_range("there is no colour palette number " + std::to_string(index));
}

}  // namespace chart
