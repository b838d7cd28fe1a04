#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/UIView.h"

#include <functional>

// A short-lived decoration over a like button: a red heart that pops, wobbles and rises (favorite), or a grey
// heart that breaks into two halves that tilt apart and fall (cancelFavorite). It takes no touches, lives about
// one second and leaves its superview when its animation ends; its delayed fade reaches it weakly. Main
// thread only.
class TLHeartFavoriteView : public UIView, public CAAnimationDelegate {
    TULO_OBJECT(TLHeartFavoriteView, UIView)
public:
    // Removes the animations of the heart and both halves.
    ~TLHeartFavoriteView() override;

    // 63 × 55, centred on the point; every part invisible until an animation starts.
    void initWithPoint(CGPoint point);
    void favorite();
    void cancelFavorite();

    // Calls blockFavorite.
    void animationDidStart(CAAnimation& animation) override;
    // Finished or not: removes the heart's animations and the view from its superview.
    void animationDidStop(CAAnimation& animation, bool finished) override;

    // Called when an animation group of the view starts.
    std::function<void()> blockFavorite;
    Ref<UIImageView> heart;
    Ref<UIImageView> brokeHeartLeft;
    Ref<UIImageView> brokeHeartRight;

private:
    // In 0.25 s to alpha 1, then 0.5 s later out again in 0.25 s.
    void fadeInAndOut(const std::vector<Ref<UIView>>& views);
};
