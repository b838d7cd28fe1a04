#pragma once

#include "src/ui/controls/TLBView.h"

#include <string>

class NSTimer;
class TLBButton;
class TLBImageView;
class UIImage;

// The start advertisement: a full-screen picture over the tabs with a skip button counting down from 3. It
// ends by itself at the fourth tick, or when skipped, or when the picture is tapped (which opens its link on
// the current tab); the ending fades it out, removes it and hands over to the app delegate's pending shortcut,
// once. Opened by a push or another app, it has no skip button and takes no taps. Main thread.
class TLFADImageView : public TLBView {
    TULO_OBJECT(TLFADImageView, TLBView)
public:
    static constexpr long countdownStart = 3;
    static constexpr double fadeSeconds = 1;

    ~TLFADImageView() override;

    // Full screen; the countdown starts at once.
    void initWithImage(const Ref<UIImage>& image);
    void adImageTimerStart(NSTimer& timer);
    void btnSkipClicked(UIControl& sender);
    void imageViewClicked(UIGestureRecognizer& recognizer);
    // Stops the countdown and fades the view out; runs once.
    void removeAdImageView();

    Ref<TLBImageView> imageView_;
    Ref<TLBButton> btnSkip_;
    Ref<NSTimer> timer_;
    long intTime { countdownStart };
    std::string strWapUrl;
    std::string strWapTitle;

private:
    bool _isEnding { false };
};
