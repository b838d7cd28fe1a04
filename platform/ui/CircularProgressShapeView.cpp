/*
 * Shows progress as an arc of a circle, held by one shape layer that is added once and refitted on
 * layout.
 */
#include "platform/ui/CircularProgressShapeView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIBezierPath.h"

#include <numbers>

TULO_REGISTER_CLASS(CircularProgressShapeView)

void CircularProgressShapeView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    _shapeLayer = CAShapeLayer::layer();
    _shapeLayer->setFrame(CGRect { { 0, 0 }, frame.size });
    // The layer must be assigned first, as layoutPath reads its line width.
    _shapeLayer->path = layoutPath();
    layer()->addSublayer(_shapeLayer);
}

void CircularProgressShapeView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (!_shapeLayer)
        return;
    _shapeLayer->setFrame(bounds());
    _shapeLayer->path = layoutPath();
}

Ref<UIBezierPath> CircularProgressShapeView::layoutPath() const
{
    auto size = bounds().size;
    double lineWidth = _shapeLayer ? _shapeLayer->lineWidth : 1;
    // Half the stroke lies outside the path: width 100 and line width 4 give radius 48, so ink
    // ends at 50.
    auto radius = std::max(0.0, size.width / 2 - lineWidth / 2);
    constexpr double pi = std::numbers::pi;
    return UIBezierPath::bezierPathWithArcCenter(
        CGPoint { size.width / 2, size.height / 2 }, radius, -pi / 2, 3 * pi / 2, true);
}

// A progress of 0.25 hides the first quarter, clockwise from the top.
void CircularProgressShapeView::updateProgress(double progress)
{
    if (_shapeLayer)
        _shapeLayer->strokeStart = progress;
}
