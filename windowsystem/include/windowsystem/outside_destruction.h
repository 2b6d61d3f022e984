#pragma once
// A top-level window that another program destroys.

#include <functional>

class QWidget;

namespace windowsystem {

// Calls destroyed once the window system reports that topLevel's native window was destroyed by
// someone other than the toolkit (another X client, as "xdotool windowclose" does). Nothing is
// reported on window systems where no other program can do that. The watch ends with topLevel.
void watchOutsideDestruction(QWidget& topLevel, std::function<void()> destroyed);

}  // namespace windowsystem
