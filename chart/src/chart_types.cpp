/*
 * Pairs the names of brush styles and value orders with their enum values, in tables built on
 * first use and shared by later calls.
 */
#include "chart/chart_types.h"

namespace chart {

const ui::NameTable<TBrushStyle>& brushStyleNames()
{
    static const ui::NameTable<TBrushStyle> names{{"bsSolid", bsSolid}, {"bsClear", bsClear}};
    return names;
}

const ui::NameTable<TValueListOrder>& valueListOrderNames()
{
    static const ui::NameTable<TValueListOrder> names{
        {"loNone", loNone}, {"loAscending", loAscending}, {"loDescending", loDescending}};
    return names;
}

}  // namespace chart
