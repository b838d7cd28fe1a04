/*
 * Builds paths from shapes and answers, from those shapes alone, whether a path fills a point and
 * how far it reaches. Each factory with a geometry starts from an empty path and adds one shape;
 * containsPoint counts the shapes covering the point, then applies the fill rule. Outlines are
 * only carried along here, by appendPath and copy.
 */
#include "platform/ui/UIBezierPath.h"

#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace {

bool bezierShapeContains(const UIBezierPath::Shape& shape, CGPoint point)
{
    const auto& rect = shape.rect;
    if (!CGRectContainsPoint(rect, point))
        return false;
    switch (shape.kind) {
    case UIBezierPath::ShapeKind::Rect:
        return true;
    case UIBezierPath::ShapeKind::RoundedRect: {
        auto radius = std::min({ shape.cornerRadius, rect.size.width / 2, rect.size.height / 2 });
        if (radius <= 0)
            return true;
        // Outside the corner squares the rectangle decides; inside one, the corner's circle does.
        auto nearestX = std::clamp(point.x, rect.origin.x + radius, rect.origin.x + rect.size.width - radius);
        auto nearestY = std::clamp(point.y, rect.origin.y + radius, rect.origin.y + rect.size.height - radius);
        // The distance is taken from the nearest point of the rectangle shrunk by the radius. In a
        // 100 by 40 rectangle at the origin with radius 10, (2, 2) is nearest to (10, 10): 64 + 64
        // exceeds 100, so it is outside. (50, 2) gives 0 + 64, inside.
        auto dx = point.x - nearestX;
        auto dy = point.y - nearestY;
        return dx * dx + dy * dy <= radius * radius;
    }
    case UIBezierPath::ShapeKind::Oval:
    case UIBezierPath::ShapeKind::Arc: {
        auto a = rect.size.width / 2;
        auto b = rect.size.height / 2;
        // The divisions below need both half-axes to be non-zero.
        if (a <= 0 || b <= 0)
            return false;
        auto dx = (point.x - (rect.origin.x + a)) / a;
        auto dy = (point.y - (rect.origin.y + b)) / b;
        return dx * dx + dy * dy <= 1;
    }
    }
    return false;
}

}

TULO_REGISTER_CLASS(UIBezierPath)

Ref<UIBezierPath> UIBezierPath::bezierPath() { return std::make_shared<UIBezierPath>(); }

Ref<UIBezierPath> UIBezierPath::bezierPathWithRect(const CGRect& rect)
{
    auto path = bezierPath();
    path->_shapes.push_back(Shape { .kind = ShapeKind::Rect, .rect = rect });
    return path;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(const CGRect& rect, CGFloat cornerRadius)
{
    auto path = bezierPath();
    // On a 100 by 40 rectangle a radius of 30 becomes 20, and a negative one becomes 0.
    auto radius = std::clamp(cornerRadius, CGFloat(0), std::min(rect.size.width, rect.size.height) / 2);
    path->_shapes.push_back(Shape { .kind = ShapeKind::RoundedRect, .rect = rect, .cornerRadius = radius });
    return path;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithOvalInRect(const CGRect& rect)
{
    auto path = bezierPath();
    path->_shapes.push_back(Shape { .kind = ShapeKind::Oval, .rect = rect });
    return path;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithArcCenter(
    CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise)
{
    auto path = bezierPath();
    path->_shapes.push_back(Shape { .kind = ShapeKind::Arc,
        .rect = CGRect { { center.x - radius, center.y - radius }, { 2 * radius, 2 * radius } },
        .startAngle = startAngle,
        .endAngle = endAngle,
        .clockwise = clockwise });
    return path;
}

void UIBezierPath::appendPath(const UIBezierPath& other)
{
    // Copied first so that a path can be appended to itself: a vector's insert must not be given a
    // range of that same vector.
    auto shapes = other._shapes;
    _shapes.insert(_shapes.end(), shapes.begin(), shapes.end());
    auto outlines = other._outlines;
    _outlines.insert(_outlines.end(), outlines.begin(), outlines.end());
    // A line added next without a move starts an outline of its own instead of extending the last
    // one appended.
    _isOutlineOpen = false;
}

Ref<UIBezierPath> UIBezierPath::copy() const
{
    auto path = bezierPath();
    path->_shapes = _shapes;
    path->_outlines = _outlines;
    // Lets a copy taken in the middle of an outline go on extending its own last outline.
    path->_isOutlineOpen = _isOutlineOpen;
    path->usesEvenOddFillRule = usesEvenOddFillRule;
    path->lineWidth = lineWidth;
    return path;
}

bool UIBezierPath::containsPoint(CGPoint point) const
{
    auto covering = std::count_if(
        _shapes.begin(), _shapes.end(), [&](const Shape& shape) { return bezierShapeContains(shape, point); });
    return usesEvenOddFillRule ? covering % 2 == 1 : covering > 0;
}

CGRect UIBezierPath::bounds() const
{
    if (_shapes.empty())
        return {};
    // Starts from the first shape, not from zero, so that a path away from the origin is not
    // stretched to reach it.
    auto minX = _shapes[0].rect.origin.x;
    auto minY = _shapes[0].rect.origin.y;
    auto maxX = minX + _shapes[0].rect.size.width;
    auto maxY = minY + _shapes[0].rect.size.height;
    for (auto& shape : _shapes) {
        minX = std::min(minX, shape.rect.origin.x);
        minY = std::min(minY, shape.rect.origin.y);
        maxX = std::max(maxX, shape.rect.origin.x + shape.rect.size.width);
        maxY = std::max(maxY, shape.rect.origin.y + shape.rect.size.height);
    }
    return CGRect { { minX, minY }, { maxX - minX, maxY - minY } };
}
