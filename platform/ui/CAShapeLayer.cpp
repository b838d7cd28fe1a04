/*
 * Supplies black for an unset fill colour and tests points against the filled path.
 */
#include "platform/ui/CAShapeLayer.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(CAShapeLayer)

Ref<CAShapeLayer> CAShapeLayer::layer() { return std::make_shared<CAShapeLayer>(); }

Ref<UIColor> CAShapeLayer::effectiveFillColor() const { return fillColor ? fillColor : UIColor::blackColor(); }

bool CAShapeLayer::fillsPoint(CGPoint point) const
{
    if (!path || effectiveFillColor()->alpha() <= 0)
        return false;
    // The layer's rule goes onto a copy, so the shared path keeps its own.
    auto copy = path->copy();
    copy->usesEvenOddFillRule = fillRule == kCAFillRuleEvenOdd;
    return copy->containsPoint(point);
}
