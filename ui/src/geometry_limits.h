#pragma once

#include <stdexcept>
#include <string>

#include <QWidget>

namespace ui {

// Qt keeps a widget's edges in ints and its size at most QWIDGETSIZE_MAX; with positions in the
// same bound, no edge of a control, nor of its children in window coordinates, overflows.
inline int checkedPosition(const char* what, int value)
{
    if (value < -QWIDGETSIZE_MAX || value > QWIDGETSIZE_MAX)
        throw std::invalid_argument(std::string("the ") + what + " " + std::to_string(value) + " is outside -" +
                                    std::to_string(QWIDGETSIZE_MAX) + " to " + std::to_string(QWIDGETSIZE_MAX));
    return value;
}

inline int checkedSize(const char* what, int value)
{
    if (value < 0 || value > QWIDGETSIZE_MAX)
        throw std::invalid_argument(std::string("the ") + what + " " + std::to_string(value) + " is outside 0 to " +
                                    std::to_string(QWIDGETSIZE_MAX));
    return value;
}

}  // namespace ui
