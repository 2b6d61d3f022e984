#pragma once
// Starting the toolkit on the desktop's display, with a plain answer when there is none or it
// could not be drawn on.

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace ui {

// Starts Qt on the preferred platform. When no display can be opened, prints one line naming
// the display it tried and ends the program with status 1, in place of the toolkit's own abort;
// so it does, with what is wrong, for a scale factor or a screen the window cannot be drawn at.
std::unique_ptr<QApplication> startToolkit(int& argumentCount, std::vector<char*>& arguments);

}  // namespace ui
