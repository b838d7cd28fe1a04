/*
 * Draws page loading as a bar that jumps to a first share of the width, creeps on by timer, then
 * fills and vanishes when the load ends. Given a web view, it installs a TLWebViewProgress as that
 * view's delegate, which calls setProgress here and passes the callbacks on to the caller's
 * delegate. The creep is only an estimate: no byte counts reach this code.
 */
#include "src/hybrid/web/TLWebViewProgressView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

namespace {

constexpr double progressStartShare = 0.3;
constexpr double progressCreepShare = 0.75;

}

TULO_REGISTER_CLASS(TLWebViewProgressView)

TLWebViewProgressView::~TLWebViewProgressView()
{
    // The run loop also holds a scheduled timer, so dropping the reference here would not stop it
    // ticking.
    if (timerMove)
        timerMove->invalidate();
}

void TLWebViewProgressView::init() { initWithWebView(nullptr, {}); }

void TLWebViewProgressView::initWithWebView(const Ref<UIWebView>& webView) { initWithWebView(webView, {}); }

void TLWebViewProgressView::initWithWebView(
    const Ref<UIWebView>& webView, const WeakRef<UIWebViewDelegate>& webViewDelegate)
{
    initWithFrame(CGRect { { 0, barY }, { UIScreen::mainScreen()->bounds().size.width, barHeight } });
    progressBarView = std::make_shared<UIImageView>();
    progressBarView->initWithImage(UIImage::imageNamed("progress.png"));
    progressBarView->setFrame(CGRect { { 0, 0 }, { 0, barHeight } });
    progressBarView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(progressBarView);
    // Without a web view nothing drives the bar, and the owner has to call setProgress itself.
    if (!webView)
        return;
    progressDelegate = std::make_shared<TLWebViewProgress>();
    // The view owns the proxy and the proxy points back weakly, so the two do not keep each other
    // alive.
    progressDelegate->progressDelegate
        = std::static_pointer_cast<TLWebViewProgressDelegate>(self<TLWebViewProgressView>());
    progressDelegate->webViewProxyDelegate = webViewDelegate;
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(progressDelegate));
}

void TLWebViewProgressView::setProgress(bool isFinished)
{
    auto bar = progressBarView;
    if (!bar)
        return;
    // The end of the previous load left the bar transparent.
    bar->setAlpha(1);
    auto width = frame().size.width;
    WeakRef<TLWebViewProgressView> weakSelf = self<TLWebViewProgressView>();
    if (!isFinished) {
        UIView::animateWithDuration(
            startDuration, 0, UIViewAnimationOptionNone,
            [bar, width] {
                auto frame = bar->frame();
                frame.size.width = width * progressStartShare;
                bar->setFrame(frame);
            },
            [weakSelf](bool finished) {
                auto strongSelf = weakSelf.lock();
                // A start cut short by the end of the load leaves the creep to no one.
                if (!strongSelf || !finished)
                    return;
                if (strongSelf->progressBarView->frame().size.width
                    < strongSelf->frame().size.width * progressCreepShare)
                    strongSelf->startAnimation();
            });
        return;
    }
    // The timer goes first, since a later tick would set the frame against the closing animation.
    stopAnimation();
    bar->layer()->removeAllAnimations();
    UIView::animateWithDuration(
        finishDuration, 0, UIViewAnimationOptionNone,
        [bar, width] {
            auto frame = bar->frame();
            frame.size.width = width;
            bar->setFrame(frame);
        },
        [weakSelf](bool finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !finished)
                return;
            // Back to zero width while invisible, so the next load grows from the left edge again.
            auto& bar = strongSelf->progressBarView;
            bar->setAlpha(0);
            auto frame = bar->frame();
            frame.size.width = 0;
            bar->setFrame(frame);
        });
}

void TLWebViewProgressView::startAnimation()
{
    // A second start during a creep keeps the running timer; two would double the speed.
    if (timerMove)
        return;
    WeakRef<TLWebViewProgressView> weakSelf = self<TLWebViewProgressView>();
    timerMove = NSTimer::scheduledTimerWithTimeInterval(creepInterval, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->animateMove();
    });
    // Keeps creeping while the user scrolls.
    NSRunLoop::mainRunLoop().addTimer(timerMove, RunLoopMode::Common);
}

void TLWebViewProgressView::stopAnimation()
{
    if (timerMove)
        timerMove->invalidate();
    timerMove = nullptr;
}

void TLWebViewProgressView::animateMove()
{
    auto frame = progressBarView->frame();
    frame.size.width += 1;
    progressBarView->setFrame(frame);
    // On a view 320 wide the start leaves the bar at 96, and the creep adds 1 per tick until 241,
    // the first width above 240.
    if (frame.size.width > this->frame().size.width * progressCreepShare)
        stopAnimation();
}
