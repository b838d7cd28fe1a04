#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Geometry.h"

#include <vector>

// A path of moves, lines and curves, as the platform's mutable path. Nothing is drawn headless: the path keeps
// its elements so that callers read them back, ask which points it fills, and sample it by length (the way a
// key-frame animation along a path travels). Like the platform's, one path is used by one thread at a time.
class CGPath final : public NSObject {
    TULO_OBJECT(CGPath, NSObject)
public:
    enum class ElementType { MoveToPoint, AddLineToPoint, AddQuadCurveToPoint, AddCurveToPoint, CloseSubpath };
    struct Element {
        ElementType type { ElementType::MoveToPoint };
        // One point for a move or a line, control then end for a quadratic curve, two controls then end for a
        // cubic one, none for a close.
        std::vector<CGPoint> points;
    };

    static Ref<CGPath> create();

    void moveToPoint(CGPoint point);
    // A line, curve or close without a current point starts at the origin, as the platform does.
    void addLineToPoint(CGPoint point);
    void addQuadCurveToPoint(CGPoint control, CGPoint end);
    void addCurveToPoint(CGPoint control1, CGPoint control2, CGPoint end);
    void closeSubpath();

    const std::vector<Element>& elements() const { return _elements; }
    bool isEmpty() const { return _elements.empty(); }
    // The smallest rectangle around every point of the path, control points included; the null-sized rectangle at
    // the origin for an empty path.
    CGRect boundingBox() const;
    // The point lies inside under the non-zero (or even-odd) rule; every subpath counts as closed.
    bool containsPoint(CGPoint point, bool evenOdd = false) const;
    // The path as straight runs: each subpath's points in order, curves cut into short chords.
    std::vector<std::vector<CGPoint>> flattened() const;
    // The point a fraction (0 to 1) of the path's length from its start, moves not counted; the start point for
    // a path of no length.
    CGPoint pointAtFraction(double fraction) const;

private:
    CGPoint currentPoint() const;
    // The flattened runs, made once after the last change: a hit test asks for them at every point it tries.
    const std::vector<std::vector<CGPoint>>& runs() const;
    void changed() { _isFlattened = false; }

    std::vector<Element> _elements;
    mutable std::vector<std::vector<CGPoint>> _runs;
    mutable bool _isFlattened { false };
};
