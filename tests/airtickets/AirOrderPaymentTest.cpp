// The payment confirmation of an air-ticket order and its pay success: the pay summary and its countdown with the
// catch-up after the background, the timeout on and off screen, the pay dictionary of each platform, the pay result (a
// pay app's claim is checked against the order), leaving by where the screen came from, and the tracking names.

#include "tests/airtickets/AirTestSupport.h"
#include "tests/analytics/TrackingRecords.h"

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/orders/TLFJPOrderListVC.h"
#include "src/airtickets/orders/TLFJPOrderPaySuccessVC.h"
#include "src/airtickets/orders/TLFJPOrderSucInfoModel.h"
#include "src/airtickets/orders/TLFJPOrderSuccessVC.h"
#include "src/cinema/orders/TLXuanZuoTimeView.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The app delegate's part of a bus call: the manager's class method of that selector runs, so a recorder can
// take the manager's place.
class PaymentAppDelegate : public AirTestSupport::AppDelegate {
    TULO_OBJECT(PaymentAppDelegate, NSObject)
};

}

// The two entries take the same three arguments: a class name, a method name and an object holding
// the parameters. They differ in what the caller gets back: an empty value from the first, the
// method's own result from the second.
TULO_REGISTER_CLASS(PaymentAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](PaymentAppDelegate&, const Values& arguments) {
            // If the third argument is of another type, nothing is called. The first two must be
            // JSON strings, since they are read through a pointer to the text inside.
            if (auto parameters = arguments.at(2).objectAs<TLBPluginArguments>())
                ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                    *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
            return Value();
        }),
    TULO_METHOD(
        "synHandleMethodBackPluginName:MethodName:paramAray:", [](PaymentAppDelegate&, const Values& arguments) {
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            // An empty value is returned when there are no parameters to pass on, so the caller
            // cannot tell this from a method that returned nothing.
            if (!parameters)
                return Value();
            return ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
                *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
        }))

namespace {

// One flight of the pay information. Type 1 marks the outbound and 2 the return flight; a test
// passes another type to get a flight that is neither. Times, airports and terminals are the same
// for each flight, so expected texts differ by city and flight number.
Json confirmationFlight(int type, const char* from, const char* to, const char* number)
{
    return { { "gx", false }, { "jtcs", false }, { "flightType", type }, { "startCity", from }, { "arriveCity", to },
        { "startTime", "2024-03-10 07:30" }, { "arriveTime", "2024-03-10 09:45" }, { "airline", "东方航空" },
        { "airlineNo", number }, { "startPort", "首都机场" }, { "arrivePort", "虹桥机场" }, { "startTerminal", "T3" },
        { "arriveTerminal", "T2" } };
}

}

// Builds on the tracking fixture, because the page names sent for analytics are checked together
// with the screens. The state of the order at the store, the ads and the pay information can each
// be changed between requests.
class AirOrderPaymentTest : public TrackingTest {
protected:
    void SetUp() override
    {
        // The tracking part is set up first and taken down last, so it surrounds whatever the
        // screens do in between.
        TrackingTest::SetUp();
        TestSupport::setUpSandbox("AirOrderPaymentTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        backEnd.routeOthers([this](const RecordedRequest& request) {
            if (request.path == "/travel_api/orders/sdetail")
                return FakeReply { .body = payInfoReply.get().dump() };
            if (request.path == "/travel_api/tuload/getAd")
                return FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", ads.get() } }.dump() };
            // This reply holds nothing but the order's state, which is what decides whether a
            // claimed payment counts.
            if (request.path == "/travel_api/orders/detail")
                return FakeReply { .body
                    = Json { { "isSuccess", "Y" }, { "data", { { "orderStatus", orderState.load() } } } }.dump() };
            return FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() };
        });
        // The managers are replaced by recorders of the listed selectors. Each call becomes a log
        // entry with its arguments, and the tests compare those entries as text.
        ScreenStandIns::replaceManager("TLMAirTicketManager",
            { "airTicketGotoPayWithOrderDict:frome:", "toMyTuloVCWithData:tempData:", "backToFirstNavController",
                "getCuXiaoListBCL:eVar3:prop27:", "pushTLWebViewControllerFromNav:URL:title:dicWebBCL:" });
        ScreenStandIns::replaceManager("TPTabBarManager", { "showBottomView:animation:" });
        // No selector is recorded for the search home. The class is replaced only so that a plain
        // screen of that name can stand in the navigation stack.
        ScreenStandIns::replaceScreen("TLFJPHomeVC", {});
        ScreenStandIns::reset();
        // With a manual clock the countdown moves only when a test moves it, so the texts can be
        // checked to the second.
        Clock::useManual(1709000000);
        member.setUp();
        appDelegate = std::make_shared<PaymentAppDelegate>();
        // The delegate needs the window made by member.setUp, so this comes after it.
        appDelegate->appWindow = member.window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        member.window->setRootViewController(navigation);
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
        TrackingTest::TearDown();
    }

    // fromPay is 1 when the screen opens just after the order was made and 0 for an existing
    // order; it decides where leaving leads. The values are set by selector name, and before the
    // push, since loading starts with the screen.
    Ref<TLFJPOrderSuccessVC> open(int fromPay)
    {
        auto made
            = std::dynamic_pointer_cast<TLFJPOrderSuccessVC>(ClassRegistry::shared().create("TLFJPOrderSuccessVC"));
        EXPECT_TRUE(made);
        made->performSelector("initWithFromePay:", { Value(Json(fromPay)) });
        made->performSelector("setOrderID:", { Value(Json("JP00000001")) });
        made->performSelector("setStrLastPageName:", { Value(Json("机票购物流程:填写订单页")) });
        navigation->pushViewController(made, false);
        settle();
        return made;
    }

    // Moves the clock by just 0.01 seconds, so that settling hardly touches the countdown.
    void settle() { AirTestSupport::settle(0.01); }

    std::string timeText(const TLFJPOrderSuccessVC& screen) { return screen.timeView->timeLabel->text(); }

    size_t requestsTo(const std::string& path) { return AirTestSupport::sentTo(backEnd, path).size(); }

    FakeBackEnd backEnd;
    AirTestSupport::LoggedInWindow member;
    std::shared_ptr<PaymentAppDelegate> appDelegate;
    Ref<SBNavigationController> navigation;
    // State 2 counts as paid, so a claimed payment succeeds unless a test sets another state.
    std::atomic<int> orderState { 2 };
    ServerShared<Json> ads = Json::array();
    // The payable amount is text while the total is a number, and the screen has to show both with
    // two decimals. The remaining time is in milliseconds.
    ServerShared<Json> payInfoReply = Json { { "isSuccess", "Y" },
        { "data",
            { { "tuloOrderId", "JP00000001" }, { "totoalCount", 800 }, { "quanCount", 30 }, { "yuerCount", 0 },
                { "payCount", "770.5" }, { "restTime", 900500 },
                { "tickets", Json::array({ confirmationFlight(1, "北京", "上海", "MU5101") }) } } } };
};

TEST_F(AirOrderPaymentTest, ThePaySummaryMapsEveryKey)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFJPOrderSucInfoModel", payInfoReply.get()["data"]));
}

TEST_F(AirOrderPaymentTest, TheSummaryShowsExactAmountsAndTheCountdownCatchesUpAfterTheBackground)
{
    auto screen = open(1);
    auto asked = backEnd.requests().back();
    EXPECT_EQ(asked.path, "/travel_api/orders/sdetail");
    EXPECT_EQ(AirTestSupport::paramsOf(asked), (Json { { "profileID", "P100" }, { "tuloOrderId", "JP00000001" } }));
    auto texts = UIDriver::visibleTexts(member.window);
    // The text is added to the failure message, because the loop would otherwise not tell which
    // one was not found.
    for (const char* shown : { "支付确认", "为保证出票成功，请尽快付款", "请选择支付平台", "支付宝钱包支付", "微信支付",
             "银联在线支付", "JP00000001", "￥800.00", "￥770.50", "确认支付" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    EXPECT_EQ(screen->labPayCount->text(), "￥770.50");
    // 900500 ms: 900 whole seconds.
    EXPECT_EQ(timeText(*screen), "剩余支付时间15分0秒");
    Clock::advance(1);
    EXPECT_EQ(timeText(*screen), "剩余支付时间14分59秒");

    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName("applicationDidEnterBackground", nullptr);
    // The time passes between the two notifications, so the countdown has to take it off in one
    // step on becoming active. From 14 minutes 59 that is 899 - 60.5 = 838.5 seconds, shown as 13
    // minutes 58.
    Clock::jumpInBackground(60.5);
    center.postNotificationName("applicationDidBecomeActive", nullptr);
    EXPECT_EQ(timeText(*screen), "剩余支付时间13分58秒");

    auto records = tableRecords();
    ASSERT_FALSE(records.empty());
    // The page name is built from the loaded flight, so it can be recorded only once the pay
    // information is there. prop27 is the page name handed over when the screen was opened.
    EXPECT_EQ(records.back().name, "机票购物流程:订单成功页:单程:北京-上海:东方航空MU5101");
    EXPECT_EQ(records.back().data.at("prop27"), "机票购物流程:填写订单页");
}

TEST_F(AirOrderPaymentTest, UnderASecondLeftTheButtonIsOffAndTheTimeoutAlertLeadsToTheReloadedList)
{
    // 999 milliseconds make no whole second, so the order counts as timed out as soon as it is
    // loaded.
    payInfoReply.update([&](Json& value) { value["data"]["restTime"] = 999; });
    auto list = std::make_shared<TLFJPOrderListVC>();
    navigation->pushViewController(list, false);
    // A further screen lies between the list and the payment. Going back one step would end there,
    // so the check below proves that the list itself was looked up in the stack.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    // The list has already loaded once on being opened, so only a rise above this count shows the
    // reload.
    auto listRequests = requestsTo("/travel_api/orders/dflights/orderSummaries");
    auto screen = open(0);
    EXPECT_FALSE(screen->payButton->isEnabled());
    EXPECT_EQ(AirTestSupport::alertTitle(), "订单未在30分钟内支付，超时订单取消，请重新购票");
    EXPECT_TRUE(screen->daoJiShiChaoShi);
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_GT(requestsTo("/travel_api/orders/dflights/orderSummaries"), listRequests);
}

TEST_F(AirOrderPaymentTest, RunningOutUnderAnotherScreenOnlyTurnsTheButtonOff)
{
    // 2500 milliseconds leave two whole seconds, and the clock moves three while another screen
    // lies on top.
    payInfoReply.update([&](Json& value) { value["data"]["restTime"] = 2500; });
    auto screen = open(0);
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    Clock::advance(3);
    EXPECT_FALSE(screen->payButton->isEnabled());
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    // The flag stays unset together with the alert. Off screen, running out turns off the button
    // and does nothing else.
    EXPECT_FALSE(screen->daoJiShiChaoShi);
}

TEST_F(AirOrderPaymentTest, EachPlatformPaysTheOrderAsAnAirTicketOrder)
{
    auto screen = open(1);
    // The pay codes by row: rows 0, 1 and 2 pay with 1, 5 and 3. The code is not the row number,
    // so a change in the order of the rows must be made here too.
    const char* codes[] = { "1", "5", "3" };
    // The rows go from last to first, so each pass chooses a different row from the one before it.
    for (long row : { 2, 1, 0 }) {
        SCOPED_TRACE(row);
        ScreenStandIns::reset();
        ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        EXPECT_EQ(screen->payTypeIndex, row);
        ASSERT_TRUE(UIDriver::tap(screen->payButton));
        settle();
        Json order { { "payId", codes[row] }, { "payType", "6" }, { "orderId", "JP00000001" } };
        // The whole log is compared, so a second payment call or an extra key in the order fails
        // the test.
        EXPECT_EQ(ScreenStandIns::log(),
            (std::vector<std::string> { "TLMAirTicketManager airTicketGotoPayWithOrderDict:frome: " + order.dump()
                + " <TLFJPOrderSuccessVC>" }));
    }
}

// Pay information that names no order offers to load it again and never pays an order "".
TEST_F(AirOrderPaymentTest, PayInformationWithoutAnOrderIsNotShownToPay)
{
    // A copy of the first reply is kept, because payInfoReply is overwritten in each pass and
    // every row has to start from the full data.
    auto shown = payInfoReply.get();
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        payInfoReply = Json { { "isSuccess", "Y" }, { "data", BlankIds::with(shown["data"], "tuloOrderId", row) } };
        auto screen = open(1);
        // A row with an id is one that still names an order, and only then is the pay button made
        // at all. In the other rows the pointer stays null, so nothing can be tapped.
        EXPECT_EQ(screen->payButton != nullptr, row.id.has_value());
        if (row.id) {
            ScreenStandIns::reset();
            ASSERT_TRUE(UIDriver::tap(screen->payButton));
            settle();
            ASSERT_EQ(ScreenStandIns::log().size(), 1u);
            // The number must reach the payment as the row gives it, so it is looked for with its
            // key and quotes.
            EXPECT_NE(ScreenStandIns::log()[0].find("\"orderId\":\"" + *row.id + "\""), std::string::npos)
                << ScreenStandIns::log()[0];
        } else {
            EXPECT_FALSE(UIDriver::findByText(member.window, "确认支付"));
        }
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(AirOrderPaymentTest, APayAppsClaimOpensThePaySuccessOnlyOnceTheOrderIsPaid)
{
    auto screen = open(1);
    // A result without any content is reported as an abnormal payment. The alert is cleared
    // afterwards so that it does not hide the outcome of the next results.
    screen->payResult(Json());
    settle();
    EXPECT_EQ(AirTestSupport::alertMessage(), "支付出现异常！");
    AlertPresenter::shared().resetForTesting();

    screen->payResult({ { "resultId", "3" } });
    settle();
    // A result other than 1 claims no payment, so the store is not asked about the order.
    EXPECT_EQ(requestsTo("/travel_api/orders/detail"), 0u);

    // Here the claim and the store disagree. The order is looked up once, the screen stays, and
    // the button remains on so that the person can pay again.
    orderState = 1;
    screen->payResult({ { "resultId", "1" } });
    settle();
    EXPECT_EQ(requestsTo("/travel_api/orders/detail"), 1u);
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_TRUE(screen->payButton->isEnabled());

    orderState = 2;
    // The result id is a number here and text above; both forms have to be understood as a claim.
    screen->payResult({ { "resultId", 1 } });
    settle();
    auto success = std::dynamic_pointer_cast<TLFJPOrderPaySuccessVC>(navigation->topViewController());
    ASSERT_TRUE(success);
    // The pay success gets the same order object instead of loading it again. This screen's page
    // name becomes its last page, and its own name keeps the trip part.
    EXPECT_EQ(success->orderPayInfo, screen->orderPayInfo);
    EXPECT_EQ(success->strWflx, "单程");
    EXPECT_EQ(success->strLastVPageName, "机票购物流程:订单成功页:单程:北京-上海:东方航空MU5101");
    EXPECT_EQ(success->strPageName, "机票支付流程:支付成功页:单程:北京-上海:东方航空MU5101");
}

// A person may choose another platform after a pay app was opened, then pay in the app left: the pay success names
// the platform whose payment answered, not the row chosen last.
TEST_F(AirOrderPaymentTest, ThePaySuccessNamesThePlatformThatPaid)
{
    auto screen = open(1);
    // Row 1 pays with code 5, while the result below answers with code 1, which belongs to row 0.
    // The name shown must follow the code in the result.
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath::indexPathForRow(1, 0)));
    screen->payResult({ { "resultId", 1 }, { "payId", "1" }, { "payType", "6" }, { "orderId", "JP00000001" } });
    settle();
    auto success = std::dynamic_pointer_cast<TLFJPOrderPaySuccessVC>(navigation->topViewController());
    ASSERT_TRUE(success);
    EXPECT_EQ(success->strPaidBy, "支付宝钱包支付");
    auto texts = UIDriver::visibleTexts(member.window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "支付方式：支付宝钱包支付"), texts.end());
}

// What the person sees after a pay app claimed success, by the order's state at the store: only the paid states
// (being ticketed, ticketed, ticketing failed, done) open the pay success; every other says it is not confirmed.
TEST_F(AirOrderPaymentTest, AfterAClaimOnlyTheStoresPaidStatesCountAsPaid)
{
    // The rows include 0 and 9, which are no known states, to show that an unknown state counts as
    // not paid.
    const std::pair<int, bool> rows[] = { { 1, false }, { 2, true }, { 3, true }, { 4, true }, { 5, false },
        { 6, true }, { 0, false }, { 9, false } };
    for (const auto& [state, isPaid] : rows) {
        SCOPED_TRACE(state);
        auto screen = open(1);
        // An unpaid row leaves its alert up, so it is cleared before the next claim; otherwise a
        // paid row would find the old title.
        AlertPresenter::shared().resetForTesting();
        orderState = state;
        screen->payResult({ { "resultId", 1 } });
        settle();
        bool opened = std::dynamic_pointer_cast<TLFJPOrderPaySuccessVC>(navigation->topViewController()) != nullptr;
        EXPECT_EQ(opened, isPaid);
        EXPECT_EQ(AirTestSupport::alertTitle(), isPaid ? std::string() : std::string(TLPayNotConfirmedAlert::title));
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(AirOrderPaymentTest, LeavingAsksThenGoesWhereTheScreenCameFrom)
{
    auto home = ClassRegistry::shared().create("TLFJPHomeVC");
    navigation->pushViewController(std::dynamic_pointer_cast<UIViewController>(home), false);
    // The screen in between makes the two ways of leaving differ: one step back would end on it,
    // while leaving a new order has to go past it to the home.
    auto middle = std::make_shared<SBViewController>();
    navigation->pushViewController(middle, false);
    auto screen = open(1);
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnLeft()));
    settle();
    EXPECT_EQ(AirTestSupport::alertTitle(), "是否放弃支付订单？");
    // Turning the question down keeps the payment on screen, and the button must ask again the
    // next time.
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    settle();
    EXPECT_EQ(navigation->topViewController(), screen);
    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnLeft()));
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    EXPECT_EQ(navigation->topViewController(), home);

    // From an existing order, not timed out: one screen back.
    navigation->pushViewController(middle, false);
    screen = open(0);
    // back is called directly here, which leaves out the question that the left button asks first.
    screen->back();
    settle();
    EXPECT_EQ(navigation->topViewController(), middle);

    // Just after the order was made but without the search home: the screen stays.
    navigation->popToRootViewControllerAnimated(false);
    screen = open(1);
    screen->back();
    settle();
    // The home was taken off the stack above, so there is nothing to go back to. Staying put is
    // the expected result, not a fall back to the root.
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(AirOrderPaymentTest, PageNamesForOneAndTwoFlightsAndNoneOtherwise)
{
    // The screen is not shown; the names are worked out from the tickets alone. One screen serves
    // all rows, so the last two also show that names set by earlier rows are cleared.
    auto screen = std::make_shared<TLFJPOrderSuccessVC>();
    auto go = confirmationFlight(1, "北京", "上海", "MU5101");
    auto back = confirmationFlight(2, "上海", "北京", "MU5102");
    // One flight makes a one-way name and two a return name, where the route is the first flight's
    // and each flight number is marked with its direction. Three flights or none make no name.
    struct Case {
        Json tickets;
        const char* pageName;
        const char* kind;
    } cases[] = { { Json::array({ go }), "机票购物流程:订单成功页:单程:北京-上海:东方航空MU5101", "单程" },
        { Json::array({ go, back }), "机票购物流程:订单成功页:往返:北京-上海:东方航空MU5101(去程)东方航空MU5102(返程)",
            "往返" },
        { Json::array({ go, back, go }), "", "" }, { Json(), "", "" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tickets.dump());
        screen->pageNameGetFrom(row.tickets);
        EXPECT_EQ(screen->strPageName, row.pageName);
        EXPECT_EQ(screen->strWflx, row.kind);
    }
}

// MARK: - The pay success

namespace {

// Holds only the order number and the flights, which is enough for the text lines. A test that
// needs the amount sets it on the result.
Ref<TLFJPOrderSucInfoModel> paidOrder(const Json& tickets)
{
    return TLFJPOrderSucInfoModel::fromData({ { "tuloOrderId", "JP00000001" }, { "tickets", tickets } });
}

}

TEST_F(AirOrderPaymentTest, ThePaySuccessLinesFollowTheFlights)
{
    auto go = confirmationFlight(1, "北京", "上海", "MU5101");
    auto back = confirmationFlight(2, "上海", "北京", "MU5102");
    // Works on a copy of the outbound flight, so the marks of one row do not leak into the next.
    auto marked = [&](bool shared, bool stops) {
        auto flight = go;
        flight["gx"] = shared;
        flight["jtcs"] = stops;
        return Json::array({ flight });
    };
    // A single flight gives date, departure and arrival, with the date cut off the times. Two
    // flights give the route and one line per direction, picked by flight type: type 0 fits
    // neither, so the return line stays empty. Three flights leave the lines empty.
    struct Case {
        Json tickets;
        std::vector<std::string> lines;
    } cases[] = {
        { marked(true, true),
            { "2024-03-10东方航空MU5101（共享/经停）", "07:30出发 首都机场T3", "09:45到达 虹桥机场T2" } },
        { marked(true, false), { "2024-03-10东方航空MU5101（共享）", "07:30出发 首都机场T3", "09:45到达 虹桥机场T2" } },
        { marked(false, true), { "2024-03-10东方航空MU5101（经停）", "07:30出发 首都机场T3", "09:45到达 虹桥机场T2" } },
        { marked(false, false), { "2024-03-10东方航空MU5101", "07:30出发 首都机场T3", "09:45到达 虹桥机场T2" } },
        { Json::array({ go, back }),
            { "北京-上海（往返）", "去程 2024-03-10 07:30 首都机场T3", "返程 2024-03-10 07:30 首都机场T3" } },
        // A return order whose reply lacks the return flight.
        { Json::array({ go, confirmationFlight(0, "上海", "北京", "MU5102") }),
            { "北京-上海（往返）", "去程 2024-03-10 07:30 首都机场T3", "" } },
        { Json::array({ go, back, go }), { "", "", "" } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tickets.dump());
        auto success = std::make_shared<TLFJPOrderPaySuccessVC>();
        success->orderPayInfo = paidOrder(row.tickets);
        // The lines are filled without showing the screen, so only the order set just before has
        // an influence.
        success->fillOrderLines();
        // The order number shows in each row, even where the flights give no lines.
        EXPECT_EQ(success->lab1, "订单号：JP00000001");
        EXPECT_EQ((std::vector<std::string> { success->lab2, success->lab3, success->lab4 }), row.lines);
    }
}

TEST_F(AirOrderPaymentTest, ThePaySuccessShowsTheFirstAdAndOpensOnlyItsWebLink)
{
    // Two ads are sent so that the test can tell that just the first one is shown.
    ads = Json::array({ { { "aid", 1 }, { "name", "机票返券" }, { "plk", "https://m.tulo.example/act/air.html" } },
        { { "aid", 2 }, { "name", "第二个" }, { "plk", "https://m.tulo.example/act/other.html" } } });
    auto success = std::make_shared<TLFJPOrderPaySuccessVC>();
    success->orderPayInfo = paidOrder(Json::array({ confirmationFlight(1, "北京", "上海", "MU5101") }));
    // Set on the order object before the push, because paidOrder leaves the amount out.
    success->orderPayInfo->payCount = "1250.5";
    success->strPageName = "机票支付流程:支付成功页:单程:北京-上海:东方航空MU5101";
    navigation->pushViewController(success, false);
    settle();
    // Four rows belong to the order and the fifth is the ad, so the ad is row 4. Without ads there
    // are four rows, as the next test shows.
    ASSERT_EQ(success->sbTableView->numberOfRowsInSection(0), 5);
    auto texts = UIDriver::visibleTexts(member.window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "实付金额：￥1250.50"), texts.end()) << "the amount paid shows";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "机票返券"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "第二个"), texts.end());

    ScreenStandIns::reset();
    ASSERT_TRUE(UIDriver::selectRow(success->sbTableView, NSIndexPath::indexPathForRow(4, 0)));
    settle();
    auto log = ScreenStandIns::log();
    // The tap makes two calls in this order: the tracking data is asked for first, then the web
    // page is opened.
    ASSERT_EQ(log.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // entry begins. The two spaces after the ad's name surround an empty second argument.
    EXPECT_EQ(
        log[0].rfind("TLMAirTicketManager getCuXiaoListBCL:eVar3:prop27: 机票返券  机票支付流程:支付成功页", 0), 0u)
        << log[0];
    EXPECT_NE(log[1].find("pushTLWebViewControllerFromNav:URL:title:dicWebBCL: <SBNavigationController> "
                          "https://m.tulo.example/act/air.html 机票返券"),
        std::string::npos)
        << log[1];

    // Anything but a web address opens nothing.
    success->aryAd[0]->plk = "javascript:alert(1)";
    ScreenStandIns::reset();
    ASSERT_TRUE(UIDriver::selectRow(success->sbTableView, NSIndexPath::indexPathForRow(4, 0)));
    // The log is empty, so a refused link is not tracked as opened either.
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(AirOrderPaymentTest, ThePaySuccessLeadsToTheOrdersOrBackHomeWithTheTabBar)
{
    auto success = std::make_shared<TLFJPOrderPaySuccessVC>();
    success->orderPayInfo = paidOrder(Json::array());
    // A plain screen lies under the pay success, so the stack is three deep and going home has to
    // take off two screens.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    navigation->pushViewController(success, false);
    settle();
    EXPECT_EQ(success->sbTableView->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(success->isSupportShouShiBack);

    ScreenStandIns::reset();
    // The orders are opened through the manager with both arguments null, so no order is named in
    // the call.
    ASSERT_TRUE(UIDriver::tapText(member.window, "查看订单"));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLMAirTicketManager toMyTuloVCWithData:tempData: null null" }));

    ScreenStandIns::reset();
    ASSERT_TRUE(UIDriver::tapText(member.window, "再逛逛"));
    settle();
    // The order of the entries counts: the manager is told to go back first, and the tab bar is
    // shown afterwards.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLMAirTicketManager backToFirstNavController ", "TPTabBarManager showBottomView:animation: true true" }));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}
