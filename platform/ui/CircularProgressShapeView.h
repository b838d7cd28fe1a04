#pragma once

#include "platform/ui/UIView.h"

class CAShapeLayer;
class UIBezierPath;

// A view that shows progress on a full circle drawn by a shape layer: the circle starts at the top and runs
// clockwise, with radius (width / 2 - line width / 2); the visible stroke covers the circle from the progress
// to its end. Main thread.
class CircularProgressShapeView : public UIView {
    TULO_OBJECT(CircularProgressShapeView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;

    const Ref<CAShapeLayer>& shapeLayer() const { return _shapeLayer; }
    // The full circle for the current bounds and line width.
    Ref<UIBezierPath> layoutPath() const;
    // Sets the stroke start to the value, without implicit animation.
    void updateProgress(double progress);

    bool isCounterClockwise { false };

private:
    Ref<CAShapeLayer> _shapeLayer;
};
