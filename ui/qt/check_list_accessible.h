#pragma once
// A check-list box as assistive technology sees it: a list of check boxes, each named by its
// item's text, saying whether it is checked; told of the item that has the focus and of each
// check or uncheck. (Qt's own list items cannot say that they are checkable to the desktop's
// accessibility bus, so a screen reader would never say "not checked".)

class QListWidget;

namespace ui {

// From now on assistive technology sees list as a check list and hears of its changes.
void describeAsCheckList(QListWidget& list);

}  // namespace ui
