#pragma once
// The value types and named constants of the chart's settings.

#include <functional>

#include "ui/name_tables.h"
#include "ui/types.h"

namespace ui {
struct ClassInfo;
}

namespace chart {

// Run by a part of a chart whenever one of its settings changes, so that the chart repaints.
using ChangeNotice = std::function<void()>;

// A point's colour that says it has none of its own: it is drawn in its series' colour.
inline constexpr ui::TColor clUseSeriesColor = 0x20000000;

enum class TBrushStyle {
    bsSolid,  // filled with the brush's colour
    bsClear,  // not filled: what lies below shows through
};
using enum TBrushStyle;

// How a series keeps its points along one of its value lists.
enum class TValueListOrder {
    loNone,        // in the order they were added
    loAscending,   // sorted by this list's values, smallest first
    loDescending,  // sorted by this list's values, largest first
};
using enum TValueListOrder;

const ui::NameTable<TBrushStyle>& brushStyleNames();
const ui::NameTable<TValueListOrder>& valueListOrderNames();

}  // namespace chart
