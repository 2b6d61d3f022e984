#pragma once

#include <functional>

#include "ui/object.h"
#include "ui/types.h"

namespace ui {

using TNotifyEvent = std::function<void(TObject* Sender)>;
// X and Y are in the control's client coordinates.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

}  // namespace ui
