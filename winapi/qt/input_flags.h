#pragma once
// Qt's mouse buttons and modifiers in the window system's terms, for every part that turns Qt
// input into what the window system's messages say.

#include <Qt>

#include "winapi/types.h"

namespace winapi {

// The MK_ flags of a mouse message: the buttons held, Shift and Ctrl.
WPARAM keyStateFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The WM_ message of a button going down or up.
UINT buttonMessage(Qt::MouseButton button, bool down);

}  // namespace winapi
