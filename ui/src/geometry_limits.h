#pragma once

#include <stdexcept>
#include <string>

#include "platform.h"

namespace ui {

// The platform keeps a window's edges in ints and its size at most windowExtentLimit(); with
// positions in the same bound, no edge of a control, nor of its children in window coordinates,
// overflows.
inline int checkedPosition(const char* what, int value)
{
    const int limit = windowExtentLimit();
    if (value < -limit || value > limit)
        throw std::invalid_argument(std::string("the ") + what + " " + std::to_string(value) + " is outside -" +
                                    std::to_string(limit) + " to " + std::to_string(limit));
    return value;
}

inline int checkedSize(const char* what, int value)
{
    const int limit = windowExtentLimit();
    if (value < 0 || value > limit)
        throw std::invalid_argument(std::string("the ") + what + " " + std::to_string(value) + " is outside 0 to " +
                                    std::to_string(limit));
    return value;
}

}  // namespace ui
