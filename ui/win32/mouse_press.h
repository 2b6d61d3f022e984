#pragma once
// A press as the window system's messages tell it, in the class library's terms.

#include <optional>

#include "ui/types.h"
#include "winapi/types.h"

namespace ui {

// The button of a button-down message; nothing for the buttons a mouse event does not name.
std::optional<TMouseButton> pressedButton(winapi::UINT message);

// The shift state of a press: its message's MK_ flags, with Alt and a double press, which those
// do not carry.
TShiftState pressShiftState(winapi::WPARAM keyFlags, bool alt, bool doublePress);

}  // namespace ui
