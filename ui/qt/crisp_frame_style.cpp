/*
 * Replaces the style's drawing of two frame shapes, StyledPanel and Panel, with solid bands from
 * fillBand, and hands other elements and shapes to the base style. The band's width is the
 * widget's own frameWidth, so it fills just the space the frame reserves around the contents.
 */
#include "crisp_frame_style.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace ui {

void fillBand(QPainter& painter, const QRect& outer, int width, const QColor& topLeft, const QColor& bottomRight)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), topLeft);
    // The sides start below the top strip. For a 10 by 10 outer at 0,0 and width 2, the top covers
    // rows 0 to 1, the left columns 0 to 1 and the right columns 8 to 9, both in rows 2 to 9. The
    // top right and bottom left corners thus take the topLeft colour.
    painter.fillRect(QRect(outer.left(), inner.top(), width, outer.height() - width), topLeft);
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 to step out of inner.
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, outer.height() - width), bottomRight);
    painter.fillRect(QRect(inner.left(), inner.bottom() + 1, inner.width() + width, width), bottomRight);
}

namespace {

// The outline colour the toolkit's Fusion style, its default on Linux, gives a styled panel on
// this palette.
QColor styledPanelOutline(const QPalette& palette)
{
    // Both steps scale the brightness: 210 falls to about 150, then rises to about 162.
    return palette.window().color().darker(140).lighter(108);
}

}  // namespace

void CrispFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* frameOption = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const auto* frame = qobject_cast<const QFrame*>(widget);
    // Either cast gives null for another kind of option or widget, so the code below may use both
    // pointers.
    if (element != CE_ShapedFrame || frameOption == nullptr || frame == nullptr || frame->frameWidth() <= 0)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const QPalette& palette = option->palette;
    const bool sunken = option->state.testFlag(State_Sunken);
    switch (frameOption->frameShape) {
    case QFrame::StyledPanel:
        fillBand(*painter, option->rect, frame->frameWidth(), styledPanelOutline(palette), styledPanelOutline(palette));
        return;
    case QFrame::Panel:
        // Light falls from the top left: a raised panel is light there and dark opposite, and a
        // sunken one swaps the two.
        fillBand(*painter, option->rect, frame->frameWidth(), sunken ? palette.dark().color() : palette.light().color(),
                 sunken ? palette.light().color() : palette.dark().color());
        return;
    default:
        return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

}  // namespace ui
