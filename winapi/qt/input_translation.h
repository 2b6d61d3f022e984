#pragma once
// Qt input events as window-system messages.

#include <optional>

#include "winapi/types.h"

class QEvent;
class QWindow;

namespace winapi {

// True for every kind of event that is user input to a window (also the ones with no message
// of their own, such as Qt's extra double-click event), so that a modal loop can hold them back.
bool isUserInput(const QEvent& event);

// The message that an input event arriving at a top-level window stands for, or nothing.
std::optional<MSG> translateInput(const QWindow& window, const QEvent& event);

bool isMouseMessage(UINT message);

}  // namespace winapi
