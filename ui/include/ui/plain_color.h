#pragma once
// Colours as they are shown: what the platform part resolves a colour of the system's palette to.

#include "ui/types.h"

namespace ui {

// The plain colour color is shown in now: a colour of the system's palette as the platform's
// style or theme has it, a plain colour as it is.
TColor plainColor(TColor color);

}  // namespace ui
