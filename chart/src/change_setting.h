#pragma once

#include <utility>

namespace chart {

// Stores value in a setting of a chart part and runs notify (which repaints the chart), unless
// the setting holds that value already: a setting set to what it is changes nothing on screen.
template <class T, class Notify>
void changeSetting(T& setting, T value, const Notify& notify)
{
    if (setting == value)
        return;
    setting = std::move(value);
    notify();
}

}  // namespace chart
