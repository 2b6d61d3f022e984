/*
 * Changes one role in a copy of the widget's palette and hands the copy back, keeping the other
 * roles.
 */
#include "background.h"

#include <QWidget>

namespace ui {

void setPaletteBackground(QWidget& surface, QPalette::ColorRole role, const QColor& colour, bool filled)
{
    QPalette palette = surface.palette();
    palette.setColor(role, colour);
    surface.setPalette(palette);
    surface.setAutoFillBackground(filled);
}

}  // namespace ui
