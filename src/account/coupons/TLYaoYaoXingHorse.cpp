/*
 * Rocks the horse picture with keyframe animations on its layer. startRotation sets up one
 * repeating timer that adds a gentle wiggle whenever it fires; addFastAnimation holds that timer
 * back and plays a stronger wiggle instead. Both wiggles go through addWiggle and differ in their
 * tables, length, fill mode and key. The timer stays paused after the strong wiggle, so the caller
 * has to resume it with pauseHorseTimer(false) or startRotation.
 */
#include "src/account/coupons/TLYaoYaoXingHorse.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <numbers>

TULO_REGISTER_CLASS(TLYaoYaoXingHorse)

namespace {

// A paused timer gets this fire date instead of being invalidated, because an invalidated timer
// cannot be started again.
constexpr double horseDistantFuture = 64092211200.0;
constexpr double horsePi = std::numbers::pi;

// Radians from the resting position, not from the entry before: pi / 120 is a lean of 1.5 degrees.
// The first and last entries are 0, so the horse leaves its rest and returns to it without a jump.
constexpr double normalWiggleAngles[11] = { 0, -horsePi / 120, horsePi / 120, -horsePi / 120, horsePi / 120,
    -horsePi / 140, horsePi / 160, -horsePi / 180, horsePi / 180, -horsePi / 200, 0 };
// One fraction of the whole duration per angle, rising from 0 to 1. Over 3.14 seconds, 0.0556 puts
// the first lean at about 0.17 seconds.
constexpr double normalWiggleTimes[11] = { 0, 0.0556, 0.1668, 0.278, 0.3892, 0.5004, 0.6116, 0.7228, 0.834, 0.9452, 1 };
constexpr double fastWiggleAngles[11] = { 0, -horsePi / 18, horsePi / 18, -horsePi / 18, horsePi / 18, -horsePi / 27,
    horsePi / 40, -horsePi / 60, horsePi / 90, -horsePi / 135, 0 };
constexpr double fastWiggleTimes[11] = { 0, 0.0526, 0.1578, 0.263, 0.3682, 0.4734, 0.5786, 0.6838, 0.789, 0.8942, 1 };

// A transform as the sixteen entries of its matrix, row by row.
Json horseTransformValue(const CATransform3D& transform)
{
    return Json::array({ transform.m11, transform.m12, transform.m13, transform.m14, transform.m21, transform.m22,
        transform.m23, transform.m24, transform.m31, transform.m32, transform.m33, transform.m34, transform.m41,
        transform.m42, transform.m43, transform.m44 });
}

}

TLYaoYaoXingHorse::~TLYaoYaoXingHorse()
{
    if (_idleTimer)
        _idleTimer->invalidate();
}

void TLYaoYaoXingHorse::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    userInteractionEnabled = true;
    setImage(UIImage::imageNamed("yyx_bighorse"));
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(bounds());
    button->exclusiveTouch = true;
    button->accessibilityLabel = "摇摇星";
    button->addTarget(self<TLYaoYaoXingHorse>(), &TLYaoYaoXingHorse::tapHorse, UIControlEvents::TouchUpInside);
    addSubview(button);
}

void TLYaoYaoXingHorse::tapHorse(UIControl&)
{
    // The callback may drop the last reference to the horse, so it is held until the call returns.
    auto protectedSelf = self<TLYaoYaoXingHorse>();
    if (touchHorse)
        touchHorse();
}

void TLYaoYaoXingHorse::startRotation()
{
    // A second start only resumes the existing timer, so there is never more than one adding
    // wiggles.
    if (_idleTimer) {
        pauseHorseTimer(false);
        return;
    }
    WeakRef<TLYaoYaoXingHorse> weakSelf = self<TLYaoYaoXingHorse>();
    _idleTimer = NSTimer::timerWithTimeInterval(idleIntervalSeconds, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->addNormalAnimation();
    });
    horseTimer = _idleTimer;
    NSRunLoop::mainRunLoop().addTimer(_idleTimer, RunLoopMode::Common);
    // Brings the first wiggle forward to 4.86 seconds from now; the later ones follow at the 8
    // second interval.
    _idleTimer->setFireDate(Clock::now() + idleResumeSeconds);
}

void TLYaoYaoXingHorse::pauseHorseTimer(bool isPaused)
{
    if (!_idleTimer)
        return;
    _idleTimer->setFireDate(isPaused ? horseDistantFuture : Clock::now() + idleResumeSeconds);
}

void TLYaoYaoXingHorse::addWiggle(
    const char* key, const double (&angles)[11], const double (&keyTimes)[11], double seconds, const char* fillMode)
{
    // The horse rocks on its feet: the anchor moves to the bottom centre, the frame stays.
    auto frame = this->frame();
    layer()->anchorPoint = CGPointMake(0.5, 1);
    setFrame(frame);
    auto wiggle = CAKeyframeAnimation::animationWithKeyPath("transform");
    auto current = layer()->transform;
    for (size_t index = 0; index < 11; ++index) {
        wiggle->values.push_back(Value(horseTransformValue(CATransform3DRotate(current, angles[index], 0, 0, 1))));
        wiggle->keyTimes.push_back(keyTimes[index]);
    }
    // Eleven keyframes have ten gaps, and each gap takes one timing function: this one and the
    // nine from the loop.
    wiggle->timingFunctions.push_back(kCAMediaTimingFunctionEaseOut);
    for (size_t index = 1; index < 10; ++index)
        wiggle->timingFunctions.push_back(kCAMediaTimingFunctionEaseInEaseOut);
    wiggle->duration = seconds;
    wiggle->repeatCount = 1;
    wiggle->fillMode = fillMode;
    wiggle->removedOnCompletion = true;
    layer()->addAnimation(wiggle, key);
}

void TLYaoYaoXingHorse::addNormalAnimation()
{
    addWiggle(normalWiggleKey, normalWiggleAngles, normalWiggleTimes, 3.14, kCAFillModeForwards);
}

void TLYaoYaoXingHorse::addFastAnimation()
{
    // Without the pause an idle wiggle could start in the middle of the strong one, as both
    // animate the same transform.
    pauseHorseTimer(true);
    removeAnimation();
    addWiggle(fastWiggleKey, fastWiggleAngles, fastWiggleTimes, 2.57, kCAFillModeRemoved);
}

void TLYaoYaoXingHorse::removeAnimation()
{
    layer()->removeAnimationForKey(normalWiggleKey);
    layer()->removeAnimationForKey(fastWiggleKey);
}
