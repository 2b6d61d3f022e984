#pragma once
// The plain geometry a chart is laid out in: pixels as doubles, and whole pixels for bars.

#include <algorithm>
#include <cmath>

namespace chart {

struct PointF {
    double x = 0.0;
    double y = 0.0;

    friend PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
    friend bool operator==(PointF, PointF) = default;
};

struct SizeF {
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(SizeF, SizeF) = default;
};

// An area from its top-left corner; right and bottom are left + width and top + height.
struct RectF {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    static RectF fromCorners(PointF topLeft, PointF bottomRight)
    {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    static RectF at(PointF topLeft, SizeF size) { return {topLeft.x, topLeft.y, size.width, size.height}; }

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    PointF topLeft() const { return {left, top}; }
    PointF center() const { return {left + width / 2, top + height / 2}; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    bool contains(PointF point) const
    {
        return point.x >= left && point.x <= right() && point.y >= top && point.y <= bottom();
    }
    // The smallest area holding both; an empty area adds nothing.
    RectF united(const RectF& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return fromCorners({std::min(left, other.left), std::min(top, other.top)},
                           {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    friend bool operator==(const RectF&, const RectF&) = default;
};

struct LineF {
    PointF p1;
    PointF p2;

    double length() const { return std::hypot(p2.x - p1.x, p2.y - p1.y); }
    friend bool operator==(const LineF&, const LineF&) = default;
};

// Far beyond any screen, yet within the 2^27 that GDI's coordinates reach, and small enough that
// the size of a rectangle between two such coordinates fits an int.
constexpr double farthestCoordinate = 1 << 27;

// A coordinate held within farthestCoordinate, so that it converts to an int; one that is not
// finite goes to 0.
inline double heldCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -farthestCoordinate, farthestCoordinate) : 0.0;
}

// Whole pixels: the pixels from left to left + width - 1 and from top to top + height - 1.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(Size, Size) = default;
};

}  // namespace chart
