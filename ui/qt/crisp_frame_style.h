#pragma once
// The controls' frames, whole and crisp at any scale factor.

#include <QProxyStyle>

namespace ui {

// Fills the band of the given width just inside outer, its top and left sides in one colour and
// its bottom and right sides in the other.
void fillBand(QPainter& painter, const QRect& outer, int width, const QColor& topLeft, const QColor& bottomRight);

// Draws the frames of the panel, scroll box and list controls as filled bands that cover the
// frame's whole width, in the style's colours. The style's own thin lines land between device
// pixels at fractional scales (1.25, 1.5), where they vanish or leave a gap beside the control's
// inner part; filled rectangles are cut into device pixels exactly as the inner part is, so the
// two always meet.
class CrispFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace ui
