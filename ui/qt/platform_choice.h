#pragma once
// Which of the desktop's window systems the toolkit starts on.

#include <string>

namespace ui {

// The toolkit's platform list for this session ("xcb", "xcb;wayland", "wayland"), or empty when
// the user has chosen one in QT_QPA_PLATFORM or no display is set at all. X11 comes first
// whenever it is offered: only there can the form place its window and keep its title bar's
// buttons as described.
std::string preferredPlatforms();

// One line for a user whose session offers no display the toolkit could open: which display was
// tried and what to do about it.
std::string noDisplayMessage(const std::string& program);

}  // namespace ui
