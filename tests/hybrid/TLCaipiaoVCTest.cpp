#include "src/hybrid/lottery/TLCaipiaoVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/hybrid/lottery/TLCaiPiaoURLHandle.h"
#include "src/hybrid/lottery/TLCaipiaoOrderSuccessVC.h"
#include "src/hybrid/lottery/TLCaipiaoReLoad.h"
#include "src/hybrid/lottery/TLWapCaipiaoJumpLogic.h"
#include "src/hybrid/web/TLPopOverView.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/hybrid/LotteryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/CMMotionManager.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

using Log = std::vector<std::string>;

class TLCaipiaoVCTest : public LotteryTest {
protected:
    // A missing button or image gives an empty string, so a comparison fails with a readable
    // message and no null is followed.
    static std::string imageOf(const Ref<TLBButton>& button)
    {
        auto image = button ? button->imageForState(UIControlState::Normal) : nullptr;
        return image ? image->name() : std::string();
    }
    // The pages whose login cookies were written: a fresh load writes them, then its navigation again.
    static Log freshLoads()
    {
        Log loads;
        for (const auto& entry : LotteryStandIns::log()) {
            // The prefix "cookies " is eight characters long, hence substr(8). Repeats next to
            // each other are merged: entries for A, A, B give A, B. Two real loads of the same
            // page in a row would therefore read as one.
            if (entry.rfind("cookies ", 0) == 0 && (loads.empty() || loads.back() != entry.substr(8)))
                loads.push_back(entry.substr(8));
        }
        return loads;
    }
};

// Each row gives a link and whether the web view is to load it. The same skipType=0 ends
// differently by what can open the link: the https one goes to another app, the weixin one is left
// to the web view.
TEST_F(TLCaipiaoVCTest, TheNavigationDecisionFollowsSkipType)
{
    auto screen = open(hall());
    auto order = base() + "/order_success.html?skipType=2&gopay=2&orderId=9";
    struct Row {
        const char* label;
        std::string URL;
        bool loads;
    };
    // With the scheme removed, no installed app can open the weixin link. That is the condition
    // its row depends on.
    UIApplication::sharedApplication()->removeInstalledScheme("weixin");
    const Row rows[] = {
        { "no skipType: page rules", hall(), true },
        { "skipType 1: page rules", hall() + "&skipType=1", true },
        { "skipType 2 without an order result", base() + "/a.html?skipType=2", true },
        { "skipType 2 order result: native page", order, false },
        { "skipType 0, another app can open it", "https://outside.example/x?skipType=0", false },
        { "skipType 0, no app for it", "weixin://x?skipType=0", true },
        { "skipType 3", base() + "/a.html?skipType=3", true },
        { "skipType that is not a number counts as 0", "https://outside.example/y?skipType=x", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(TLCaiPiaoURLHandle::handleWithRequest(row.URL, screen), row.loads);
    }
    // The exact list shows that just the two outside links were handed over, in row order, and
    // that the weixin link was not tried.
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(),
        (Log { "https://outside.example/x?skipType=0", "https://outside.example/y?skipType=x" }));
    // Root, lottery screen and one order page: of all the rows, a single one pushed a native page.
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLCaipiaoOrderSuccessVC>(navigation->topViewController()));

    // Outside the lottery address no page rule applies: title, button and shake stay as they are.
    navigation->popViewControllerAnimated(false);
    screen->setNavTitle("保持");
    // On the lottery address nlg=1 would ask for a login and act=pick would show the menu and
    // start the shake. The path alone keeps both from applying here.
    EXPECT_TRUE(TLCaiPiaoURLHandle::handleWithRequest(base() + "/other.html?nlg=1&act=pick", screen));
    EXPECT_EQ(screen->navTitle(), "保持");
    EXPECT_TRUE(screen->menuButton()->isHidden());
    EXPECT_FALSE(screen->motionManager->isAccelerometerActive());
}

// The screen is opened with an empty title, so the hall's name has to come from the page logic.
// The AppTitle is passed still percent-encoded and must be decoded before it is shown.
TEST_F(TLCaipiaoVCTest, TitlesComeFromTheHallAndTheDecodedAppTitle)
{
    auto screen = open(hall(), "");
    EXPECT_EQ(screen->navTitle(), "彩票大厅");
    EXPECT_TRUE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(
        hall() + "&AppTitle=%E5%A4%A7%E4%B9%90%E9%80%8F", { { "AppTitle", "%E5%A4%A7%E4%B9%90%E9%80%8F" } }, screen));
    EXPECT_EQ(screen->navTitle(), "大乐透") << "the page's title wins over the hall's";
    // Tapping the link takes the whole way through the web view, while the call above tested the
    // jump logic alone.
    ASSERT_TRUE(UIDriver::tapText(screen->webView, "双色球").ok());
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->navTitle(), "双色球");
}

// Takes one page with nlg=1 through the login states: logged out, expired session, valid session
// and login cookie. The first three return false, because the page is either withheld or requested
// again by the screen itself; just the cookie lets this navigation go on.
TEST_F(TLCaipiaoVCTest, PagesThatNeedALoginWaitForIt)
{
    auto screen = open(hall());
    const auto page = base() + "/index.php?ctl=lottery&act=myLottery&nlg=1";
    const Json parameters { { "act", "myLottery" }, { "nlg", "1" } };
    LotteryStandIns::log().clear();

    // Logged out: the login sheet, with the screen as its delegate.
    EXPECT_FALSE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(page, parameters, screen));
    EXPECT_EQ(LotteryStandIns::log(), Log { "login sheet" });

    // Logged in with an expired session: nothing; with a valid one: a fresh load (with the cookies).
    TLFBaseUserInfo::shared()->isLogined = true;
    sessionIsValid = false;
    LotteryStandIns::log().clear();
    EXPECT_FALSE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(page, parameters, screen));
    EXPECT_EQ(freshLoads(), Log {});
    // Set again so that this case does not depend on what the expired answer did to the flag.
    TLFBaseUserInfo::shared()->isLogined = true;
    sessionIsValid = true;
    EXPECT_FALSE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(page, parameters, screen));
    EXPECT_EQ(freshLoads(), Log { page });

    // With a login cookie for the page it loads directly; "01" reads as 1.
    LotteryStandIns::log().clear();
    // The domain is the back end's own host, since a cookie for another host would not count for
    // this page.
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "DYN_USER_CONFIRM" }, { "Value", "c" }, { "Domain", "127.0.0.1" }, { "Path", "/" } }));
    EXPECT_TRUE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(page, parameters, screen));
    // The cookie and the login are both removed, or the last call would be let through without
    // asking. The log then holds one entry, which also shows that the call with the cookie wrote
    // nothing.
    NSHTTPCookieStorage::resetForTesting();
    TLFBaseUserInfo::resetForTesting();
    EXPECT_FALSE(TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(page, { { "nlg", "01" } }, screen));
    EXPECT_EQ(LotteryStandIns::log(), Log { "login sheet" });
}

TEST_F(TLCaipiaoVCTest, AfterALoginTheRequestIsDecidedAgainAPauseLater)
{
    auto screen = open(hall());
    const auto page = base() + "/index.php?ctl=lottery&act=myLottery&nlg=1";
    // Succeeds although the page is refused, because the helper just waits for loading to end. The
    // next line checks that the hall is still shown.
    ASSERT_TRUE(follow(screen, page));
    EXPECT_EQ(screen->webView->request().URL, hall()) << "not loaded before the login";
    TLFBaseUserInfo::shared()->isLogined = true;
    LotteryStandIns::log().clear();
    screen->tldOp_loginSuccessAndWillDismiss();
    // Nothing may load after 0.29 seconds, and the page must be requested by 0.31, which places
    // the pause at about 0.3 seconds.
    Clock::advance(0.29);
    EXPECT_EQ(freshLoads(), Log {});
    Clock::advance(0.02);
    EXPECT_EQ(freshLoads(), Log { page });
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->webView->pageTitle(), "myLottery");
}

// With pt=2 in the link the page is not the picking page proper: the menu button is hidden and a
// strong shake does nothing. Without it the button shows and the accelerometer starts.
TEST_F(TLCaipiaoVCTest, ShakingPicksNumbersOnlyOnThePickingPage)
{
    AudioServicesRecord::resetForTesting();
    auto screen = open(pick("&pt=2"));
    EXPECT_TRUE(screen->menuButton()->isHidden());
    EXPECT_EQ(imageOf(screen->menuButton()), "nav_btn_share.png");
    CMMotionManager::deliverAccelerationForTesting({ 0, 0, 3 });
    Clock::advance(0);
    EXPECT_TRUE(AudioServicesRecord::playedSounds().empty());

    ASSERT_TRUE(follow(screen, pick()));
    EXPECT_FALSE(screen->menuButton()->isHidden());
    EXPECT_EQ(imageOf(screen->menuButton()), "dot3.png");
    EXPECT_DOUBLE_EQ(screen->motionManager->accelerometerUpdateInterval, 1.0 / 60);
    // An axis has to go beyond 2 in either direction. The first sample, with 2.0 and -2.0, stays
    // at the limit and does not count; -2.01 and 2.5 do, so two sounds and two script calls are
    // expected.
    for (CMAcceleration sample :
        { CMAcceleration { 2.0, -2.0, 1 }, CMAcceleration { 0, -2.01, 0 }, CMAcceleration { 0.5, 0.5, 2.5 } })
        CMMotionManager::deliverAccelerationForTesting(sample);
    Clock::advance(0);
    EXPECT_EQ(AudioServicesRecord::playedSounds(), (std::vector<SystemSoundID> { 1351, 1351 }));
    auto& scripts = screen->webView->evaluatedScripts();
    EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "lottery_auto_select()"), 2);

    // Leaving the screen stops the sensor. Cancelling the login sheet starts it again, as the
    // person is back on the picking page.
    screen->viewWillDisappear(false);
    EXPECT_FALSE(screen->motionManager->isAccelerometerActive());
    screen->tldOp_noLoginAndCancel();
    EXPECT_TRUE(screen->motionManager->isAccelerometerActive());
}

// The second menu item opens the rules, built from the current picking link: AppTitle is replaced,
// pt=2 is added, and the parameters come out sorted by name with capitals first. Because of pt=2
// the menu button is hidden on the page that opens.
TEST_F(TLCaipiaoVCTest, TheMenuOpensRecentDrawsAndRulesOfThePickingPage)
{
    auto screen = open(pick());
    screen->showPopoverView(nullptr);
    EXPECT_FALSE(screen->pop->isHidden());
    EXPECT_TRUE(screen->menuButton()->isSelected());
    LotteryStandIns::log().clear();
    screen->chooseMenuItem(1);
    EXPECT_TRUE(screen->pop->isHidden());
    auto rules = base()
        + "/index.php?AppTitle=%E7%8E%A9%E6%B3%95%E4%BB%8B%E7%BB%8D&act=pick&ctl=lottery&issue=2026001"
          "&lott_id=ssq&pt=2";
    EXPECT_EQ(freshLoads(), Log { rules });
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->navTitle(), "玩法介绍");
    EXPECT_TRUE(screen->menuButton()->isHidden());
}

// Three ways back are told apart by the web view's history: a new load adds an entry, a step back
// leaves the length as it was, and the hall closes the screen whatever the history holds.
TEST_F(TLCaipiaoVCTest, BackFollowsTheLotteryFlow)
{
    // Picking goes to the hall, not back.
    auto screen = open(hall());
    ASSERT_TRUE(follow(screen, pick()));
    screen->btnClickBack(nullptr);
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->webView->request().URL, hall());
    // Hall, picking and hall again: the second hall is a new entry.
    EXPECT_GE(screen->webView->history().size(), 3u);
    // The hall closes the screen even with history.
    screen->btnClickBack(nullptr);
    EXPECT_NE(navigation->topViewController(), screen);

    // A main betting page goes back, and the page returned to is loaded afresh.
    screen = open(hall());
    ASSERT_TRUE(follow(screen, pick()));
    ASSERT_TRUE(follow(screen, betting()));
    auto pages = screen->webView->history().size();
    screen->btnClickBack(nullptr);
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->webView->request().URL, pick());
    EXPECT_EQ(screen->webView->history().size(), pages + 1) << "a new load, not a step back in the history";
    // The flag is down again once the picking page has reloaded, so a later back step is not
    // treated as a return from betting.
    EXPECT_FALSE(screen->isBackToBet);

    // With "from" it simply goes back through the history.
    ASSERT_TRUE(follow(screen, betting("&from=my")));
    pages = screen->webView->history().size();
    screen->btnClickBack(nullptr);
    ASSERT_TRUE(settle(screen));
    EXPECT_EQ(screen->webView->request().URL, pick());
    EXPECT_EQ(screen->webView->history().size(), pages);
}

// The game, issue and title come from the picking link and survive the move to betting, whose link
// has no issue or title.
TEST_F(TLCaipiaoVCTest, ContinueBettingReturnsToTheRememberedLotteryOrTheHall)
{
    auto screen = open(hall());
    ASSERT_TRUE(follow(screen, pick()));
    ASSERT_TRUE(follow(screen, betting()));
    EXPECT_EQ(screen->curPick, "ssq");
    EXPECT_EQ(screen->curIssue, "2026001");
    EXPECT_EQ(screen->curTitle, "双色球");
    LotteryStandIns::log().clear();
    screen->gotoXuanhao();
    EXPECT_EQ(freshLoads(), Log { TLCaipiaoReLoad::getXuanhaoWithLott_id("ssq", "2026001", "双色球") });
    EXPECT_EQ(TLCaipiaoReLoad::getXuanhaoWithLott_id("ssq", "2026001", "双色球"),
        base() + "/index.php?ctl=lottery&act=pick&lott_id=ssq&issue=2026001&AppTitle=%E5%8F%8C%E8%89%B2%E7%90%83");
    ASSERT_TRUE(settle(screen));

    ASSERT_TRUE(follow(screen, base() + "/index.php?ctl=lottery&act=myLottery"));
    ASSERT_TRUE(follow(screen, hall()));
    // After the visit to myLottery and the hall no game is remembered, so continuing to bet falls
    // back to the hall.
    EXPECT_EQ(screen->curPick, "");
    LotteryStandIns::log().clear();
    screen->gotoXuanhao();
    EXPECT_EQ(freshLoads(), Log { hall() });
}

// Five pages are loaded but three are recorded: the ones with pt=1 and from=x leave no record and
// do not break the chain. Each record carries the name of the one before it in prop27.
TEST_F(TLCaipiaoVCTest, EachLotteryPageRecordNamesThePreviousOne)
{
    auto screen = std::make_shared<TLCaipiaoVC>();
    // Set before the first load, because the first record takes the value the screen holds at that
    // moment. The open helper would leave no room for this.
    screen->prop27 = "推送消息";
    screen->initWithURL(hall(), "彩票大厅");
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(settle(screen));
    ASSERT_TRUE(follow(screen, pick("&pt=1")));
    ASSERT_TRUE(follow(screen, pick()));
    ASSERT_TRUE(follow(screen, betting("&from=x")));
    ASSERT_TRUE(follow(screen, betting()));
    EXPECT_EQ(recordNames(), (Log { "彩票:彩票大厅:首页", "彩票:选号首页:双色球", "彩票:投注页:双色球" }));
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].data.at("prop27"), "推送消息");
    EXPECT_EQ(calls[1].data.at("prop27"), "彩票:彩票大厅:首页");
    EXPECT_EQ(calls[2].data.at("prop27"), "彩票:选号首页:双色球");
    EXPECT_EQ(screen->prop27, "彩票:投注页:双色球");
}

// Calls the failure callback directly with three codes. A cancelled or interrupted load is part of
// normal navigation here, as when a link is refused, so neither may alert; a timeout does, and
// confirming it closes the screen.
TEST_F(TLCaipiaoVCTest, AFailedLoadAlertsUnlessCancelledOrInterrupted)
{
    auto screen = open(hall());
    for (int code : { UIWebViewError::cancelled, UIWebViewError::frameLoadInterrupted })
        screen->webViewDidFailLoadWithError(
            *screen->webView, UIWebViewError { .code = code, .domain = "", .failingURL = "" });
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
    screen->webViewDidFailLoadWithError(
        *screen->webView, UIWebViewError { .code = UIWebViewError::timedOut, .domain = "", .failingURL = "" });
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "");
    EXPECT_EQ(alert->alertMessage(), "彩票正在升级,请过一会再试试吧");
    EXPECT_EQ(alert->alertButtonTitles(), Log { "确定" });
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    EXPECT_NE(navigation->topViewController(), screen);
}

}
