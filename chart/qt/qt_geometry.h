/*
 * Converts points, rectangles and lines by overload; left, top, width and height carry over
 * unchanged.
 */
#pragma once
// The chart's plain geometry in Qt's terms.

#include <QLineF>
#include <QRect>
#include <QRectF>

#include "chart/geometry.h"

namespace chart {

inline QPointF toQt(PointF point)
{
    return {point.x, point.y};
}

inline QRectF toQt(const RectF& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline QLineF toQt(const LineF& line)
{
    return {toQt(line.p1), toQt(line.p2)};
}

// QRect counts whole pixels, so its right() is left + width - 1.
inline QRect toQt(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace chart
