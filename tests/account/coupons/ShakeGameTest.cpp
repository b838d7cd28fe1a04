/*
 * Plays the shake-to-win game against a scripted back end and checks the requests sent, the sounds
 * played and the moments at which shaking is allowed. The screen first asks for the draws left; an
 * accepted shake then closes isOpenShake, and two seconds later the draw step either asks the
 * service or ends at once. The reply leads to a crow sound, a prize dialog or a failure message,
 * and each path has its own way of setting isOpenShake again. A reply has to be routed before the
 * action that requests it. The rules page and the rocking horse are tested on their own, without
 * the game screen.
 */
#include "src/account/coupons/TLYaoYaoXingVC1406.h"

#include "src/account/coupons/TLYaoYaoXingHorse.h"
#include "src/account/coupons/TLYaoYaoXingRequests.h"
#include "src/account/coupons/TLYaoYaoXingRuleVC.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/account/coupons/CouponTestSupport.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSTimer.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIMotionEvents.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace {

constexpr const char* drawsLeftPath = "/mobile/promotion/tuloshakeprize/globalShakePrize.jsp";
constexpr const char* drawPath = "/mobile/promotion/tuloshakeprize/shakePrize.jsp";
constexpr const char* takeUpPath = "/mobile/promotion/tuloshakeprize/takeUpshakePrize.jsp";
constexpr const char* rulesPath = "/mobile/promotion/tuloshakeprize/globalShakePrizeRules.jsp";

// Hashes with the tests' own MD5 helper, so the expected signature does not come from the code
// under test. Digits stay as they are and letters are raised: "a1" becomes "A1".
std::string upperMD5(const std::string& text)
{
    auto hex = IndependentSignature::md5Hex(text);
    // The cast to unsigned char matters because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (auto& character : hex)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return hex;
}

class ShakeGameTest : public CouponTest {
protected:
    // The route is set before the screen is shown, since showing it sends the request for the
    // draws left. The half second lets the reply arrive, so a test can read remainingTimes
    // straight afterwards.
    void open(const Json& drawsLeft)
    {
        backEnd.route("POST", drawsLeftPath, CentreTests::success(drawsLeft));
        game = std::make_shared<TLYaoYaoXingVC1406>();
        game->prop27 = "主页";
        show(game);
        settle(0.5);
    }

    void shake()
    {
        // The motion goes to the window rather than to a method of the game, so the test also
        // covers the way the event reaches the screen.
        UIMotionEvents::deliverShake(window);
        CentreTests::settle();
    }

    // One shake and its draw step two seconds later, with the reply in reach.
    void draw(const Json& reply)
    {
        // The body is sent exactly as given, so every caller spells out isSuccess itself, and a
        // test can mix strings and numbers in the fields.
        backEnd.route("POST", drawPath, FakeReply { .body = reply.dump() });
        shake();
        settle(2);
    }

    // Names come in the order they were played, so comparing the whole list also catches an extra
    // or a repeated sound.
    std::vector<std::string> sounds() const { return AudioServicesRecord::playedDescriptions(); }

    Ref<TLYaoYaoXingVC1406> game;
};

}

TEST_F(ShakeGameTest, EveryRequestIsSignedWithTheDeviceIdAndTheKey)
{
    open({ { "remainingTimes", "3" } });
    auto deviceId = TLBAppInfo::shared()->baseInfo->strUDID;
    ASSERT_FALSE(deviceId.empty());
    // The signature is the upper-case MD5 of the device id followed directly by the key. Comparing
    // whole objects means that an additional field in the body fails the test too.
    Json expected { { "imei", deviceId }, { "sign", upperMD5(deviceId + TLBCommonCrypto::keyOfYYX()) } };
    EXPECT_EQ(backEnd.lastBodyTo(drawsLeftPath), expected);
    draw({ { "isSuccess", "Y" }, { "remainingTimes", "2" }, { "priceReturnCode", "0" }, { "returnMessage", "没有" } });
    // The draw sends the same two fields as the question for the draws left; nothing about the
    // shake itself goes into the body.
    EXPECT_EQ(backEnd.lastBodyTo(drawPath), expected);
}

TEST_F(ShakeGameTest, ACountOfZeroEndsTheDrawWithoutAsking)
{
    open({ { "remainingTimes", "0" } });
    EXPECT_EQ(game->remainingTimes, "0");
    // The first shake closes isOpenShake at once, before its draw step is due. The second one
    // therefore meets a closed game and adds no second shake.wav to the list.
    shake();
    EXPECT_FALSE(game->isOpenShake);
    shake();
    settle(2);
    EXPECT_TRUE(backEnd.requestsTo(drawPath).empty());
    EXPECT_TRUE(shows("您今天的摇奖机会使用完了，明天再来摇吧！"));
    EXPECT_EQ(sounds(), (std::vector<std::string> { "shake.wav", "crow.wav" })) << "the second shake was ignored";
    // The two waits bracket the reopening: still closed 1.9 seconds after the draw step, open 0.2
    // seconds later. This is shorter than the three seconds that follow a draw the service
    // answered.
    settle(1.9);
    EXPECT_FALSE(game->isOpenShake);
    settle(0.2);
    EXPECT_TRUE(game->isOpenShake);
}

TEST_F(ShakeGameTest, DrawsLeftThatDidNotComeOfferAReloadAndNoShake)
{
    // Not knowing the draws left is no "none left": the failure's view, and a shake does nothing until they came.
    const std::pair<FakeReply, const char*> rows[] = {
        { FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
        { FakeReply { .status = 500 }, "服务器开小差儿了，请稍后再试" },
    };
    for (const auto& [reply, said] : rows) {
        SCOPED_TRACE(said);
        // The sound record outlives a game, so it is emptied for each row; otherwise the draw at
        // the end of the first row would show up in the second.
        AudioServicesRecord::resetForTesting();
        backEnd.route("POST", drawsLeftPath, reply);
        game = std::make_shared<TLYaoYaoXingVC1406>();
        show(game);
        settle(0.5);
        ASSERT_TRUE(game->superViewWarning);
        EXPECT_TRUE(UIDriver::findByText(game->superViewWarning, said));
        shake();
        settle(2);
        // Not even shake.wav is played, which shows that the shake was turned away at the start
        // and not merely left without a draw.
        EXPECT_TRUE(sounds().empty());
        EXPECT_FALSE(shows("您今天的摇奖机会使用完了，明天再来摇吧！"));

        // The good reply replaces the failing one before the reload button is tapped, because the
        // tap sends the question again.
        backEnd.route("POST", drawsLeftPath, CentreTests::success({ { "remainingTimes", "3" } }));
        ASSERT_TRUE(UIDriver::tapText(game->view(), "重新加载"));
        settle(0.5);
        EXPECT_FALSE(game->superViewWarning);
        EXPECT_EQ(game->remainingTimesLab->text(), "您今天还可以摇　3　次");
        // The back end keeps its requests across rows, so the second row already starts with one
        // draw on record. Only the difference tells whether this game drew.
        auto drawsBefore = backEnd.requestsTo(drawPath).size();
        draw({ { "isSuccess", "Y" }, { "remainingTimes", "2" }, { "priceReturnCode", "0" },
            { "returnMessage", "没有" } });
        EXPECT_EQ(backEnd.requestsTo(drawPath).size(), drawsBefore + 1);
    }
}

TEST_F(ShakeGameTest, AnEmptyCountStillAsksTheService)
{
    // A successful reply without the count leaves remainingTimes empty, which is neither the "0"
    // that ends a draw early nor a failure. The label then has nothing between its two wide
    // spaces.
    open(Json::object());
    EXPECT_EQ(game->remainingTimes, "");
    EXPECT_EQ(game->remainingTimesLab->text(), "您今天还可以摇　　次");
    // The code is a number here and a string in other tests; the game has to accept both forms.
    draw({ { "isSuccess", "Y" }, { "remainingTimes", "2" }, { "priceReturnCode", 0 }, { "returnMessage", "没有" } });
    EXPECT_EQ(backEnd.requestsTo(drawPath).size(), 1u);
    EXPECT_EQ(game->remainingTimesLab->text(), "您今天还可以摇　2　次");
}

TEST_F(ShakeGameTest, NoPrizeOrAFailedDrawReopensShakingThreeSecondsLater)
{
    // One outcome of a draw: the reply, the sounds expected in order, and the message shown, where
    // an empty text means that none is checked.
    struct Row {
        FakeReply reply;
        std::vector<std::string> sounds;
        std::string said; // A failed draw says why.
    };
    const Row rows[] = {
        { FakeReply {
              .body = R"({"isSuccess":"Y","remainingTimes":"2","priceReturnCode":"0","returnMessage":"差一点"})" },
            { "shake.wav", "crow.wav" }, "" },
        // A code the game does not know counts as no prize.
        { FakeReply {
              .body = R"({"isSuccess":"Y","remainingTimes":"2","priceReturnCode":"9","returnMessage":"差一点"})" },
            { "shake.wav", "crow.wav" }, "" },
        { FakeReply { .body = R"({"isSuccess":"N","failReason":"忙"})" }, { "shake.wav" }, "忙" },
        { FakeReply { .dropsConnection = true }, { "shake.wav" }, "网络请求失败,请检查你的网络" },
    };
    appDelegate->mainWindow = window; // Where a screen's toast goes.
    open({ { "remainingTimes", "3" } });
    // One game serves all the rows, so each row has to end with shaking reopened. If it did not,
    // the next shake would be ignored and its sounds would be missing.
    for (auto& row : rows) {
        SCOPED_TRACE(row.reply.body);
        AudioServicesRecord::resetForTesting();
        backEnd.route("POST", drawPath, row.reply);
        shake();
        settle(2);
        // The crow belongs to an answered draw without a prize. A refused or lost draw stops after
        // shake.wav and shows its reason instead.
        EXPECT_EQ(sounds(), row.sounds);
        if (!row.said.empty()) {
            EXPECT_TRUE(shows(row.said));
        }
        EXPECT_FALSE(game->isOpenShake);
        // Closed after 2.9 seconds and open after 3.1: the delay counts from the draw's outcome,
        // not from the shake two seconds earlier.
        settle(2.9);
        EXPECT_FALSE(game->isOpenShake);
        settle(0.2);
        EXPECT_TRUE(game->isOpenShake);
    }
}

TEST_F(ShakeGameTest, APrizeDialogHoldsShakingUntilItCloses)
{
    open({ { "remainingTimes", "3" } });
    draw({ { "isSuccess", "Y" }, { "remainingTimes", 2 }, { "priceReturnCode", 3 }, { "amount", "20" },
        { "needLoginTakePrize", "N" } });
    ASSERT_TRUE(game->yaoYaoXingAlert);
    EXPECT_EQ(sounds(), (std::vector<std::string> { "shake.wav", "prize.wav" }));
    EXPECT_TRUE(shows("蓝券一张"));
    shake();
    // Five seconds is longer than the three after which a draw without a prize reopens shaking, so
    // a timer that ran behind the dialog would be noticed here.
    settle(5);
    EXPECT_EQ(backEnd.requestsTo(drawPath).size(), 1u) << "no draw while the dialog is open";
    // Closing is what reopens shaking. The game still holds the dialog afterwards, so the test
    // asks whether it has left its superview and not whether the pointer is empty.
    game->yaoYaoXingAlert->close();
    settle(1);
    EXPECT_TRUE(game->isOpenShake);
    EXPECT_FALSE(game->yaoYaoXingAlert->superview());
}

TEST_F(ShakeGameTest, AGuestTakesTheCouponUpAfterLoggingIn)
{
    logIn(false);
    open({ { "remainingTimes", "3" } });
    draw({ { "isSuccess", "Y" }, { "remainingTimes", "2" }, { "priceReturnCode", "4" }, { "amount", "5" },
        { "needLoginTakePrize", "Y" }, { "aviliableTime", "300000" } });
    auto dialog = game->yaoYaoXingAlert;
    ASSERT_TRUE(dialog);
    // The button is reported by calling the game's handler directly. The login sheet comes up and
    // shaking stays closed, as the prize has not been taken yet.
    game->yaoYaoXingAlertButtonClickType(*dialog, TLYaoYaoXingAlert::typeLoginTakeUp);
    settle(1);
    EXPECT_TRUE(game->presentedViewController()) << "the login sheet";
    EXPECT_FALSE(game->isOpenShake);
    // Both the take-up reply and the logged-in state have to be in place before the selectors
    // below report the login, since that report sends the take-up.
    backEnd.route("POST", takeUpPath, CentreTests::success());
    logIn(true);
    // The login sheet reports a success twice: the take-up is sent twice.
    game->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    game->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    settle(0.5);
    EXPECT_GE(backEnd.requestsTo(takeUpPath).size(), 1u);
    settle(1);
    EXPECT_TRUE(shows("领取成功，您可在【我的途洛->我的优惠券】中看到！"));
    EXPECT_TRUE(game->isOpenShake);
}

TEST_F(ShakeGameTest, AProductPrizeOpensItsPageAndReturningReopensShaking)
{
    open({ { "remainingTimes", "3" } });
    draw({ { "isSuccess", "Y" }, { "remainingTimes", "2" }, { "priceReturnCode", "6" },
        { "goodBean", { { "goodsNo", "P1" }, { "skuID", "S1" }, { "skuName", "耳机" } } } });
    auto dialog = game->yaoYaoXingAlert;
    ASSERT_TRUE(dialog);
    game->yaoYaoXingAlertButtonClickType(*dialog, TLYaoYaoXingAlert::typeProduct);
    // The page is not pushed at once: the game is still on top after 0.6 seconds and covered after
    // 0.8.
    settle(0.6);
    EXPECT_EQ(navigation->topViewController(), game);
    settle(0.2);
    ASSERT_NE(navigation->topViewController(), game);
    EXPECT_STREQ(navigation->topViewController()->className(), "TLFPTGoodsDetailController");
    EXPECT_TRUE(game->isGoSubVC);
    // isGoSubVC marks that the game left for a page of its own. Coming back clears it and reopens
    // shaking, with no need to close the dialog first.
    navigation->popViewControllerAnimated(false);
    settle();
    EXPECT_TRUE(game->isOpenShake);
    EXPECT_FALSE(game->isGoSubVC);
}

TEST_F(ShakeGameTest, MissingSoundFilesPlayTheSystemSounds)
{
    open({ { "remainingTimes", "3" } });
    // An existing but empty folder becomes the bundle's resource path, so looking up the sound
    // files finds nothing and the fallback is taken.
    auto empty = TestSupport::sandboxRoot() / "no-sounds";
    std::filesystem::create_directories(empty);
    NSBundle::mainBundle()->setResourcePathForTesting(empty.string());
    // Five indexes give three sounds, so two of them play nothing rather than falling back to some
    // default.
    for (long index : { 1, 2, 3, 4, 0 })
        game->playSoundIndex(index);
    EXPECT_EQ(AudioServicesRecord::playedSounds(), (std::vector<SystemSoundID> { 5001, 5002, 5003 }));
    // The resource path belongs to the shared bundle and would stay changed for later tests. The
    // check above is an EXPECT, so this line is reached even when it fails.
    NSBundle::resetForTesting();
}

TEST_F(ShakeGameTest, TheRulesAreNumberedGroups)
{
    // The three entries are a proper group, a string where a list belongs, and an empty list. Each
    // still gets its number, so a bad entry does not shift the numbering of the ones after it.
    backEnd.route("POST", rulesPath,
        CentreTests::success({ { "rules", Json::array({ Json::array({ "一", "二" }), "不是一组", Json::array() }) } }));
    auto rules = std::make_shared<TLYaoYaoXingRuleVC>();
    show(rules);
    settle(1);
    EXPECT_EQ(backEnd.lastBodyTo(rulesPath).value("imei", ""), TLBAppInfo::shared()->baseInfo->strUDID);
    EXPECT_EQ(texts(), (std::vector<std::string> { "摇摇星规则", "一", "二", "1.", "2.", "3." }));
    auto second = UIDriver::findByText(window, "2.");
    auto third = UIDriver::findByText(window, "3.");
    ASSERT_TRUE(second && third);
    // A group without usable lines still takes up 30 points, which keeps "2." and "3." from being
    // drawn over each other.
    EXPECT_DOUBLE_EQ(third->frame().origin.y - second->frame().origin.y, 30) << "a group that is no list";

    // With no groups the page shows no text at all, not even the heading.
    auto empty = std::make_shared<TLYaoYaoXingRuleVC>();
    backEnd.route("POST", rulesPath, CentreTests::success({ { "rules", Json::array() } }));
    show(empty);
    settle(1);
    EXPECT_TRUE(UIDriver::visibleTexts(empty->view()).empty());
}

TEST(TLYaoYaoXingHorse, WigglesOnItsIdleTimerAndLetsGo)
{
    auto horse = std::make_shared<TLYaoYaoXingHorse>();
    horse->initWithFrame(CGRectMake(27, 217, 266, 208));
    horse->startRotation();
    // The idle timer fires between 4.8 and 4.9 seconds after startRotation; before that the layer
    // carries no wiggle.
    Clock::advance(4.8);
    EXPECT_FALSE(horse->layer()->animationForKey(TLYaoYaoXingHorse::normalWiggleKey));
    Clock::advance(0.1);
    EXPECT_TRUE(horse->layer()->animationForKey(TLYaoYaoXingHorse::normalWiggleKey));
    EXPECT_EQ(horse->layer()->anchorPoint, CGPointMake(0.5, 1)) << "it rocks on its feet";
    // Moving a layer's anchor without correcting its position would shift the view. Here the
    // centre lies at y 321, so an anchor on the bottom edge alone would move the top from 217 to
    // 113.
    EXPECT_EQ(horse->frame(), CGRectMake(27, 217, 266, 208));

    horse->addFastAnimation();
    EXPECT_FALSE(horse->layer()->animationForKey(TLYaoYaoXingHorse::normalWiggleKey));
    EXPECT_TRUE(horse->layer()->animationForKey(TLYaoYaoXingHorse::fastWiggleKey));
    // Twenty seconds would cover several idle periods, so a timer that was still running would
    // have put the normal wiggle back.
    Clock::advance(20);
    EXPECT_FALSE(horse->layer()->animationForKey(TLYaoYaoXingHorse::normalWiggleKey)) << "paused by the draw";

    // Weak references let the test watch both objects without keeping them alive. The timer is set
    // going again before the horse is released, because a running timer that held its target
    // strongly would keep the horse from being destroyed.
    WeakRef<NSTimer> timer = horse->horseTimer;
    WeakRef<TLYaoYaoXingHorse> weakHorse = horse;
    horse->pauseHorseTimer(false);
    horse = nullptr;
    Clock::advance(10);
    EXPECT_TRUE(weakHorse.expired());
    auto left = timer.lock();
    // Either outcome will do: the timer is gone, or something still holds it but it is invalid and
    // cannot fire any more.
    EXPECT_TRUE(!left || !left->isValid());
}
