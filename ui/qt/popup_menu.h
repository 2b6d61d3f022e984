#pragma once
// A popup menu of text entries, shown over a window until the user chooses one or closes it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>

class QWidget;

namespace ui {

// Shows entries (written as menus write them, an ampersand marking the next letter as the entry's
// key) in a menu whose top-left corner is at at in over's coordinates, with the active
// entry highlighted (and told to assistive technology as the focus), and returns the index of the
// chosen entry, or nothing when the menu closed without a choice.
std::optional<std::size_t> popUpMenu(QWidget& over, const std::vector<std::string>& entries, std::size_t active, QPoint at);

}  // namespace ui
