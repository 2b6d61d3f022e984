#pragma once
// A popup menu of text entries, shown over a window until the user chooses one or closes it.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QPoint>

class QWidget;

namespace ui {

// Shows entries (written as menus write them, an ampersand marking the next letter as the entry's
// key) in a menu whose top-left corner is at at in over's coordinates, with the active entry
// highlighted (and told to assistive technology as the focus). The entry chosen closes the menu
// and runs chosen with its index; returns when the menu, and chosen, are over.
void popUpMenu(QWidget& over, const std::vector<std::string>& entries, std::size_t active, QPoint at,
               const std::function<void(std::size_t)>& chosen);

}  // namespace ui
