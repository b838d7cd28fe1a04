#pragma once

#include "platform/ui/UIView.h"

class CAShapeLayer;
class TLFDownLoadProgressView;
class UIBezierPath;

// The overlay over a downloading plug-in's tile: it darkens the tile except for a circular window in which a
// dark disc shrinks as the download advances; a pause symbol marks a paused download. A successful finish opens
// the window over the whole tile and removes the overlay; any other finish hides it. Main thread.
class TLFDownLoadView : public UIView {
    TULO_OBJECT(TLFDownLoadView, UIView)
public:
    static constexpr const char* finishAnimationKey = "AnimationDownloadFinish";
    static constexpr const char* pauseAnimationKey = "AnimationPause";
    // Seconds from the finish to the overlay's removal or hiding.
    static constexpr double finishDelay = 0.3;

    ~TLFDownLoadView() override;

    void initWithFrame(const CGRect& frame) override;
    void updateProgress(double value, bool isFinish, bool isSuccess, bool animated);
    void pauseAnimation();
    void reSatrtAnimation();
    void downloadFinishAnimation();

    // Each made on first use from the frame.
    Ref<TLFDownLoadProgressView> progressView();
    Ref<CAShapeLayer> shaplayerOut();
    Ref<CAShapeLayer> shaplayerPause();
    Ref<UIBezierPath> bzBegin();
    Ref<UIBezierPath> bzEnd();
    Ref<UIBezierPath> bzPauseEnd();
    Ref<UIBezierPath> bzPauseBegin();

private:
    Ref<TLFDownLoadProgressView> _progressView;
    Ref<CAShapeLayer> _shaplayerOut;
    Ref<CAShapeLayer> _shaplayerPause;
    Ref<UIBezierPath> _bzBegin;
    Ref<UIBezierPath> _bzEnd;
    Ref<UIBezierPath> _bzPauseEnd;
    Ref<UIBezierPath> _bzPauseBegin;
};
