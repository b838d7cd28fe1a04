#pragma once

#include "platform/ui/UIView.h"

class NSTimer;
class TLBImageView;

// The home screen's animated loading picture: two frames that alternate every 0.2 seconds while it is shown.
// The timer runs in the common modes, so it keeps going while the user scrolls. Main thread.
class TLFSYLoadingView : public UIView {
    TULO_OBJECT(TLFSYLoadingView, UIView)
public:
    static constexpr double width = 124;
    static constexpr double height = 55;
    // Seconds between frames.
    static constexpr double frameInterval = 0.2;

    ~TLFSYLoadingView() override;
    void initWithFrame(const CGRect& frame) override;

    // Restarts: any running timer stops first, so two starts leave one timer.
    void startLoadingWithView(const Ref<UIView>& view);
    void stopLoading();
    void timerEvent();

    // The bundle name of a frame, 1 or 2.
    static std::string frameName(long long number);

    Ref<NSTimer> timer_;
    Ref<TLBImageView> imgv_;
    long long intCount_ { 0 };
};
