#pragma once

#include "src/hybrid/web/TLWebViewProgress.h"

#include "platform/ui/UIView.h"

class NSTimer;
class UIImageView;
class UIWebView;

// The load-progress bar under a web screen's navigation bar. It measures nothing: a start runs it to 30 % in
// 1 s, then it creeps 1 point every 0.05 s to just over 75 % and holds; an end runs it to 100 % in 0.27 s and
// fades it out. Fed by hand, or by a proxy delegate of the web view it follows. Main thread.
class TLWebViewProgressView final : public UIView, public TLWebViewProgressDelegate {
    TULO_OBJECT(TLWebViewProgressView, UIView)
public:
    static constexpr double barY = 62; // Points: on the bottom edge of a 64-point navigation bar.
    static constexpr double barHeight = 2;
    static constexpr double startDuration = 1.0; // Seconds.
    static constexpr double finishDuration = 0.27; // Seconds.
    static constexpr double creepInterval = 0.05; // Seconds per point.

    ~TLWebViewProgressView() override;

    // A bar its owner feeds.
    void init();
    void initWithWebView(const Ref<UIWebView>& webView);
    // Follows the web view through a proxy that passes the delegate's calls on.
    void initWithWebView(const Ref<UIWebView>& webView, const WeakRef<UIWebViewDelegate>& webViewDelegate);

    void pWebViewDidStartLoad() { setProgress(false); }
    void pWebViewDidFinishLoad() { setProgress(true); }
    void pWebViewDidFailLoadWithError() { setProgress(true); }

    void webViewProgress(bool isFinished) override { setProgress(isFinished); }
    void setProgress(bool isFinished);
    void startAnimation();
    void stopAnimation();
    void animateMove();

    Ref<UIImageView> progressBarView;
    Ref<NSTimer> timerMove;
    Ref<TLWebViewProgress> progressDelegate;
};
