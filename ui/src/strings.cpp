/*
 * Holds a list of lines and calls OnChange after each change, with linesKept_ telling how many
 * leading lines the change left alone.
 */
#include "ui/strings.h"

#include "ui/property_kinds.h"

namespace ui {

void TStrings::Clear()
{
    lines_.clear();
    linesKept_ = 0;
    changed();
}

int TStrings::Add(const std::string& line)
{
    lines_.push_back(line);
    // Set before changed(), so the handler can read it: adding to three lines leaves 3 kept.
    linesKept_ = Count() - 1;
    changed();
    return Count() - 1;
}

void TStrings::Assign(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    linesKept_ = 0;
    changed();
}

void TStrings::changed()
{
    if (OnChange)
        OnChange();
}

const ClassInfo& TStrings::classInfo()
{
    static const ClassInfo info{"TStrings", nullptr, nullptr, {
        stringListProperty<TStrings>("Strings", [](TStrings& s, std::vector<std::string> v) { s.Assign(std::move(v)); }),
    }};
    return info;
}

}  // namespace ui
