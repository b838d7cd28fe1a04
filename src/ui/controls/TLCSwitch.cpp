/*
 * Shows a switch as an "on" picture, an "off" picture above it and a thumb on top. setIsOn puts
 * the three into a state at once, while taps and releases of a drag go through
 * animateWithDuration, which moves them gradually. On the animated path the stored state changes
 * only in the completion, just before ValueChanged, so until then isOn gives the old value.
 * thumbFrameFor supplies the thumb's position for both states and widths.
 */
#include "src/ui/controls/TLCSwitch.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLCSwitch)

namespace {

constexpr double switchWidth = 49;
constexpr double switchHeight = 33;
constexpr double thumbWidth = 29;
// The thumb widens by this much towards the middle while it is dragged.
constexpr double thumbStretch = 5;

Ref<UIImage> mainBundlePicture(const std::string& name)
{
    return UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource(name, "png"));
}

Ref<UIImageView> pictureView(const Ref<UIImage>& image, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(image);
    return view;
}

}

void TLCSwitch::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    // While a touch is on the switch, other views in the same window get none.
    exclusiveTouch = true;

    imgvOnBackground = pictureView(mainBundlePicture("switch_on"), CGRectMake(0, 0, switchWidth, switchHeight));
    imgvOffBackground = pictureView(mainBundlePicture("switch_off"), CGRectMake(0, 0, switchWidth, switchHeight));
    auto thumb = mainBundlePicture("switch_thumb");
    // The left cap of 14 keeps the rounded ends intact: only the column after it stretches, so the
    // thumb can grow from 29 to 34 points without distortion.
    imgvThumb = pictureView(
        thumb ? thumb->stretchableImageWithLeftCapWidth(14, 0) : nullptr, CGRectMake(0, 0, thumbWidth, switchHeight));
    // Added from back to front. The off picture covers the on picture until it is scaled away, and
    // the thumb stays above both.
    addSubview(imgvOnBackground);
    addSubview(imgvOffBackground);
    addSubview(imgvThumb);
    // Image views ignore touches by default, and the thumb carries its own tap and pan
    // recognizers.
    imgvThumb->userInteractionEnabled = true;

    auto owner = self<TLCSwitch>();
    WeakRef<UIGestureRecognizerDelegate> weakDelegate = owner;
    auto thumbTap = std::make_shared<UITapGestureRecognizer>();
    thumbTap->initWithTarget(owner, &TLCSwitch::handleTap);
    thumbTap->delegate = weakDelegate;
    imgvThumb->addGestureRecognizer(thumbTap);
    auto switchTap = std::make_shared<UITapGestureRecognizer>();
    switchTap->initWithTarget(owner, &TLCSwitch::handleTap);
    switchTap->delegate = weakDelegate;
    addGestureRecognizer(switchTap);
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->initWithTarget(owner, &TLCSwitch::handlePan);
    pan->delegate = weakDelegate;
    imgvThumb->addGestureRecognizer(pan);

    // Must follow the creation of the pictures, since setIsOn uses all three.
    setIsOn(false);
}

void TLCSwitch::setFrame(const CGRect& frame)
{
    UIControl::setFrame(CGRectMake(frame.origin.x, frame.origin.y, switchWidth, switchHeight));
}

CGRect TLCSwitch::thumbFrameFor(bool on, double width) const
{
    // The on position is measured from the right edge: 49 − 29 = 20 at normal width and 49 − 34 =
    // 15 when stretched. The edge facing outwards stays put, and the thumb widens towards the
    // middle.
    double x = on ? imgvOnBackground->frame().size.width - width : 0;
    return CGRectMake(x, 0, width, switchHeight);
}

void TLCSwitch::setIsOn(bool on)
{
    _isOn = on;
    imgvOnBackground->setAlpha(on ? 1 : 0);
    imgvOffBackground->setTransform(on ? CGAffineTransformMakeScale(0, 0) : CGAffineTransformIdentity);
    if (on) {
        imgvThumb->setFrame(thumbFrameFor(true, thumbWidth));
        return;
    }
    auto thumb = imgvThumb->frame();
    thumb.origin.x = 0;
    imgvThumb->setFrame(thumb);
}

// Runs two animations. The first, delayed, fades the on picture, moves the thumb and carries the
// completion; the second scales the off picture at once. With the standard duration the event
// therefore comes after 0.075 + 0.3 = 0.375 seconds. The blocks hold the switch weakly, so a
// pending animation does not keep it alive.
void TLCSwitch::animateWithDuration(double duration, bool switchState)
{
    WeakRef<TLCSwitch> weakSelf = self<TLCSwitch>();
    UIView::animateWithDuration(
        duration, thumbDelay, UIViewAnimationOptionCurveEaseOut,
        [weakSelf, switchState] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->imgvOnBackground->setAlpha(switchState ? 1 : 0);
            strongSelf->imgvThumb->setFrame(strongSelf->thumbFrameFor(switchState, thumbWidth));
        },
        [weakSelf, switchState](bool finished) {
            auto strongSelf = weakSelf.lock();
            // An interrupted animation leaves the stored state untouched, so whatever replaced it
            // decides the outcome.
            if (!strongSelf || !finished)
                return;
            strongSelf->_isOn = switchState;
            strongSelf->sendActionsForControlEvents(UIControlEvents::ValueChanged);
        });
    UIView::animateWithDuration(
        duration, 0, UIViewAnimationOptionCurveEaseOut,
        [weakSelf, switchState] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->imgvOffBackground->setTransform(
                    switchState ? CGAffineTransformMakeScale(0, 0) : CGAffineTransformIdentity);
        },
        nullptr);
}

void TLCSwitch::handleTap(UITapGestureRecognizer& tap)
{
    // The target is the opposite of the stored state, not of what a running animation shows.
    if (tap.state() == UIGestureRecognizerState::Ended)
        animateWithDuration(switchDuration, !_isOn);
}

void TLCSwitch::handlePan(UIPanGestureRecognizer& pan)
{
    // The thumb does not follow the finger: only the direction of the release counts.
    pan.setTranslation(CGPointZero, imgvThumb);
    switch (pan.state()) {
    case UIGestureRecognizerState::Began:
    case UIGestureRecognizerState::Changed:
        // The frame is computed afresh on each change, so repeated events do not add up the
        // stretch.
        imgvThumb->setFrame(thumbFrameFor(_isOn, thumbWidth + thumbStretch));
        break;
    case UIGestureRecognizerState::Cancelled:
    case UIGestureRecognizerState::Failed:
        imgvThumb->setFrame(thumbFrameFor(_isOn, thumbWidth));
        break;
    case UIGestureRecognizerState::Ended:
        // A release moving right, or with no horizontal speed, turns the switch on; one moving
        // left turns it off. The animation also brings the thumb back to its normal width.
        animateWithDuration(switchDuration, pan.velocityInView(imgvThumb).x >= 0);
        break;
    default:
        break;
    }
}
