#pragma once

#include "platform/ui/CALayer.h"

#include <string>
#include <vector>

class UIBezierPath;

inline constexpr const char* kCAFillRuleNonZero = "non-zero";
inline constexpr const char* kCAFillRuleEvenOdd = "even-odd";

// A layer that draws a path: filled under its fill rule and stroked between strokeStart and strokeEnd (fractions
// of the path's length). Keyed animations of "path", "strokeStart" and "strokeEnd" are the layer's records on
// the clock (CALayer::addAnimation); like every layer animation they change no model value.
class CAShapeLayer final : public CALayer {
    TULO_OBJECT(CAShapeLayer, CALayer)
public:
    static Ref<CAShapeLayer> layer();

    Ref<UIBezierPath> path;
    Ref<UIColor> fillColor; // Opaque black on the platform when not set: read through effectiveFillColor().
    Ref<UIColor> strokeColor; // No stroke when not set.
    double lineWidth { 1 };
    double strokeStart { 0 };
    double strokeEnd { 1 };
    std::string fillRule { kCAFillRuleNonZero };
    std::string lineCap { "butt" };
    // Lengths in points of the stroke's painted and unpainted segments, alternating from the first painted one;
    // empty strokes a solid line.
    std::vector<double> lineDashPattern;

    Ref<UIColor> effectiveFillColor() const;
    // Whether the point is filled: inside the path under the layer's fill rule, with a fill colour that is
    // not clear.
    bool fillsPoint(CGPoint point) const;
};
