/*
 * Checks where a progress indicator is laid out, which touches it catches, when it appears and
 * goes, and when its loading view is used again. The fixture builds a window, a host view and a
 * view beneath; the tests put an indicator over them and read frames, drawing commands, hit-test
 * answers or the delegate's log. Frames settle in a layout pass, so layoutIfNeeded comes between a
 * change and the check of a position. Tests move time with Clock::advance, which lets them look
 * just before and just after a grace time, a minimum showing or a fade ends.
 */
#include "src/ui/base/MBProgressHUD.h"

#include "src/ui/base/HUD.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes both callbacks into one log, so a comparison with the whole log also catches a call that
// came twice or came as the wrong kind.
class RecordingDelegate : public MBProgressHUDDelegate {
public:
    void hudWasHidden(MBProgressHUD&) override { log.push_back("hidden"); }
    void cancelReqWasHidden(MBProgressHUD&) override { log.push_back("cancel"); }
    std::vector<std::string> log;
};

// Names the application's window, which the hint test needs because its controller stands in no
// window of its own.
class AppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// A 320 by 568 window with a screen view below a 64-point bar, as a screen's content area.
class MBProgressHUDTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        host = std::make_shared<UIView>();
        host->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->addSubview(host);
        // Lies inside the host and is added before any indicator, so it is under them. A hit test
        // that answers this view proves that the indicator let the touch through.
        beneath = std::make_shared<UIView>();
        beneath->initWithFrame(CGRectMake(0, 0, 320, 568));
        host->addSubview(beneath);
    }

    Ref<MBProgressHUD> showOnHost()
    {
        // Shown without animation, so the indicator has its full alpha at once and tests need not
        // move the clock first.
        auto hud = MBProgressHUD::showHUDAddedTo(host, false);
        window->layoutIfNeeded();
        return hud;
    }

    CGPoint indicatorCentreInWindow(const MBProgressHUD& hud) const
    {
        auto frame = hud.indicator()->frame();
        // A null target view means window coordinates, which makes centres comparable between
        // hosts that start at different heights.
        return hud.convertPointToView(CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame)), nullptr);
    }

    Ref<UIWindow> window;
    Ref<UIView> host;
    Ref<UIView> beneath;
};

TEST_F(MBProgressHUDTest, ShowsTheBrandedBoxAtTheScreensCentre)
{
    auto hud = showOnHost();
    EXPECT_TRUE(std::dynamic_pointer_cast<MBProfressHUD_SubLoadingView>(hud->indicator()));
    // Its two labels and the loading view, and no other indicator beside them.
    ASSERT_EQ(hud->subviews().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<UILabel>(hud->subviews()[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<UILabel>(hud->subviews()[1]));
    EXPECT_EQ(hud->subviews()[2], hud->indicator());
    EXPECT_EQ(hud->size(), CGSizeMake(32, 32));
    EXPECT_EQ(hud->alpha(), 1);
    // Half of the 320 by 568 window: 160 across and 284 down.
    EXPECT_EQ(indicatorCentreInWindow(*hud), CGPointMake(160, 284));
    // The box is drawn, its light translucent grey filling the rounded square the indicator lies in.
    size_t fills = 0;
    Ref<UIColor> fill;
    // Replays the drawing in order and remembers the last fill colour set, since a fill uses the
    // colour in force at that moment.
    for (auto& command : UIDriver::drawing(hud)) {
        if (command.kind == CGDrawCommand::Kind::SetFillColor)
            fill = command.fillColor;
        if (command.kind == CGDrawCommand::Kind::FillPath) {
            ++fills;
            // A path filled before any colour was set would leave this null, and the checks below
            // read through it.
            ASSERT_TRUE(fill);
            EXPECT_NEAR(fill->red(), 0.8, 1e-9);
            EXPECT_NEAR(fill->alpha(), 0.7, 1e-9);
        }
    }
    // Without this count the colour checks would pass on an empty drawing, because they run only
    // when a fill is met.
    EXPECT_EQ(fills, 1u);

    // A host under the bar: the box still sits at the screen's centre.
    auto below = std::make_shared<UIView>();
    below->initWithFrame(CGRectMake(0, 64, 320, 504));
    window->addSubview(below);
    auto lower = MBProgressHUD::showHUDAddedTo(below, false);
    window->layoutIfNeeded();
    // The host spans 64 to 568, so its own middle is at 64 + 252 = 316 in the window; moving up by
    // 32 gives 284, the middle of the screen.
    EXPECT_EQ(lower->yOffset, -32);
    EXPECT_EQ(indicatorCentreInWindow(*lower), CGPointMake(160, 284));
}

TEST_F(MBProgressHUDTest, ColourAndMaskRequestsAreIgnored)
{
    auto hud = showOnHost();
    hud->setColor(UIColor::redColor());
    hud->setIsNotMask(true);
    // The colour is still the light grey of the box, and the indicator still catches a touch in
    // the content area although a showing without mask was asked for.
    EXPECT_TRUE(sameColor(hud->color(), UIColor::colorWithRed(0.8, 0.8, 0.8, 0.7)));
    EXPECT_FALSE(hud->isNotMask());
    EXPECT_EQ(window->hitTest(CGPointMake(160, 400), nullptr), hud);
}

TEST_F(MBProgressHUDTest, BlocksTouchesButTheBackButtonArea)
{
    auto hud = showOnHost();
    // The point (10, 30) is at the left end of the 64-point bar, where a back button sits, so the
    // user can leave a screen that is still loading.
    EXPECT_EQ(window->hitTest(CGPointMake(10, 30), nullptr), beneath);
    EXPECT_EQ(window->hitTest(CGPointMake(160, 400), nullptr), hud);
}

TEST_F(MBProgressHUDTest, PassThroughCatchesOnlyTheBarBandAndTheCancelButton)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    auto hud = showOnHost();
    hud->delegate = delegate;
    hud->isCanTouchNextView = true;
    hud->setIsCanCancel(true);
    // The cancel button is placed by layout, so its frame can be read only after this pass.
    window->layoutIfNeeded();

    // The same point answers the indicator when isCanTouchNextView is not set; with it, touches in
    // the content area reach the screen.
    EXPECT_EQ(window->hitTest(CGPointMake(160, 400), nullptr), beneath);
    // This point is in the bar too, but to the right of the back button's area, and so it is still
    // caught.
    EXPECT_EQ(window->hitTest(CGPointMake(100, 30), nullptr), hud);
    // The cancel button's centre lies on the box's top-left corner.
    auto cancel = hud->btnCancel();
    ASSERT_TRUE(cancel);
    // The 32-point box centred on (160, 284) has its top-left corner at (144, 268). A 24-point
    // button centred there starts 12 points further left and up, at (132, 256).
    EXPECT_EQ(cancel->frame(), CGRectMake(132, 256, 24, 24));
    auto centre = cancel->convertPointToView(CGPointMake(12, 12), nullptr);
    // The button sticks out of the box into the region that lets touches through, so it has to be
    // found by the hit test in its own right.
    EXPECT_EQ(window->hitTest(centre, nullptr), cancel);
    cancel->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "cancel" });
    // The indicator stays: the delegate takes it down.
    EXPECT_TRUE(hud->superview());
}

TEST_F(MBProgressHUDTest, CancelButtonIsMadeOnceAndOnlyShownOrHidden)
{
    auto hud = showOnHost();
    // Switching cancelling off before it was ever on must not create a button.
    hud->setIsCanCancel(false);
    EXPECT_FALSE(hud->btnCancel());
    hud->setIsCanCancel(true);
    auto button = hud->btnCancel();
    hud->setIsCanCancel(false);
    EXPECT_TRUE(button->isHidden());
    hud->setIsCanCancel(true);
    // The same object comes back, so a reference taken earlier, like the one here, stays valid
    // across switching off and on.
    EXPECT_EQ(hud->btnCancel(), button);
    EXPECT_FALSE(button->isHidden());
}

TEST_F(MBProgressHUDTest, GraceTimeShowsOnlyWhileTheTaskRuns)
{
    // Both rounds are alike up to 0.4 seconds; only whether the task still runs when the grace
    // time ends decides if the indicator appears.
    for (bool taskStillRunning : { true, false }) {
        SCOPED_TRACE(taskStillRunning ? "task running" : "task over");
        auto hud = std::make_shared<MBProgressHUD>();
        hud->initWithView(host);
        host->addSubview(hud);
        hud->graceTime = 0.5f;
        hud->taskInProgress = true;
        hud->show(false);
        Clock::advance(0.4);
        EXPECT_EQ(hud->alpha(), 0);
        hud->taskInProgress = taskStillRunning;
        // Brings the total to 0.4 + 0.1 = 0.5 seconds, the moment the grace time is over.
        Clock::advance(0.1);
        EXPECT_EQ(hud->alpha(), taskStillRunning ? 1 : 0);
        // Takes the indicator off the shared host, so the second round starts without the first
        // one's.
        hud->removeFromSuperview();
    }
}

TEST_F(MBProgressHUDTest, MinimumShowTimeHoldsAnEarlyHide)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    auto hud = std::make_shared<MBProgressHUD>();
    hud->initWithView(host);
    host->addSubview(hud);
    hud->delegate = delegate;
    hud->minShowTime = 1;
    hud->show(true);
    Clock::advance(0.1);
    hud->hide(true);
    // 0.1 + 0.89 = 0.99 seconds since the show, just short of the minimum of 1, so the hide asked
    // for earlier is still waiting.
    Clock::advance(0.89);
    EXPECT_EQ(hud->alpha(), 1);
    EXPECT_TRUE(delegate->log.empty());
    // Hiding starts 0.9 seconds after the hide and fades for 0.3 seconds.
    Clock::advance(0.01);
    // The alpha reads near zero as soon as the fade starts, so it does not tell that hiding is
    // over. The superview and the delegate's log do: both change only at the end of the fade.
    EXPECT_LT(hud->alpha(), 0.1);
    EXPECT_TRUE(hud->superview());
    Clock::advance(0.3);
    EXPECT_EQ(delegate->log, std::vector<std::string> { "hidden" });
    EXPECT_FALSE(hud->superview());
}

TEST_F(MBProgressHUDTest, HidesEveryIndicatorOfAView)
{
    // A view without indicators answers a count of zero, and further down hideHUDForView answers
    // false for the same case.
    EXPECT_EQ(MBProgressHUD::hideAllHUDsForView(host, false), 0u);
    MBProgressHUD::showHUDAddedTo(host, false);
    MBProgressHUD::showHUDAddedTo(host, false);
    EXPECT_EQ(MBProgressHUD::hideAllHUDsForView(host, false), 2u);
    EXPECT_TRUE(MBProgressHUD::allHUDsForView(host).empty());
    EXPECT_FALSE(MBProgressHUD::hideHUDForView(host, false));
}

TEST_F(MBProgressHUDTest, AnIndicatorFadingOutLetsTouchesThrough)
{
    auto hud = showOnHost();
    EXPECT_EQ(window->hitTest(CGPointMake(160, 400), nullptr), hud);
    MBProgressHUD::hideAllHUDsForView(host, true);
    // Makes sure the fade is still running; a finished indicator would be gone from the host and
    // the next check would prove nothing.
    ASSERT_FALSE(hud->isFinished());
    EXPECT_EQ(window->hitTest(CGPointMake(160, 400), nullptr), beneath);
    Clock::advance(1);
    EXPECT_TRUE(hud->isFinished());
}

TEST_F(MBProgressHUDTest, ABoxThatWouldNotFitIsReplacedWithoutCancelButton)
{
    auto hud = std::make_shared<MBProgressHUD>();
    hud->initWithView(host);
    // The area is 100 points high, so the offset of 60 set next is more than half of it. Both are
    // set before the layout that decides whether the box fits.
    hud->rectTotailFrame = CGRectMake(0, 0, 320, 100);
    hud->yOffset = 60;
    host->addSubview(hud);
    hud->setIsCanCancel(true);
    hud->show(false);
    window->layoutIfNeeded();
    auto back = hud->viewBack();
    EXPECT_EQ(back->superview(), hud);
    EXPECT_EQ(back->layer()->cornerRadius, 10);
    // Cancelling was switched on above, and the layout took it back. The button made for it still
    // exists, but hidden.
    EXPECT_FALSE(hud->isCanCancel());
    EXPECT_TRUE(hud->btnCancel()->isHidden());
}

TEST_F(MBProgressHUDTest, CaptionChangesKeepTheLayoutOfTheShowing)
{
    auto hud = showOnHost();
    hud->setLabelText("加载中");
    window->layoutIfNeeded();
    EXPECT_EQ(hud->label()->text(), "加载中");
    // The new text is stored at once, but the label keeps the zero width it got when the indicator
    // was shown without a caption.
    EXPECT_EQ(hud->label()->frame().size.width, 0);
    hud->hide(false);
    // Hiding took the indicator off its host, so it is added again. The new showing then lays out
    // the caption: 39 points wide around 160, from 284 + 11 + 12 = 307 down, where 11 is half the
    // 22-point indicator.
    host->addSubview(hud);
    hud->show(false);
    window->layoutIfNeeded();
    // Under the box: its top 12 points below the indicator.
    EXPECT_EQ(hud->label()->frame(), CGRectMake(160 - 19.5, 284 + 11 + 12, 39, 16));
}

TEST_F(MBProgressHUDTest, HintGoesBelowTheMiddleOfTheWindowAndLetsTouchesThrough)
{
    auto delegate = std::make_shared<AppDelegate>();
    delegate->appWindow = window;
    // Has to be set before the hint is asked for, since the window is reached through the
    // application's delegate.
    UIApplication::sharedApplication()->setDelegate(delegate);
    auto controller = std::make_shared<UIViewController>();
    HUD::showHint(*controller, "已复制");
    auto hud = MBProgressHUD::HUDForView(window);
    ASSERT_TRUE(hud);
    window->layoutIfNeeded();
    EXPECT_EQ(hud->yOffset, 200);
    EXPECT_EQ(hud->mode(), MBProgressHUDMode::Text);
    EXPECT_FALSE(hud->indicator());
    // The offset of 200 from the middle puts the hint at 284 + 200 = 484, so this touch lands on
    // the hint itself and still passes through.
    EXPECT_EQ(window->hitTest(CGPointMake(160, 484), nullptr), beneath);
    Clock::advance(2.3);
    EXPECT_FALSE(MBProgressHUD::HUDForView(window));
}

TEST_F(MBProgressHUDTest, ScreenIndicatorStaysUntilHidden)
{
    auto controller = std::make_shared<UIViewController>();
    HUD::showHudInView(*controller, host, "请稍候");
    auto hud = HUD::HUD(*controller);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->labelText(), "请稍候");
    // Far longer than the 2.3 seconds after which a hint is gone: this kind has no end of its own.
    Clock::advance(10);
    EXPECT_EQ(hud->superview(), host);
    HUD::hideHud(*controller);
    Clock::advance(0.3);
    EXPECT_FALSE(hud->superview());
}

// What a loading view shows: per picture layer, its picture and whether its group runs.
std::vector<std::pair<Ref<UIImage>, bool>> loadingPictures(const UIView& loading)
{
    static const char* keys[] = { "imgvFour", "imgvGroupFirst", "imgvGroupSecond", "imgvSecond", "imgvThird" };
    std::vector<std::pair<Ref<UIImage>, bool>> pictures;
    // Subview and key are paired by index, so the keys must stand in the order of the subviews.
    // The loop stops at the shorter side, and the tests check for five entries.
    for (size_t index = 0; index < loading.subviews().size() && index < std::size(keys); ++index) {
        auto picture = std::dynamic_pointer_cast<UIImageView>(loading.subviews()[index]);
        // A subview that is no image view is entered with a null picture; leaving it out would
        // shift the entries after it.
        pictures.emplace_back(picture ? picture->image() : nullptr,
            loading.subviews()[index]->layer()->animationForKey(keys[index]) != nullptr);
    }
    return pictures;
}

TEST_F(MBProgressHUDTest, ANextIndicatorShowsTheLoadingViewOfOneGoneAsNew)
{
    auto fresh = std::make_shared<MBProfressHUD_SubLoadingView>();
    fresh->initWithFrame(CGRectMake(0, 0, 22, 22));
    auto asNew = loadingPictures(*fresh);
    ASSERT_EQ(asNew.size(), 5u);
    EXPECT_FALSE(asNew[0].second) << "the background's group starts later";

    auto hud = showOnHost();
    // A plain pointer, used only to compare addresses. A Ref would keep the loading view held, and
    // a held one is not used again, as the end of this test shows.
    const UIView* first = hud->indicator().get();
    Clock::advance(0.5);
    MBProgressHUD::hideAllHUDsForView(host, false);
    // Drops the last reference to the indicator; only then is its loading view free for the next
    // one.
    hud.reset();

    auto next = showOnHost();
    ASSERT_EQ(next->indicator().get(), first);
    EXPECT_EQ(next->indicator()->bounds(), CGRectMake(0, 0, 22, 22));
    EXPECT_FALSE(next->indicator()->isHidden());
    EXPECT_EQ(loadingPictures(*next->indicator()), asNew);
    // The earlier indicator's background start, due now, is not this one's.
    Clock::advance(0.3);
    EXPECT_FALSE(loadingPictures(*next->indicator())[0].second);
    // This indicator has now been shown for 0.3 + 0.5 = 0.8 seconds, so its own background start
    // is due. At the check before, the first showing was 0.8 seconds back but this one only 0.3.
    Clock::advance(0.5);
    EXPECT_TRUE(loadingPictures(*next->indicator())[0].second);

    // A loading view someone still holds stays theirs.
    Ref<UIView> held = next->indicator();
    MBProgressHUD::hideAllHUDsForView(host, false);
    next.reset();
    auto third = showOnHost();
    EXPECT_NE(third->indicator(), held);
    EXPECT_EQ(held->superview(), nullptr);
}

TEST_F(MBProgressHUDTest, ALoadingViewMadeStoppedStaysStillUntilItsFirstStart)
{
    auto fresh = std::make_shared<MBProfressHUD_SubLoadingView>();
    fresh->initWithFrame(CGRectMake(0, 0, 20, 20));
    auto started = loadingPictures(*fresh);

    auto stopped = MBProfressHUD_SubLoadingView::makeStopped(CGRectMake(0, 0, 20, 20));
    EXPECT_TRUE(stopped->isHidden());
    auto still = loadingPictures(*stopped);
    ASSERT_EQ(still.size(), 5u);
    // Longer than the 0.8 seconds after which a started view's background group runs, so a start
    // left pending would show here.
    Clock::advance(1);
    EXPECT_EQ(loadingPictures(*stopped), still);
    for (size_t index = 0; index < still.size(); ++index) {
        EXPECT_EQ(still[index].first, started[index].first) << index;
        EXPECT_FALSE(still[index].second) << index;
    }

    stopped->startAnimation();
    EXPECT_FALSE(stopped->isHidden());
    // The first start gives the same state as a freshly made view, with the background's group
    // again waiting for its delay.
    EXPECT_EQ(loadingPictures(*stopped), started);
    Clock::advance(0.9);
    EXPECT_TRUE(loadingPictures(*stopped)[0].second);
}

}
