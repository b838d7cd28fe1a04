#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <vector>

// A path of closed shapes (rectangles, rounded rectangles, circles and arcs). Nothing is drawn headless; the
// path keeps its shapes so that a test can ask which points it fills under its fill rule.
class UIBezierPath final : public NSObject {
    TULO_OBJECT(UIBezierPath, NSObject)
public:
    enum class ShapeKind { Rect, RoundedRect, Oval, Arc };
    struct Shape {
        ShapeKind kind { ShapeKind::Rect };
        CGRect rect; // For an arc: the square around its circle.
        CGFloat cornerRadius { 0 };
        CGFloat startAngle { 0 }; // Radians, arcs only.
        CGFloat endAngle { 0 };
        bool clockwise { true };

        bool operator==(const Shape&) const = default;
    };

    static Ref<UIBezierPath> bezierPath();
    static Ref<UIBezierPath> bezierPathWithRect(const CGRect& rect);
    // The radius is clamped to half the shorter side.
    static Ref<UIBezierPath> bezierPathWithRoundedRect(const CGRect& rect, CGFloat cornerRadius);
    static Ref<UIBezierPath> bezierPathWithOvalInRect(const CGRect& rect);
    static Ref<UIBezierPath> bezierPathWithArcCenter(
        CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);

    // Adds the other path's shapes after this one's.
    void appendPath(const UIBezierPath& other);
    Ref<UIBezierPath> copy() const;

    // With the even-odd rule a point is filled when an odd number of shapes cover it; otherwise when any does.
    bool usesEvenOddFillRule { false };
    CGFloat lineWidth { 1 };

    bool containsPoint(CGPoint point) const;
    // The smallest rectangle around every shape; the zero rectangle for an empty path.
    CGRect bounds() const;
    bool isEmpty() const { return _shapes.empty() && _outlines.empty(); }
    const std::vector<Shape>& shapes() const { return _shapes; }

    // Straight outlines: a move starts one, lines extend it, a close ends it. They are drawn by fill() and kept
    // apart from the shapes above (containsPoint and bounds read the shapes only).
    void moveToPoint(CGPoint point);
    void addLineToPoint(CGPoint point);
    void closePath();
    const std::vector<std::vector<CGPoint>>& outlines() const { return _outlines; }
    // Records one filled path per outline, in the current fill colour, on the current context (nothing outside a
    // draw pass).
    void fill() const;

private:
    std::vector<Shape> _shapes;
    std::vector<std::vector<CGPoint>> _outlines;
    bool _isOutlineOpen { false };
};
