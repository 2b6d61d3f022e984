#pragma once
// The frame a window manager puts around a top-level window.

#include <QMargins>

class QWidget;

namespace windowsystem {

// The frame the window manager will put around topLevel, asked for before the window is first
// shown so that it can be placed frame and all. In the screen's device pixels, as the manager
// gives it, whatever the program's scale factor. Empty on a bare X server, on window systems
// where a program cannot place its windows, and when the manager does not answer within a
// second. Creates topLevel's native window if it has none yet.
QMargins expectedFrameMargins(QWidget& topLevel);

}  // namespace windowsystem
