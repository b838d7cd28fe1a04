// The check before an unpaid air-ticket order is paid again: prices compared as decimals, the confirmation of the
// order, the question on a changed price and the new order, and the failure alerts.

#include "tests/airtickets/AirTestSupport.h"

#include "src/airtickets/orders/TLFJPOrderWillPayCheck.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A calling screen that reloads: the order list's or the order detail's part.
class PayCheckCallerVC : public SBViewController {
    TULO_OBJECT(PayCheckCallerVC, SBViewController)
public:
    // Raised by the registered "refreshData" only, so it counts how often the check asked its
    // caller to reload.
    int reloads { 0 };
};

}

// The class has no C++ member called refreshData; the name exists through this registration, which
// is how a caller that knows the screen only by method name reaches it.
TULO_REGISTER_CLASS(PayCheckCallerVC, TULO_METHOD("refreshData", [](PayCheckCallerVC& screen, const Values&) -> Value {
    ++screen.reloads;
    return Value();
}))

class AirPayCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::setUpSandbox("AirPayCheckTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        backEnd.routeOthers([this](const RecordedRequest& request) {
            // Only the check has its own path and status. Any other request gets the reorder
            // reply, and both replies are read at request time, so a test may change them between
            // calls.
            if (request.path == "/travel_api/orders/valid")
                return FakeReply { .status = checkStatus, .body = checkReply.get().dump() };
            return FakeReply { .body = reorderReply.get().dump() };
        });
        ScreenStandIns::replaceScreen(TLFJPOrderWillPayCheck::confirmationClassName, {},
            { "initWithFromePay:", "setOrderID:", "setStrLastPageName:" });
        ScreenStandIns::reset();
        Clock::useManual(1709000000);
        member.setUp();
        window = member.window;
        screen = std::make_shared<PayCheckCallerVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        UIViewController::finishTransitionsInFlight();
        member.tearDown();
        AlertPresenter::shared().resetForTesting();
        TestSupport::settleNetwork();
        backEnd.stop();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
    }

    // Runs a whole check and returns once its alert or confirmation is up. The caller keeps the
    // result to read orderID later. The payTotal of 770 matches neither price in the default
    // reply, so a check that passes shows that the two prices in the reply are what is compared.
    Ref<TLFJPOrderWillPayCheck> check(const char* order = "JP00000001")
    {
        auto payCheck = std::make_shared<TLFJPOrderWillPayCheck>();
        payCheck->initWithCurrentVC(screen, { { "orderId", order }, { "payTotal", 770 } });
        payCheck->checkOrder();
        settle();
        return payCheck;
    }

    // The reply has to arrive before the clock moves, because what it schedules runs on that
    // clock, and any transition started then is finished last.
    void settle()
    {
        EXPECT_TRUE(TestSupport::settleNetwork());
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
    }

    std::string alertMessage()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }

    FakeBackEnd backEnd;
    AirTestSupport::LoggedInWindow member;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<PayCheckCallerVC> screen;
    std::atomic<int> checkStatus { 200 };
    // By default the two prices are the same amount in different forms, a number and a text, so a
    // test that changes nothing takes the unchanged path.
    ServerShared<Json> checkReply
        = Json { { "isSuccess", "Y" }, { "data", { { "ddyj", 1234.5 }, { "ddxj", "1234.50" } } } };
    ServerShared<Json> reorderReply = Json { { "isSuccess", "Y" }, { "data", { { "tuloOrderId", "JP00000009" } } } };
};

TEST_F(AirPayCheckTest, PricesCompareAsAmounts)
{
    // Numbers and texts mix freely and a null price counts as 0. The last pair is 2^24 and 2^24 +
    // 1; a float has 24 significant bits and would round the second down to the first.
    struct Case {
        Json before;
        Json now;
        bool isSame;
    } cases[]
        = { { 1234.5, "1234.50", true }, { "770", 770, true }, { Json(), 0, true }, { "1234.50", "1234.51", false },
              // Single-precision floats would call these equal.
              { "16777216", "16777217", false } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.before.dump() + " " + row.now.dump());
        EXPECT_EQ(TLFJPOrderWillPayCheck::isSamePrice(row.before, row.now), row.isSame);
    }
}

TEST_F(AirPayCheckTest, AnUnchangedPriceOpensTheConfirmation)
{
    auto payCheck = check();
    auto sent = AirTestSupport::paramsOf(backEnd.requests().back());
    EXPECT_EQ(sent, (Json { { "profileID", "P100" }, { "tuloOrderId", "JP00000001" } }));
    // The exact log also fixes the order: the screen is created, initialised, then given the order
    // that was checked.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJPOrderSuccessVC init", "TLFJPOrderSuccessVC initWithFromePay: 0",
            "TLFJPOrderSuccessVC setOrderID: JP00000001" }));

    // No "data": the price counts as unchanged.
    ScreenStandIns::reset();
    checkReply = Json { { "isSuccess", "Y" } };
    payCheck = check();
    EXPECT_EQ(ScreenStandIns::log().size(), 3u);
}

TEST_F(AirPayCheckTest, AChangedPriceAsksAndANewOrderIsPaidAndReloaded)
{
    // Only ddxj changes; ddyj stays at 1234.5, so the two now differ.
    checkReply.update([&](Json& value) { value["data"]["ddxj"] = 1300; });
    auto payCheck = check();
    EXPECT_EQ(alertMessage(), "价格有变化，是否自动生成新订单");
    EXPECT_TRUE(ScreenStandIns::log().empty());
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    settle();
    // Just the check itself: cancelling sends no reorder.
    EXPECT_EQ(backEnd.requests().size(), 1u);
    EXPECT_EQ(screen->reloads, 0);

    payCheck = check();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    auto reorder = backEnd.requests().back();
    EXPECT_EQ(reorder.path, "/travel_api/orders/reOrder");
    auto sent = AirTestSupport::paramsOf(reorder);
    EXPECT_EQ(sent["tuloOrderId"], "JP00000001");
    EXPECT_EQ(sent["callFrom"], 2);
    // The amount sent is the new price from the check's reply, not the payTotal the order came
    // with.
    EXPECT_EQ(sent["orderNPrice"], 1300);
    EXPECT_EQ(ScreenStandIns::log().back(), "TLFJPOrderSuccessVC setOrderID: JP00000009");
    // The check takes over the new order's number, so what follows refers to JP00000009 and no
    // longer to the order first handed in.
    EXPECT_EQ(payCheck->orderID, "JP00000009");
    EXPECT_EQ(screen->reloads, 1);
}

TEST_F(AirPayCheckTest, FailuresAreNamed)
{
    // The body still reports success with an unchanged price, so the HTTP status alone has to
    // cause the failure.
    checkStatus = 500;
    auto payCheck = check();
    EXPECT_EQ(alertMessage(), "订单信息异常");
    AlertPresenter::shared().resetForTesting();

    checkStatus = 200;
    // A changed price is needed to get past the check and reach the reorder, whose failures come
    // next.
    checkReply.update([&](Json& value) { value["data"]["ddxj"] = 1300; });
    // A failReason is shown word for word; without one a general text takes its place.
    for (auto [reply, shown] :
        { std::pair { Json { { "isSuccess", "N" }, { "failReason", "航班已起飞" } }, "航班已起飞" },
            { Json { { "isSuccess", "N" } }, "服务器开小差儿了，请稍后再试" } }) {
        reorderReply = reply;
        payCheck = check();
        ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
        settle();
        EXPECT_EQ(alertMessage(), shown);
        AlertPresenter::shared().resetForTesting();
    }
    // The log is not reset within this test, so this covers all three failures at once.
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(AirPayCheckTest, AReorderThatNamesNoOrderFailsAndKeepsTheOrder)
{
    checkReply.update([&](Json& value) { value["data"]["ddxj"] = 1300; });
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        // The log and the reload count outlive a row, so both are cleared or an earlier success
        // would pass for this one.
        ScreenStandIns::reset();
        screen->reloads = 0;
        reorderReply = Json { { "isSuccess", "Y" }, { "data", BlankIds::with(Json::object(), "tuloOrderId", row) } };
        auto payCheck = check();
        ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
        settle();
        // A row with an id is one the reorder should accept, and the id is the form expected on
        // the screen. The rows without one must leave the old order, the caller and the
        // confirmation untouched.
        if (row.id) {
            EXPECT_EQ(ScreenStandIns::log().back(), "TLFJPOrderSuccessVC setOrderID: " + *row.id);
            EXPECT_EQ(payCheck->orderID, *row.id);
            EXPECT_EQ(screen->reloads, 1);
        } else {
            EXPECT_EQ(alertMessage(), "订单验证失败");
            EXPECT_TRUE(ScreenStandIns::log().empty());
            EXPECT_EQ(payCheck->orderID, "JP00000001");
            EXPECT_EQ(screen->reloads, 0);
        }
        AlertPresenter::shared().resetForTesting();
    }
    // A reply without its "data" names nothing either.
    reorderReply = Json { { "isSuccess", "Y" } };
    // The price is still the changed one, and the loop's last step removed its alert, so the
    // failure read below belongs to this reply.
    auto payCheck = check();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    EXPECT_EQ(alertMessage(), "订单验证失败");
    EXPECT_EQ(payCheck->orderID, "JP00000001");
}
