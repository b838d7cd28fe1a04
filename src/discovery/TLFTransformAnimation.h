#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIViewControllerTransitioning.h"

// The slide of the shopping circle's pop: type 1 moves the arriving screen up from below over the leaving one,
// type 0 moves the leaving screen up and away. Both views are held weakly while the slide runs.
class TLFTransformAnimation : public NSObject, public UIViewControllerAnimatedTransitioning {
    TULO_OBJECT(TLFTransformAnimation, NSObject)
public:
    // Seconds.
    static constexpr double duration = 0.25;

    double transitionDuration(UIViewControllerContextTransitioning* context) override;
    void animateTransition(UIViewControllerContextTransitioning& context) override;

    unsigned long type { 1 };
};
