/*
 * Draws a pulsing marker from two layers: a dark disc that fades while it grows, and a white dot
 * that stays still above it. The view has a fixed size, whatever frame it is given.
 * makeCircleFrameZero hides the marker and stops the pulse, and makeCircleFrame brings both back.
 * The application's background and foreground notifications also stop and restart the pulse.
 */
#include "src/discovery/TLFJXCDCircleView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"

#include <limits>

TULO_REGISTER_CLASS(TLFJXCDCircleView)

namespace {

constexpr double centreSide = 6;
constexpr const char* didEnterBackground = "applicationDidEnterBackground";
constexpr const char* willEnterForeground = "applicationWillEnterForeground";

}

TLFJXCDCircleView::~TLFJXCDCircleView() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLFJXCDCircleView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, side, side));
    // The layers must exist before the observers are registered, because the handlers use them.
    createView();
    regNotification();
}

void TLFJXCDCircleView::setFrame(const CGRect& frame)
{
    // Callers can move the view but not resize it, which keeps the corner radii set in createView
    // right for round layers.
    UIView::setFrame(CGRectMake(frame.origin.x, frame.origin.y, side, side));
}

void TLFJXCDCircleView::createView()
{
    layerBack_ = CALayer::layer();
    layerBack_->setFrame(CGRectMake(0, 0, side, side));
    layerBack_->backgroundColor = UIColor::colorWithWhite(0.1, 0.8);
    layerBack_->borderWidth = 1;
    layerBack_->borderColor = UIColor::colorWithWhite(0.1, 0.7);
    layerBack_->cornerRadius = side / 2;
    layerCenter_ = CALayer::layer();
    layerCenter_->setFrame(CGRectMake((side - centreSide) / 2, (side - centreSide) / 2, centreSide, centreSide));
    layerCenter_->backgroundColor = UIColor::whiteColor();
    layerCenter_->cornerRadius = centreSide / 2;
    // Added first, so the disc lies under the white dot.
    layer()->addSublayer(layerBack_);
    layer()->addSublayer(layerCenter_);
    animatedToBackView();
}

// Starts the pulse, or restarts it: adding an animation under a key already in use replaces the
// old one, so repeated calls do not pile up.
void TLFJXCDCircleView::animatedToBackView()
{
    auto fade = CABasicAnimation::animationWithKeyPath("opacity");
    fade->duration = 1;
    fade->autoreverses = true;
    fade->fromValue = Value(1.0);
    fade->toValue = Value(0.0);
    auto grow = CABasicAnimation::animationWithKeyPath("transform.scale");
    grow->duration = 1;
    grow->autoreverses = true;
    grow->fromValue = Value(0.3);
    grow->toValue = Value(1.0);
    auto group = CAAnimationGroup::animation();
    // The group ends after 1 second, which cuts off the reversed halves of its two animations.
    // Each round therefore runs from opacity 1 and scale 0.3 to opacity 0 and scale 1, then jumps
    // back to the start; halfway it is at 0.5 and 0.65.
    group->duration = 1;
    // The largest float makes the repetition practically endless.
    group->repeatCount = std::numeric_limits<float>::max();
    group->animations = { fade, grow };
    layerBack_->addAnimation(group, animationKey);
}

void TLFJXCDCircleView::makeCircleFrame()
{
    auto bounds = this->bounds();
    layerBack_->setFrame(CGRectMake(0, 0, bounds.size.width, bounds.size.height));
    // Centres the dot: in a 20-point square it would run from 7 to 13.
    layerCenter_->setFrame(CGRectMake(
        (bounds.size.width - centreSide) / 2, (bounds.size.height - centreSide) / 2, centreSide, centreSide));
    animatedToBackView();
}

void TLFJXCDCircleView::makeCircleFrameZero()
{
    // Empties the layers but leaves the view itself in place and visible, with its frame
    // unchanged.
    layerBack_->setFrame(CGRectZero);
    layerCenter_->setFrame(CGRectZero);
    layerBack_->removeAnimationForKey(animationKey);
}

void TLFJXCDCircleView::regNotification()
{
    WeakRef<TLFJXCDCircleView> weakSelf = self<TLFJXCDCircleView>();
    auto& centre = NSNotificationCenter::defaultCenter();
    centre.addObserver(self<TLFJXCDCircleView>(), didEnterBackground, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->layerBack_->removeAnimationForKey(animationKey);
    });
    // iOS removes running layer animations when the application goes to the background, so the
    // pulse has to be added again on return.
    centre.addObserver(self<TLFJXCDCircleView>(), willEnterForeground, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->animatedToBackView();
    });
}

// After this the pulse no longer restarts on a return to the foreground. The destructor removes
// the observers as well, so calling this earlier is optional.
void TLFJXCDCircleView::unregNotification() { NSNotificationCenter::defaultCenter().removeObserver(this); }
