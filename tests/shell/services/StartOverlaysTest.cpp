/*
 * Drives the two views that can cover the tabs after a start, the advertisement and the guide,
 * with a manually advanced clock and simulated touches. The advertisement tests add the view over
 * the running app and compare three things: whether it is still in the view tree, how often the
 * delegate was handed control, and what was logged. Whichever way the advertisement ends, the
 * hand-over must happen exactly once.
 */
#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/shell/TLAppDelegate.h"
#include "src/shell/TLFADImageView.h"
#include "src/shell/TLUseGuideVC.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

class StartAdvertisementTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        delegate = std::dynamic_pointer_cast<CountingAppDelegate>(launch("CountingAppDelegate"));
        ASSERT_TRUE(delegate);
        // The launch may have recorded calls of its own; the tests compare the whole log, so it
        // has to start empty here.
        ServiceStandIns::log().clear();
    }

    // The advertisement over the tabs, as the launch shows it.
    Ref<TLFADImageView> show()
    {
        auto advertisement = std::make_shared<TLFADImageView>();
        advertisement->initWithImage(UIImage::imageNamed("tabr_01_up"));
        advertisement->strWapUrl = "https://m.tulo.example/sale.html";
        advertisement->strWapTitle = "大促";
        TPTabBarManager::share()->rootViewController()->view()->addSubview(advertisement);
        return advertisement;
    }

    static std::string skipTitle(const Ref<TLFADImageView>& advertisement)
    {
        return advertisement->btnSkip_->titleForState(UIControlState::Normal);
    }

    Ref<CountingAppDelegate> delegate;
};

TEST_F(StartAdvertisementTest, CountsDownAndEndsByItselfAfterFourSeconds)
{
    auto advertisement = show();
    EXPECT_EQ(skipTitle(advertisement), "3  跳过");
    std::vector<std::string> titles;
    // The title lags one tick behind: it reads 3 before the first tick and still 3 after it, then
    // 2, then 1. The fourth tick starts the fade, and the view leaves the tree one second later,
    // five seconds after it was shown.
    for (int tick = 1; tick <= 3; ++tick) {
        Clock::advance(1);
        titles.push_back(skipTitle(advertisement));
    }
    EXPECT_EQ(titles, (std::vector<std::string> { "3  跳过", "2  跳过", "1  跳过" }));
    Clock::advance(1);
    EXPECT_EQ(advertisement->alpha(), 0) << "the fourth tick fades it out";
    EXPECT_TRUE(advertisement->superview()) << "for a second";
    EXPECT_EQ(delegate->handOvers, 0);
    Clock::advance(1);
    EXPECT_FALSE(advertisement->superview());
    EXPECT_EQ(delegate->handOvers, 1);
    // More time must not bring a second hand-over from a timer left running.
    Clock::advance(10);
    EXPECT_EQ(delegate->handOvers, 1);
    // Running out by itself is not tracked, unlike a skip or a tap.
    EXPECT_TRUE(ServiceStandIns::log().empty());
}

TEST_F(StartAdvertisementTest, SkippingEndsItOnce)
{
    auto advertisement = show();
    ASSERT_TRUE(UIDriver::tap(advertisement->btnSkip_));
    EXPECT_EQ(ServiceStandIns::log(), (Log { "TLAppCount sendAction:data: 主页 {\"eVar38\":\"首页:启动页:跳过\"}" }));
    Clock::advance(1);
    EXPECT_FALSE(advertisement->superview());
    // Runs well past the moment when the countdown would have ended, to show that it does not end
    // the view a second time.
    Clock::advance(10);
    EXPECT_EQ(delegate->handOvers, 1);
}

TEST_F(StartAdvertisementTest, ATapOpensItsLinkOnTheCurrentTab)
{
    auto advertisement = show();
    ASSERT_TRUE(UIDriver::tap(advertisement->imageView_));
    // The order counts: the tracking action is recorded before the link opener is created.
    EXPECT_EQ(ServiceStandIns::log(),
        (Log { "TLAppCount sendAction:data: 主页 {\"eVar3\":\"首页:启动页:广告图\",\"eVar38\":\"首页:启动页:广告图\"}",
            "TLFSchemeVC initSchemeVC:schemeModel:dictData: <SBNavigationController> <TLFSchemeModel> nil" }));
    Clock::advance(5);
    EXPECT_EQ(delegate->handOvers, 1);
}

TEST_F(StartAdvertisementTest, AfterAPushItOnlyCountsDown)
{
    // Set before the view is built, as the flag decides whether there is a skip button at all.
    TLBAppInfo::shared()->isHavePushOrThird = true;
    auto advertisement = show();
    EXPECT_FALSE(advertisement->btnSkip_);
    // The result is left unchecked on purpose: whether the touch is refused or merely ignored, the
    // log has to stay empty.
    UIDriver::tap(advertisement->imageView_);
    EXPECT_TRUE(ServiceStandIns::log().empty());
    // Same timing as without a push: four seconds of countdown, then one of fading.
    Clock::advance(4);
    EXPECT_TRUE(advertisement->superview());
    Clock::advance(1);
    EXPECT_FALSE(advertisement->superview());
    EXPECT_EQ(delegate->handOvers, 1);
}

TEST_F(ServicesFixture, SwipingPastTheLastGuidePageEntersOnce)
{
    // The upgrade check offers nothing here, whatever an earlier test left routed on the shared back end: its alert
    // would land over the guide.
    ShellTestSupport::backEnd().route(
        "POST", "/mobile/supplement/upGrade.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    launch();
    // The launch's replies are in and handled first, and so is the start's deferred work, which the swipes'
    // animations would otherwise bring due mid-swipe.
    ASSERT_TRUE(TestSupport::waitForQuietNetwork());
    Clock::advance(TLAppDelegate::delayFuncHighSeconds);
    ASSERT_TRUE(TestSupport::waitForQuietNetwork());
    // Only the guide's view joins the tree, so this reference keeps the controller itself alive
    // for the whole test.
    auto guide = std::make_shared<TLUseGuideVC>();
    TPTabBarManager::share()->rootViewController()->view()->addSubview(guide->view());
    auto pages = dynamicCast<UIScrollView>(UIDriver::findByClass(guide->view(), "UIScrollView"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->contentSize().width, 4 * 320);
    auto swipe = [&](double distance) {
        auto dragged = UIDriver::drag(pages, CGPointMake(distance, 0));
        if (dragged)
            return testing::AssertionSuccess();
        // The window's views with the failure: what lay under the finger, for a failure seen only under load.
        return testing::AssertionFailure() << dragged.error().message << "\n" << UIDriver::dump(pages->window());
    };
    // Each swipe covers a full page width of 320, so three of them lead from page 0 to page 3, the
    // last of the four. Reaching it does not yet start the way out.
    for (int page = 0; page < 3; ++page)
        ASSERT_TRUE(swipe(-320));
    EXPECT_EQ(guide->pageC->currentPage(), 3);
    EXPECT_FALSE(guide->isAnimated);
    // There is no page left to turn to, so a pull of 100, under a third of a page, is enough to
    // start the leaving animation. The view is gone 0.3 seconds later.
    ASSERT_TRUE(swipe(-100));
    EXPECT_TRUE(guide->isAnimated);
    Clock::advance(0.3);
    EXPECT_FALSE(guide->view()->superview());
}

}
