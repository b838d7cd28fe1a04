#pragma once

#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/UIView.h"

class NSTimer;
class UILabel;
class UIControl;

// The framing overlay laid over the live camera picture: darkened bands around a square scan window, its frame
// and corner marks, a red line sweeping the window up and down, a hint, and a "手工输入" and a "取消扫描" button for
// the actions given. The owner starts and stops the line with its appearance. Main thread.
class TLQRScanView final : public UIView {
    TULO_OBJECT(TLQRScanView, UIView)
public:
    // Seconds between two steps of the red line.
    static constexpr double animationInterval = 0.02;

    ~TLQRScanView() override;

    using UIView::initWithFrame;
    // A button is made only for an action given; with at least one button the red line starts at once.
    void initWithFrame(const CGRect& frame, const TLBTargetAction<UIControl>& inputAction,
        const TLBTargetAction<UIControl>& cancelAction);

    // Stops a running timer, then moves the line every animationInterval seconds.
    void startTimer();
    void stopTimer();
    // One step of the red line.
    void animation();

    double _floatScanStartX_ { 0 };
    double _floatScanStartY_ { 0 };
    long _scanW { 0 };
    long intScanH_ { 0 };
    Ref<UIView> viewOverlay_;
    Ref<UILabel> labRedLine_;
    double floatRedLineH_ { 1.3 };
    long intAnitionNum_ { 0 };
    bool isUpOrDown_ { false };
    Ref<NSTimer> timer;

private:
    void initViewsWithAddTarget(
        const TLBTargetAction<UIControl>& inputAction, const TLBTargetAction<UIControl>& cancelAction);
};
