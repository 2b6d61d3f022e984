#include "ui/qt/window.h"

#include <QPalette>

#include "background.h"
#include "ui/qt/conversions.h"

namespace ui {

void setWidgetCursor(QWidget& widget, TCursor cursor)
{
    if (const std::optional<Qt::CursorShape> shape = qtCursorShape(cursor))
        widget.setCursor(*shape);
    else
        widget.unsetCursor();
}

void setWidgetBackground(QWidget& widget, TColor color)
{
    setPaletteBackground(widget, QPalette::Window, qtColor(color), true);
}

void setWidgetFont(QWidget& widget, const TFont* own, TColor textColor)
{
    // A font of the control's own is set on its widget; a parent's font reaches it through Qt.
    widget.setFont(own == nullptr ? QFont() : qtFont(*own));
    QPalette palette = widget.palette();
    const QColor text = qtColor(textColor);
    bool shown = true;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        shown = shown && palette.color(role) == text;
        palette.setColor(role, text);
    }
    // A control taking its parent's font that already shows its text colour (Qt passes the
    // parent's palette down) needs no palette of its own: setting one would only send a change
    // through it and its children. One with a font of its own always sets it, to keep its colour
    // when the parent's changes.
    if (own != nullptr || !shown)
        widget.setPalette(palette);
}

}  // namespace ui
