#pragma once
// The class library's colours, pointers and fonts in Qt's terms.

#include <optional>

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPalette>

#include "ui/font.h"
#include "ui/types.h"

namespace ui {

// A system colour resolves through the application's palette.
QColor qtColor(TColor color);
// Null where the cursor is the default one (the widget shows its parent's pointer).
std::optional<Qt::CursorShape> qtCursorShape(TCursor cursor);
// The named family maps to the installed fonts of the same metrics, with fallbacks.
QFont qtFont(const TFont& font);

}  // namespace ui
