/*
 * Turns the end of a touch into a single, double or triple tap call on a weakly held delegate, for
 * a plain view and an image view. Both touchesEnded overrides share reportTap, then hand the
 * touches to their base class.
 */
#include "src/ShareModule/photos/MWTapDetectingView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"

#include <array>

TULO_REGISTER_CLASS(MWTapDetectingView)
TULO_REGISTER_CLASS(MWTapDetectingImageView)

namespace {

// Reports the tap count of the first touch that ended (several fingers lifting at once: the first one decides) to
// the delegate's single, double or triple tap method.
template <class View, class Delegate>
void reportTap(View& view, const UITouchSet& touches, const WeakRef<Delegate>& tapDelegate,
    const std::array<void (Delegate::*)(View&, const UITouch&), 3>& handlers)
{
    auto touch = touches.empty() ? nullptr : touches.front();
    auto delegate = tapDelegate.lock();
    // Counts 1 to 3 pick handlers[0] to handlers[2]; a fourth quick tap reports nothing. Nothing
    // here waits for a second tap, so a double tap is reported after the single tap of its first
    // touch.
    if (!touch || !delegate || touch->tapCount() < 1 || touch->tapCount() > handlers.size())
        return;
    ((*delegate).*handlers[touch->tapCount() - 1])(view, *touch);
}

}

void MWTapDetectingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    userInteractionEnabled = true;
}

void MWTapDetectingView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // The delegate may release this view while handling the tap, and the base class call below
    // still needs it.
    auto protectedSelf = self<MWTapDetectingView>();
    reportTap<MWTapDetectingView, MWTapDetectingViewDelegate>(*this, touches, tapDelegate,
        { &MWTapDetectingViewDelegate::viewSingleTapDetected, &MWTapDetectingViewDelegate::viewDoubleTapDetected,
            &MWTapDetectingViewDelegate::viewTripleTapDetected });
    UIView::touchesEnded(touches, event);
}

void MWTapDetectingImageView::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    // UIKit's image views ignore touches by default, and then no tap would arrive.
    userInteractionEnabled = true;
}

void MWTapDetectingImageView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto protectedSelf = self<MWTapDetectingImageView>();
    reportTap<MWTapDetectingImageView, MWTapDetectingImageViewDelegate>(*this, touches, tapDelegate,
        { &MWTapDetectingImageViewDelegate::imageViewSingleTapDetected,
            &MWTapDetectingImageViewDelegate::imageViewDoubleTapDetected,
            &MWTapDetectingImageViewDelegate::imageViewTripleTapDetected });
    TLBImageView::touchesEnded(touches, event);
}
