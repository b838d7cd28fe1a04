#pragma once

#include "platform/ui/UIView.h"

class TLBImageView;
class TLMPromsCMSFloatBall;
class UIControl;
class UIPanGestureRecognizer;
class UIViewController;

// The content page's floating ball over the home floors: a picture that opens its target when tapped, can be
// dragged within the band between the navigation bar and the back-to-top button, and snaps to the nearer side
// when released. Main thread.
class TLFFloatBallView : public UIView {
    TULO_OBJECT(TLFFloatBallView, UIView)
public:
    static constexpr double side = 60;
    // Points kept free at the top (the navigation bar) and at the bottom (the back-to-top button and the tab bar).
    static constexpr double topLimit = 64;
    static constexpr double bottomLimit = 59 + 44;
    // Seconds of the snap to a side.
    static constexpr double snapDuration = 0.3;

    void initWithFrame(const CGRect& frame) override;

    // The same ball again changes nothing; a ball without a picture hides the view.
    void setModelBall(const Ref<TLMPromsCMSFloatBall>& model);
    const Ref<TLMPromsCMSFloatBall>& modelBall() const { return _modelBall; }

    void imgvClicked(UIControl& sender);
    void panAction(UIPanGestureRecognizer& recognizer);
    // One step of a drag by the translation gathered so far: moves along each axis that stays inside the band
    // and answers whether it moved, after which the gathered translation starts again from zero.
    bool moveBy(CGPoint translation);
    // The release: to the right edge when the centre is at or right of the screen's centre, else to the left.
    void snapToSide();

    Ref<TLBImageView> imgv_;
    WeakRef<UIViewController> vcRoot;

private:
    Ref<TLMPromsCMSFloatBall> _modelBall;
};
