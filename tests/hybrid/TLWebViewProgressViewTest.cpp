/*
 * Drives a thin load-progress bar and a web view subclass through their public calls and checks
 * the resulting widths, alpha values, timers and logged calls. The bar tests move time with
 * Clock::advance, so each width depends on the sum of the advances before it, and reordering or
 * merging steps changes the expected numbers. One test feeds load events to the proxy the bar
 * installs on a web view and follows them to both the bar and the page's own delegate. The last
 * test sends edit actions to a web view and relies on a view class registered during static
 * initialisation.
 */
#include "src/hybrid/web/TLWebViewProgressView.h"

#include "src/hybrid/web/TLBWebView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"

#include <gtest/gtest.h>

namespace {

Ref<TLWebViewProgressView> makeBar()
{
    auto bar = std::make_shared<TLWebViewProgressView>();
    bar->init();
    return bar;
}

// Reads the inner view that grows; the bar's own frame stays 320 wide whatever the progress.
double barWidth(const TLWebViewProgressView& bar) { return bar.progressBarView->frame().size.width; }

TEST(TLWebViewProgressView, LiesUnderTheNavigationBarAndStartsIdle)
{
    auto bar = makeBar();
    // The top at 62 plus the height of 2 puts the lower edge at 64, where the web view in the
    // proxy test begins.
    EXPECT_EQ(bar->frame(), (CGRect { { 0, 62 }, { 320, 2 } }));
    EXPECT_EQ(bar->progressBarView->frame(), (CGRect { { 0, 0 }, { 0, 2 } }));
    EXPECT_EQ(bar->progressDelegate, nullptr);
}

TEST(TLWebViewProgressView, StartRunsToThirtyPercentThenCreepsAndHolds)
{
    auto bar = makeBar();
    bar->setProgress(false);
    Clock::advance(1.0);
    // 30% of the 320 width is 96. The timer already exists here, but the first creep step shows
    // only after the next 0.05 seconds.
    EXPECT_EQ(barWidth(*bar), 96);
    EXPECT_TRUE(bar->timerMove);
    Clock::advance(0.05);
    EXPECT_EQ(barWidth(*bar), 97);
    // At one point per 0.05 seconds, 7.2 seconds is 144 ticks, so 97 + 144 = 241. That is the
    // first width past three quarters of 320 (240), and the timer is gone by then.
    Clock::advance(7.2);
    EXPECT_EQ(barWidth(*bar), 241);
    EXPECT_FALSE(bar->timerMove);
    Clock::advance(5);
    EXPECT_EQ(barWidth(*bar), 241);
    EXPECT_EQ(bar->progressBarView->alpha(), 1);

    bar->setProgress(true);
    // The two advances bracket the end of the finish: at 0.26 seconds the bar is still full and
    // opaque, and at 0.27 it is reset to zero width and hidden.
    Clock::advance(0.26);
    EXPECT_EQ(barWidth(*bar), 320);
    EXPECT_EQ(bar->progressBarView->alpha(), 1);
    Clock::advance(0.01);
    EXPECT_EQ(barWidth(*bar), 0);
    EXPECT_EQ(bar->progressBarView->alpha(), 0);
}

TEST(TLWebViewProgressView, QuickFinishLeavesNoCreep)
{
    auto bar = makeBar();
    bar->setProgress(false);
    // Finishes while the opening run to 96 is still under way, before a creep timer is expected.
    Clock::advance(0.08);
    bar->setProgress(true);
    Clock::advance(0.27);
    EXPECT_EQ(barWidth(*bar), 0);
    EXPECT_EQ(bar->progressBarView->alpha(), 0);
    // Goes well past the one-second mark at which an undisturbed start has its timer, so a late
    // completion of the cancelled start would show up here.
    Clock::advance(2);
    EXPECT_FALSE(bar->timerMove);
    EXPECT_EQ(barWidth(*bar), 0);
}

TEST(TLWebViewProgressView, TwoStartsKeepOneTimer)
{
    auto bar = makeBar();
    bar->setProgress(false);
    Clock::advance(1.0);
    auto timer = bar->timerMove;
    ASSERT_TRUE(timer);
    bar->setProgress(false);
    Clock::advance(1.0);
    // The same timer object must survive the second start. A second timer running beside it would
    // make the next 0.05 seconds add 2 instead of 1.
    EXPECT_EQ(bar->timerMove, timer);
    // One point per tick, not two.
    auto width = barWidth(*bar);
    Clock::advance(0.05);
    EXPECT_EQ(barWidth(*bar), width + 1);
}

// Stands in for the page's own delegate and logs each call it gets, so the test can check what the
// proxy forwards and in which order.
class ProgressPage final : public UIWebViewDelegate {
public:
    bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType) override
    {
        log.push_back("should");
        // Refuses the load, because true is also the proxy's answer with no delegate and would not
        // prove that this one was asked.
        return false;
    }
    void webViewDidStartLoad(UIWebView&) override { log.push_back("start"); }
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error) override
    {
        log.push_back("fail " + std::to_string(error.code));
    }
    std::vector<std::string> log;
};

TEST(TLWebViewProgressView, FollowsAWebViewThroughItsProxy)
{
    auto webView = std::make_shared<TLBWebView>();
    webView->initWithFrame(CGRect { { 0, 64 }, { 320, 504 } });
    auto page = std::make_shared<ProgressPage>();
    auto bar = std::make_shared<TLWebViewProgressView>();
    bar->initWithWebView(webView, page);
    ASSERT_TRUE(bar->progressDelegate);
    // The web view must hold the proxy, not the page. The cast brings both sides to the same base
    // pointer type before they are compared.
    EXPECT_EQ(webView->delegate().get(), static_cast<UIWebViewDelegate*>(bar->progressDelegate.get()));

    auto& proxy = *bar->progressDelegate;
    EXPECT_FALSE(proxy.webViewShouldStartLoadWithRequest(*webView, NSURLRequest {}, UIWebViewNavigationType::Other));
    proxy.webViewDidStartLoad(*webView);
    Clock::advance(1.0);
    EXPECT_EQ(barWidth(*bar), 96);
    // A failure ends the bar as a finished load does.
    proxy.webViewDidFailLoadWithError(
        *webView, UIWebViewError { .code = UIWebViewError::timedOut, .domain = "NSURLErrorDomain", .failingURL = "" });
    // Checked before the clock moves: the failure itself must stop the creep, not the end of the
    // finishing animation.
    EXPECT_FALSE(bar->timerMove);
    Clock::advance(0.27);
    EXPECT_EQ(barWidth(*bar), 0);
    EXPECT_EQ(page->log, (std::vector<std::string> { "should", "start", "fail -1001" }));

    // Without a real delegate the proxy lets every load through.
    auto lone = std::make_shared<TLWebViewProgressView>();
    lone->initWithWebView(webView);
    EXPECT_TRUE(lone->progressDelegate->webViewShouldStartLoadWithRequest(
        *webView, NSURLRequest {}, UIWebViewNavigationType::Other));
}

// A document view that answers one edit action.
class UIWebRecordingView final : public UIView {
    TULO_OBJECT(UIWebRecordingView, UIView)
public:
    std::vector<std::string> actions;
};

// The initialiser runs the lambda once, before the tests, so the class is registered by the time a
// web view looks for its document view. Only "copy:" gets a method, which lets the test send
// "paste:" as an action the view doesn't answer.
const bool recordingDocumentViewRegistered = [] {
    ClassInfo info;
    info.name = "UIWebRecordingView";
    info.superclassName = "UIView";
    info.instanceMethods.emplace("copy:", [](NSObject& self, const Values& arguments) -> Value {
        // The cast holds because this method is registered for this class alone. at(0) throws if
        // the action arrives without its argument, so a dropped sender fails the test.
        static_cast<UIWebRecordingView&>(self).actions.push_back("copy: " + arguments.at(0).description());
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// A web view whose scroll view holds only the given views.
Ref<TLBWebView> webViewWithDocument(const std::vector<Ref<UIView>>& views)
{
    auto webView = std::make_shared<TLBWebView>();
    webView->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
    // The loop walks its own copy of the list, since removing a view changes the scroll view's
    // children during the walk.
    for (auto subviews = webView->scrollView()->subviews(); auto& view : subviews)
        view->removeFromSuperview();
    for (auto& view : views)
        webView->scrollView()->addSubview(view);
    return webView;
}

TEST(TLBWebView, PassesEditActionsToTheDocumentView)
{
    ASSERT_TRUE(recordingDocumentViewRegistered);
    auto plain = std::make_shared<TLBWebView>();
    plain->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
    EXPECT_TRUE(plain->clipsToBounds());
    for (auto& action : TLBWebView::editActions())
        EXPECT_TRUE(plain->respondsToSelector(action)) << action;

    auto other = std::make_shared<UIView>();
    auto document = std::make_shared<UIWebRecordingView>();
    // The plain view comes first, so the search has to pass over it to reach the document view.
    auto webView = webViewWithDocument({ other, document });
    webView->performSelector("copy:", { Value("menu") });
    webView->performSelector("paste:", { Value("menu") });
    // One entry shows two things: "copy:" arrived with its argument intact, and "paste:" was
    // dropped without an error.
    EXPECT_EQ(document->actions, std::vector<std::string> { "copy: menu" });

    // Without a document view the actions do nothing; one that arrives after the first action is not used.
    auto bare = webViewWithDocument({});
    // This first action must come before the late view is added, as it is what settles that there
    // is no document view.
    bare->performSelector("copy:", { Value("menu") });
    auto late = std::make_shared<UIWebRecordingView>();
    bare->scrollView()->addSubview(late);
    bare->performSelector("copy:", { Value("menu") });
    EXPECT_TRUE(late->actions.empty());
}

}
