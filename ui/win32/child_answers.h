#pragma once
// What a window of a platform class asks its parent: its colours and the drawing of its items,
// which are the child's own object's to give.

#include <optional>

#include "ui/win32/windows_api.h"

namespace ui {

// The answer to such a question; nothing for other messages, and for children not of ours.
std::optional<LRESULT> answerChild(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ui
