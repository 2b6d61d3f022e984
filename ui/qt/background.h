#pragma once
// How a control's colour reaches the widget that shows it.

#include <QPalette>

class QColor;
class QWidget;

namespace ui {

// Gives surface's palette the colour in role and says whether the widget fills its own background
// with it (false where the toolkit fills it elsewhere, as a list's viewport does, or where the
// parent's background is to show through).
void setPaletteBackground(QWidget& surface, QPalette::ColorRole role, const QColor& colour, bool filled);

}  // namespace ui
