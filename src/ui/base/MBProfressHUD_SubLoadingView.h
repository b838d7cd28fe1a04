#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UIView.h"

class TLBImageView;

// The branded loading animation: five stacked pictures the size of the view whose layers turn back and forth
// in staggered one-second groups. It starts when it is made and stops when it goes.
class MBProfressHUD_SubLoadingView : public UIView {
    TULO_OBJECT(MBProfressHUD_SubLoadingView, UIView)
public:
    ~MBProfressHUD_SubLoadingView() override;

    // Builds the pictures and starts the animation.
    void initWithFrame(const CGRect& frame) override;

    // Shows the view and adds the groups (the background's 0.8 seconds later).
    void startAnimation();
    // Hides the view and removes the groups.
    void stopAnimation();

private:
    void createView();
    void setAnimationFour();
    void setAnimationThird();
    void setAnimationSectond();
    void setAnimationGroupSecond();
    void setAnimationGroupFirst();

    Ref<TLBImageView> imgvFour_;
    Ref<TLBImageView> imgvGroupFirst_;
    Ref<TLBImageView> imgvGroupSecond_;
    Ref<TLBImageView> imgvSectond_;
    Ref<TLBImageView> imgvThird_;
};
