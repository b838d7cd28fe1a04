/*
 * Paints a progress value in two colours, as a bar or as a ring. The factories fill in the fields,
 * and drawRect then chooses the shape from isCircle on each draw, laying the track down first and
 * the progress over it. The setters for the progress and its colour store the value and ask for a
 * redraw. The bar is painted as plain rectangles; its rounded ends come from the layer clipping
 * that layoutSubviews sets up.
 */
#include "src/ui/controls/TLProgressView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"

#include <numbers>

TULO_REGISTER_CLASS(TLProgressView)

TLProgressView::TLProgressView()
    : trackTintColor(ControlStyle::rgbColor(230, 230, 230))
    , _progressTintColor(ControlStyle::rgbColor(132, 191, 233))
{
}

Ref<TLProgressView> TLProgressView::getProgressViewWithFrame(const CGRect& frame, double radius, double borderWidth,
    const Ref<UIColor>& borderColor, const Ref<UIColor>& tintColor, const Ref<UIColor>& trackTintColor)
{
    auto view = std::make_shared<TLProgressView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(UIColor::clearColor());
    // This radius lasts until the next layout, when layoutSubviews puts half the height in its
    // place.
    if (radius != 0) {
        view->layer()->cornerRadius = radius;
        view->setClipsToBounds(true);
    }
    if (borderWidth != 0)
        view->layer()->borderWidth = borderWidth;
    if (borderColor)
        view->layer()->borderColor = borderColor;
    if (tintColor)
        view->_progressTintColor = tintColor;
    if (trackTintColor)
        view->trackTintColor = trackTintColor;
    return view;
}

Ref<TLProgressView> TLProgressView::getProgressVWithFrame(const CGRect& frame)
{
    return getProgressViewWithFrame(frame, frame.size.height / 2, 0, nullptr, nullptr, nullptr);
}

Ref<TLProgressView> TLProgressView::getCircleProgressVWithFrame(const CGRect& frame)
{
    auto view = getProgressViewWithFrame(frame, frame.size.height / 2, 0, nullptr, ControlStyle::rgbColor(255, 94, 94),
        ControlStyle::rgbColor(238, 238, 238));
    view->isCircle = true;
    return view;
}

void TLProgressView::setCurrentProgress(double progress)
{
    _currentProgress = progress;
    setNeedsDisplay();
}

void TLProgressView::setTintColor(const Ref<UIColor>& color)
{
    _progressTintColor = color;
    setNeedsDisplay();
}

void TLProgressView::drawRect(const CGRect& rect)
{
    auto context = UIGraphicsGetCurrentContext();
    if (isCircle) {
        constexpr double pi = std::numbers::pi;
        auto size = bounds().size;
        // Taking 10 off the width leaves room for the stroke, which reaches 2 points past the
        // radius: a width of 60 gives radius 25 and an outer edge at 27 of 30.
        double radius = (size.width - 10) / 2;
        CGContextSetLineWidth(context, 4);
        CGContextSetStrokeColorWithColor(context, trackTintColor);
        CGContextAddArc(context, size.width / 2, size.height / 2, radius, 0, 2 * pi, 0);
        CGContextStrokePath(context);
        // From twelve o'clock, clockwise; 100 closes the ring.
        CGContextSetStrokeColorWithColor(context, _progressTintColor);
        // One unit of progress is 0.02 pi, a hundredth of a turn: at 25 the arc ends at -pi/2 +
        // pi/2 = 0, three o'clock.
        CGContextAddArc(
            context, size.width / 2, size.height / 2, radius, -pi / 2, -pi / 2 + _currentProgress * 0.02 * pi, 0);
        CGContextStrokePath(context);
        return;
    }
    CGContextSetFillColorWithColor(context, trackTintColor);
    CGContextFillRect(context, rect);
    CGContextSetFillColorWithColor(context, _progressTintColor);
    // A zero maxValue gives an empty bar instead of a division by zero. Progress 30 of 100 in a
    // rect 200 wide fills 60.
    double width = maxValue != 0 ? rect.size.width * _currentProgress / maxValue : 0;
    CGContextFillRect(context, CGRectMake(rect.origin.x, rect.origin.y, width, rect.size.height));
}

void TLProgressView::layoutSubviews()
{
    UIView::layoutSubviews();
    setClipsToBounds(true);
    // Taken from the bounds each time, so the ends stay half circles when the height changes.
    layer()->cornerRadius = bounds().size.height / 2;
}
