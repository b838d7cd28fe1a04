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

    // A loading view of that frame for an indicator, started: one an earlier indicator gave back when there is
    // one of that size, else a new one. Main thread.
    static Ref<MBProfressHUD_SubLoadingView> makeForIndicator(const CGRect& frame);
    // Takes back the loading view of an indicator that has gone, stopped, for the next indicator. The caller
    // must hold the only reference and the view must be in no view tree.
    static void giveBack(Ref<MBProfressHUD_SubLoadingView> view);
    // A loading view of that frame, hidden and still, as a started one is once stopped: for a footer or a picture
    // that shows it only while it loads. Its groups are made at its first start.
    static Ref<MBProfressHUD_SubLoadingView> makeStopped(const CGRect& frame);

private:
    // Puts the view as a new one would be: its frame, its pictures as the bundle names them now, no group from
    // its earlier use left to come.
    void prepareForReuse(const CGRect& frame);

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

    // Each layer's group, made at the first start and added again at each later one.
    Ref<CAAnimationGroup> _groupFour;
    Ref<CAAnimationGroup> _groupFirst;
    Ref<CAAnimationGroup> _groupSecond;
    Ref<CAAnimationGroup> _groupSectond;
    Ref<CAAnimationGroup> _groupThird;
    // Counts the uses of the view, so that the background's delayed start from an earlier use does nothing.
    unsigned _use { 0 };
    // Cleared for a view made stopped, so that building it adds no group only to take it off again.
    bool _startsWhenBuilt { true };
};
