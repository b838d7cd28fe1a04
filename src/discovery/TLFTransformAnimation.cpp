/*
 * Slides one screen vertically over or away from another during a navigation transition.
 * animateTransition places the arriving view in the container, gives the moving view a shadow and
 * animates only transforms. The completion block removes the shadow, reports the outcome to the
 * context and returns both views to the identity transform.
 */
#include "src/discovery/TLFTransformAnimation.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLFTransformAnimation, TULO_PROPERTY(type))

double TLFTransformAnimation::transitionDuration(UIViewControllerContextTransitioning*) { return duration; }

void TLFTransformAnimation::animateTransition(UIViewControllerContextTransitioning& context)
{
    auto from = context.viewControllerForKey(UIViewControllerContextTransitioning::Key::From);
    auto to = context.viewControllerForKey(UIViewControllerContextTransitioning::Key::To);
    auto container = context.containerView();
    // With nothing to slide, the transition is still reported as finished; UIKit keeps it open
    // until completeTransition is called.
    if (!from || !to || !container) {
        context.completeTransition(true);
        return;
    }
    auto fromView = from->view();
    auto toView = to->view();
    auto moving = type == 1 ? toView : fromView;
    moving->layer()->shadowColor = UIColor::blackColor();
    moving->layer()->shadowOffset = CGSizeMake(-0.4, 0);
    moving->layer()->shadowRadius = 3;
    moving->layer()->shadowOpacity = 0.3;
    // With a height of 800, type 1 starts the arriving view 800 points lower and brings it to
    // rest, while otherwise it rests underneath as the leaving view moves up by 800.
    if (type == 1) {
        container->insertSubviewAboveSubview(toView, fromView);
        toView->setTransform(CGAffineTransformMakeTranslation(0, toView->frame().size.height));
    } else {
        container->insertSubviewBelowSubview(toView, fromView);
    }
    WeakRef<UIView> weakFrom = fromView;
    WeakRef<UIView> weakTo = toView;
    WeakRef<UIView> weakMoving = moving;
    auto protectedContext = context.self<UIViewControllerContextTransitioning>();
    bool slidesIn = type == 1;
    UIView::animateWithDuration(
        transitionDuration(&context), 0, UIViewAnimationOptionCurveLinear,
        [weakFrom, weakTo, slidesIn] {
            auto from = weakFrom.lock();
            auto to = weakTo.lock();
            if (to)
                to->setTransform(CGAffineTransformIdentity);
            if (from && !slidesIn)
                from->setTransform(CGAffineTransformMakeTranslation(0, -from->frame().size.height));
        },
        [weakFrom, weakTo, weakMoving, protectedContext](bool) {
            if (auto moving = weakMoving.lock())
                moving->layer()->shadowOpacity = 0;
            // Reported while the leaving view is still shifted out: resetting its transform
            // earlier would put it back over the arriving view.
            protectedContext->completeTransition(!protectedContext->transitionWasCancelled());
            if (auto from = weakFrom.lock())
                from->setTransform(CGAffineTransformIdentity);
            if (auto to = weakTo.lock())
                to->setTransform(CGAffineTransformIdentity);
        });
}
