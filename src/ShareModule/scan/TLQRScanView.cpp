/*
 * Draws the scanning overlay: a clear square window framed by dimmed bands, a red line sweeping
 * through it, a hint and up to two buttons. initWithFrame lays everything out once from the screen
 * size and stores the window's geometry, which animation later uses to place the line on each
 * timer tick. The owner pairs startTimer with stopTimer as its screen comes and goes.
 */
#include "src/ShareModule/scan/TLQRScanView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLQRScanView)

namespace {

Ref<UIView> band(const CGRect& frame)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(UIColor::blackColor());
    view->setAlpha(0.3);
    return view;
}

// Rotates one shared image to serve all four corners; an angle of 0 leaves the transform alone.
Ref<UIImageView> corner(const CGRect& frame, double angle)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed("zhijiao"));
    if (angle != 0)
        view->setTransform(CGAffineTransformMakeRotation(angle));
    return view;
}

}

// The run loop holds a scheduled timer too, so dropping the reference alone would not stop it.
TLQRScanView::~TLQRScanView()
{
    if (timer)
        timer->invalidate();
}

void TLQRScanView::initWithFrame(
    const CGRect& frame, const TLBTargetAction<UIControl>& inputAction, const TLBTargetAction<UIControl>& cancelAction)
{
    UIView::initWithFrame(frame);
    intAnitionNum_ = 0;
    isUpOrDown_ = false;
    floatRedLineH_ = 1.3;
    initViewsWithAddTarget(inputAction, cancelAction);
    // With no buttons the line stays still until startTimer is called.
    if (inputAction || cancelAction)
        startTimer();
}

void TLQRScanView::initViewsWithAddTarget(
    const TLBTargetAction<UIControl>& inputAction, const TLBTargetAction<UIControl>& cancelAction)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The window is three quarters of the screen width and square. On a 320 by 568 screen it
    // starts at x 40 and y 42.6 and measures 240 each way; the cast drops any fraction of a point.
    _floatScanStartX_ = width * 0.125;
    _floatScanStartY_ = height * 0.75 / 10;
    _scanW = static_cast<long>(width - 2 * _floatScanStartX_);
    intScanH_ = _scanW;
    double sx = _floatScanStartX_;
    double sy = _floatScanStartY_;
    auto w = static_cast<double>(_scanW);
    auto h = static_cast<double>(intScanH_);

    viewOverlay_ = std::make_shared<UIView>();
    viewOverlay_->initWithFrame(bounds());
    viewOverlay_->setBackgroundColor(UIColor::clearColor());
    addSubview(viewOverlay_);
    // The four bands meet at the window's edges without overlapping, because two translucent
    // layers would show as a darker strip.
    viewOverlay_->addSubview(band(CGRectMake(0, 0, width, sy)));
    viewOverlay_->addSubview(band(CGRectMake(0, sy, sx, h)));
    viewOverlay_->addSubview(band(CGRectMake(sx + w, sy, width - (sx + w), h)));
    viewOverlay_->addSubview(band(CGRectMake(0, sy + h, width, height - (sy + h))));

    auto window = std::make_shared<UILabel>();
    window->initWithFrame(CGRectMake(sx, sy, w, h));
    window->setBackgroundColor(UIColor::clearColor());
    window->layer()->borderWidth = 0.5;
    window->layer()->borderColor = UIColor::colorWithWhite(1, 0.8);
    viewOverlay_->addSubview(window);

    constexpr double pi = std::numbers::pi;
    // Each 18-point corner reaches 4 points outside the window: on the far sides, -14 + 18 = 4.
    viewOverlay_->addSubview(corner(CGRectMake(sx - 4, sy - 4, 18, 18), 0));
    viewOverlay_->addSubview(corner(CGRectMake(sx - 4, sy + h - 14, 18, 18), -pi / 2));
    viewOverlay_->addSubview(corner(CGRectMake(sx + w - 14, sy + h - 14, 18, 18), pi));
    viewOverlay_->addSubview(corner(CGRectMake(sx + w - 14, sy - 4, 18, 18), pi / 2));

    labRedLine_ = std::make_shared<UILabel>();
    labRedLine_->initWithFrame(CGRectMake(sx, sy, w, floatRedLineH_));
    labRedLine_->setBackgroundColor(UIColor::redColor());
    viewOverlay_->addSubview(labRedLine_);

    auto hint = std::make_shared<UILabel>();
    hint->initWithFrame(CGRectMake(0, std::floor(sy + h + 20), width, 40));
    hint->setBackgroundColor(UIColor::clearColor());
    hint->setFont(UIFont::systemFontOfSize(14));
    hint->setTextColor(UIColor::whiteColor());
    hint->setTextAlignment(NSTextAlignment::Center);
    hint->numberOfLines = 0;
    hint->setText("将二维码/条形码置于扫描框中，即可自动扫描");
    viewOverlay_->addSubview(hint);

    int count = (inputAction ? 1 : 0) + (cancelAction ? 1 : 0);
    if (count == 0)
        return;
    double margin = std::floor(width / 6);
    // Centres the 34-point buttons between the bottom of the hint and the bottom of the view.
    double top = std::floor((bounds().size.height + std::floor(sy + h + 60) - 34) * 0.5);
    // At width 320 the margin is 53: two buttons get (320 - 106 - 24) / 2 = 95 points each, the
    // second starting at 172, and a single one gets 214.
    double buttonWidth = count == 2 ? std::floor((width - 2 * margin - 24) / 2) : std::floor(width - 2 * margin);
    if (inputAction) {
        viewOverlay_->addSubview(
            TLBButton::getTypeB41WithFrame(CGRectMake(margin, top, buttonWidth, 34), inputAction, "手工输入"));
    }
    if (cancelAction) {
        double x = count == 2 ? margin + buttonWidth + 24 : margin;
        viewOverlay_->addSubview(
            TLBButton::getTypeB41WithFrame(CGRectMake(x, top, buttonWidth, 34), cancelAction, "取消扫描"));
    }
}

void TLQRScanView::startTimer()
{
    // Stopping first keeps a repeated start, such as one after initWithFrame already started the
    // timer, from leaving two timers running.
    stopTimer();
    // The weak reference keeps the repeating timer from holding the view alive; a tick that finds
    // it gone ends the timer.
    WeakRef<TLQRScanView> weakSelf = self<TLQRScanView>();
    timer = NSTimer::scheduledTimerWithTimeInterval(animationInterval, true, [weakSelf](NSTimer& firing) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            firing.invalidate();
            return;
        }
        strongSelf->animation();
    });
}

void TLQRScanView::stopTimer()
{
    if (timer)
        timer->invalidate();
    timer.reset();
}

void TLQRScanView::animation()
{
    double offset = 0;
    if (!isUpOrDown_) {
        ++intAnitionNum_;
        offset = 2.0 * static_cast<double>(intAnitionNum_);
        if (offset >= static_cast<double>(intScanH_)) {
            isUpOrDown_ = true;
            return;
        }
    } else {
        long before = intAnitionNum_--;
        if (before <= 1) {
            isUpOrDown_ = false;
            return;
        }
        offset = 2.0 * static_cast<double>(intAnitionNum_);
    }
    labRedLine_->setFrame(
        CGRectMake(_floatScanStartX_, _floatScanStartY_ + offset, static_cast<double>(_scanW), floatRedLineH_));
}
