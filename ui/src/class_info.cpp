/*
 * Looks up handlers and properties by name and answers whether one class descends from another.
 * Class searches climb the parent links until they run out.
 */
#include "ui/class_info.h"

#include <algorithm>

namespace ui {

const Handler* ReadContext::findHandler(std::string_view name) const
{
    const auto found = std::find_if(handlers.begin(), handlers.end(),
                                    [&](const HandlerBinding& binding) { return binding.name == name; });
    return found == handlers.end() ? nullptr : &found->handler;
}

const PropertyInfo* ClassInfo::findProperty(std::string_view propertyName) const
{
    // The class itself is searched before its parents, so a property it declares again hides the
    // inherited one.
    for (const ClassInfo* info = this; info != nullptr; info = info->parent) {
        const auto found = std::find_if(info->properties.begin(), info->properties.end(),
                                        [&](const PropertyInfo& property) { return property.name == propertyName; });
        if (found != info->properties.end())
            return &*found;
    }
    return nullptr;
}

bool ClassInfo::inheritsFrom(const ClassInfo& other) const
{
    // Starts at the class itself, which therefore counts as inheriting from itself.
    for (const ClassInfo* info = this; info != nullptr; info = info->parent) {
        if (info == &other)
            return true;
    }
    return false;
}

}  // namespace ui
