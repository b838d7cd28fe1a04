#include "src/payment/TLFCashierVC.h"

#include "src/payment/TLFPayManager.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/payment/TLSYTSongLiWuPaySucVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/kits/SendMessageToWXReq.h"
#include "platform/kits/WXApi.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakePaymentProvider.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {

constexpr const char* deskPath = "/mobile/cashier/queryCashierInfoV2.jsp";

// Gives the test's window to code that asks the application's delegate for it.
class CashierAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

}

namespace {

// Numbers the rows from 1 in list order, as strings: ALIPAY gets "1" and TENPAY "6". Tests that
// pay with the first row therefore pay with ALIPAY, and BESTPAY, fifth, stays hidden while the
// desk shows three.
Json sixRows()
{
    Json rows = Json::array();
    int payTal = 1;
    for (auto code : { "ALIPAY", "WEIXINPAY", "UNIONPAY", "CMBCHINAY", "BESTPAY", "TENPAY" })
        rows.push_back({ { "payTal", std::to_string(payTal++) }, { "bankCode", code }, { "bankName", code } });
    return rows;
}

Json onlineDesk(const Json& header = Json::object())
{
    // Keys in the header argument replace these defaults or are added to them, so { "payAmount",
    // "" } takes the place of 199.00. A key cannot be removed this way, which is why tests that
    // need a desk without an amount erase it afterwards.
    Json head { { "payAmount", "199.00" }, { "orderType", "1" }, { "orderTypeName", "普通" } };
    head.update(header);
    return { { "isSuccess", "Y" }, { "payType", "1" }, { "payListShowNum", "3" }, { "cashierHeadInfo", head },
        { "payList", sixRows() } };
}

class TLFCashierVCTest : public PaymentBackEndTest {
protected:
    void SetUp() override
    {
        PaymentBackEndTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "strFormVCType" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        ScreenStandIns::registerScreen("TLSYTSongLiWuPaySucVC", {}, { "initWithOrderId:" });
        ScreenStandIns::registerScreen("TLSYTPayActivityVC", {}, { "initWithURL:title:", "reqPinTuanSuccessPay:" });
        // The Alipay app never answers: the test reports the outcome through the pay manager.
        backEnd.route("POST", "/mobile/pay/payInfo.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","sdkInfo":"{\"key\":\"order\"}"})" });
        AlipaySDK::defaultService()->payScript.delivery = PayKitScript::Delivery::Never;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        appDelegate = std::make_shared<CashierAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        opener = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(opener);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        AlipaySDK::defaultService()->resetForTesting();
        cashier = nullptr;
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        PaymentBackEndTest::TearDown();
    }

    // Lets the screen come to rest: time moves on, transitions end and the window is walked once,
    // with the texts thrown away. Each call also ages the desk by half a second, so the tests
    // around the one-minute limit use steps such as 30 and 90 seconds, well clear of it.
    void settle()
    {
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
    }

    // Opens a cashier for order "O1" from that source against the desk reply and waits for the reply.
    void open(const Json& desk, unsigned long long source = 1, TLFCashierVC::FinishedBlock success = nullptr,
        TLFCashierVC::CloseBlock close = nullptr)
    {
        backEnd.route("POST", deskPath, FakeReply { .body = desk.dump() });
        // The factory takes the close block before the success block, the reverse of this helper's
        // own parameters.
        cashier = TLFCashierVC::cashierWithModel(TLMCashierModel::cashierModel("O1", source, 1, std::nullopt),
            std::move(close), std::move(success), nullptr);
        navigation->pushViewController(cashier, false);
        settle();
        // The count covers the whole test. When a test opens several cashiers, the first one's
        // request already meets it, and the later opens rely on the network settling inside
        // waitForDesk.
        waitForDesk(1);
    }

    // The count is the total of desk requests since the host started, so the first re-read waits
    // for 2. A failed assertion here leaves only this helper; the calling test goes on.
    void waitForDesk(size_t count)
    {
        ASSERT_TRUE(waitForBodies(deskPath, count));
        TestSupport::settleNetwork();
        settle();
    }

    // Names of the tracked page states in call order; other kinds of analytics calls are passed
    // over.
    static std::vector<std::string> trackedStates()
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        }
        return names;
    }
    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }
    // Only the log entries that begin with "TL" count, so lines a test adds under another word,
    // such as "activity", are left out.
    std::vector<std::string> landings() { return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TL"); }

    // Reports the outcome through the channel that the last tap started.
    void report(const Json& outcome)
    {
        auto manager = TLFPayManager::payManager();
        auto channel = manager->selectedPayPlugin;
        ASSERT_TRUE(channel);
        // A null outcome stands for a channel that completes without any result object, which is a
        // case of its own and not a failure code.
        if (outcome.is_null()) {
            manager->payCompletion()(channel, nullptr);
            settle();
            return;
        }
        auto result = std::make_shared<TLMCashierResultModel>();
        // An outcome without "result" reads as 0, the value the success tests rely on, so
        // report(Json::object()) means a plain success.
        result->enumPayResult = outcome.value("result", 0ULL);
        result->modelPay = manager->modelPay;
        // The activity is attached only when the outcome names an address. Without it activityInfo
        // stays as the result model made it, and the landing follows the order alone.
        if (outcome.contains("address")) {
            result->activityInfo = TLMCashierActivityModel::activityModelWithDict(
                { { "address", outcome["address"] }, { "activityAsk", "活动" } });
        }
        manager->payCompletion()(channel, result);
        settle();
    }

    void payWithFirstRow()
    {
        // Section 1 holds the pay rows, and its row 0 is ALIPAY. The kit is set never to answer,
        // so the payment stays open until the test calls report.
        ASSERT_TRUE(UIDriver::selectRow(cashier->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
        // The pay order's answer hands the payment to the pay app before the test reports its outcome.
        TestSupport::settleNetwork();
        settle();
    }

    Ref<UIWindow> window;
    Ref<CashierAppDelegate> appDelegate;
    Ref<SBViewController> opener;
    Ref<SBNavigationController> navigation;
    Ref<TLFCashierVC> cashier;
};

TEST_F(TLFCashierVCTest, ListsThePayRowsAndUnfoldsTheRestFromTheMoreRow)
{
    open(onlineDesk());
    EXPECT_EQ(bodiesTo(deskPath)[0],
        (Json { { "orderId", "O1" }, { "source", "1" }, { "orderSource", "1" }, { "cashierVersion", "v.0.1" } }));
    EXPECT_TRUE(shows("订单支付"));
    EXPECT_TRUE(shows("应付金额 ¥199.00"));
    ASSERT_TRUE(cashier->sbTableView);
    EXPECT_EQ(cashier->sbTableView->numberOfSections(), 2);
    // payListShowNum is 3, so three of the six rows show, followed by the row that unfolds the
    // rest: 3 + 1 = 4. Tapping that row, index 3, shows all six and removes it, so the count
    // becomes 6 and not 7.
    EXPECT_EQ(cashier->sbTableView->numberOfRowsInSection(1), 4);
    EXPECT_TRUE(shows("其它支付方式"));
    EXPECT_FALSE(shows("BESTPAY"));

    ASSERT_TRUE(UIDriver::selectRow(cashier->sbTableView, NSIndexPath::indexPathForRow(3, 1)));
    settle();
    EXPECT_EQ(cashier->sbTableView->numberOfRowsInSection(1), 6);
    EXPECT_FALSE(shows("其它支付方式"));
    EXPECT_EQ(trackedStates(), std::vector<std::string> { "购物流程:普通:订单成功页" }) << "one tracker per visit";
}

TEST_F(TLFCashierVCTest, OfflineLayoutsShowTheirRowAndFooter)
{
    // payType "3" brings a layout without a pay list: the shop from pickupAddress has a row, and
    // the footer offers the order and further shopping.
    open({ { "isSuccess", "Y" }, { "payType", "3" },
        { "cashierHeadInfo", { { "payAmount", "10.00" }, { "payWayDesc", "门店自提" } } },
        { "pickupAddress", { { "tradeName", "徐汇店" }, { "address", "漕溪北路1号" } } } });
    EXPECT_TRUE(shows("提交订单成功"));
    EXPECT_TRUE(shows("徐汇店"));
    EXPECT_TRUE(shows("查看订单"));
    EXPECT_TRUE(shows("再逛逛"));
    ASSERT_TRUE(UIDriver::tapText(window, "查看订单"));
    EXPECT_EQ(landings().front(), "TLMJumpToMyTuloParam init");
    EXPECT_NE(std::find(landings().begin(), landings().end(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205"),
        landings().end());
}

// The desk of an order the store closed asks nothing: the page says what became of the order and offers a way on,
// to the order (the list or detail the cashier came from, else the list that holds the order whatever its state), or
// the caller's own way out.
TEST_F(TLFCashierVCTest, AClosedOrderLeadsOnToTheOrderOrTheCallersWayOut)
{
    struct Row {
        const char* name;
        unsigned long long source;
        const char* orderType;
        bool hasCloseBlock;
        const char* button;
        const char* landing; // An account page, "popped", or "closed" by the caller's block.
    };
    const Row rows[] = {
        { "an ordinary order from its fill order", 1, "1", false, "查看订单", "205" },
        { "a gift order from its fill order", 1, "6", false, "查看订单", "501" },
        { "a prepaid-card order from its fill order", 1, "8", false, "查看订单", "507" },
        { "an order from its list", 2, "1", false, "查看订单", "popped" },
        { "a module's order", 1, "5", true, "返回", "closed" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "strFormVCType" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        // The order type decides the account page, so each row sets its own, while the empty
        // amount, the empty pay list and the two messages are the same for all rows.
        auto closed = onlineDesk({ { "payAmount", "" }, { "orderType", row.orderType },
            { "orderSubmitMes", "订单号：O1" }, { "payOrderMes", "订单已取消" } });
        closed["payList"] = Json::array();
        closed["bottomMes"] = "订单未扣款，无需退款";
        bool isClosedByCaller = false;
        TLFCashierVC::CloseBlock close;
        if (row.hasCloseBlock)
            close = [&isClosedByCaller](TLFCashierVC&) { isClosedByCaller = true; };
        open(closed, row.source, nullptr, close);
        EXPECT_TRUE(shows("订单已取消"));
        EXPECT_TRUE(shows("订单号：O1\n订单未扣款，无需退款"));
        EXPECT_TRUE(shows("再逛逛"));
        // A second tap while the cashier leaves lands nowhere a second time.
        ASSERT_TRUE(UIDriver::tapText(window, row.button));
        // The button may already be gone by now, so the result of this tap is left unchecked; the
        // jump count below shows whether it had an effect.
        UIDriver::tapText(window, row.button);
        settle();
        // A landing of three characters is an account page code such as "205" and needs exactly
        // one jump, in spite of the two taps. "popped" and "closed" need none.
        EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFJumpToMyTulo").size(),
            std::string(row.landing).size() == 3 ? 1u : 0u);
        std::string landing = isClosedByCaller ? "closed"
            : navigation->topViewController() == opener ? "popped"
                                                        : std::string();
        // A page code found in the log replaces whatever the stack suggested. The entry reads
        // "…jumpToMyTuloVCType=205", so cutting the prefix leaves "205".
        for (const auto& line : landings())
            if (line.starts_with("TLMJumpToMyTuloParam.jumpToMyTuloVCType="))
                landing = line.substr(std::string("TLMJumpToMyTuloParam.jumpToMyTuloVCType=").size());
        EXPECT_EQ(landing, row.landing);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(TLFCashierVCTest, AnUnusableDeskShowsTheNoNetworkViewAndRetries)
{
    // The reply says success but has an empty payType, so there is no layout to choose, and the
    // cashier shows its warning view instead.
    open({ { "isSuccess", "Y" }, { "payType", "" } });
    ASSERT_TRUE(cashier->superViewWarning);
    backEnd.route("POST", deskPath, FakeReply { .body = onlineDesk().dump() });
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    // Two requests in total: the one made on opening and the one from the retry button.
    waitForDesk(2);
    EXPECT_FALSE(cashier->superViewWarning);
    EXPECT_TRUE(shows("应付金额 ¥199.00"));
}

TEST_F(TLFCashierVCTest, ARefusedDeskSaysTheStoresReasonAndNotANetworkFault)
{
    struct Case {
        Json desk;
        const char* shown;
    } cases[] { { { { "isSuccess", "N" }, { "failReason", "订单不存在" } }, "订单不存在" },
        // Without words the store still answered: its reply could not be used.
        { { { "isSuccess", "N" }, { "failCode", "500" } }, "服务器开小差儿了，请稍后再试" },
        { { { "isSuccess", "N" }, { "failReason", "" } }, "服务器开小差儿了，请稍后再试" } };
    // Each row makes two requests, the refused one and the retry, so the waits run 1 and 2, then 3
    // and 4, then 5 and 6.
    size_t asked = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.desk.dump());
        backEnd.route("POST", deskPath, FakeReply { .body = row.desk.dump() });
        // Built here and not through open, whose wait for a single request would already be met
        // from the second row on.
        cashier = TLFCashierVC::cashierWithModel(
            TLMCashierModel::cashierModel("O1", 1, 1, std::nullopt), nullptr, nullptr, nullptr);
        navigation->pushViewController(cashier, false);
        settle();
        waitForDesk(++asked);
        ASSERT_TRUE(cashier->superViewWarning);
        EXPECT_TRUE(shows(row.shown));
        EXPECT_FALSE(shows("网络请求失败,请检查你的网络"));
        backEnd.route("POST", deskPath, FakeReply { .body = onlineDesk().dump() });
        ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
        waitForDesk(++asked);
        EXPECT_FALSE(cashier->superViewWarning);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(TLFCashierVCTest, SuccessLandsByOrderTypeAndTheActivityAddress)
{
    // The order decides the account page: 202 for an ordinary one, 205 for type 4 with payStatus
    // 2, 507 for type 9. Types 6 and 11 have success pages of their own. An activity address puts
    // the activity page first and passes the account code along, so type 4 with an address ends in
    // "205" there too.
    struct Case {
        const char* name;
        Json header;
        Json outcome;
        std::string landing;
    } cases[] = {
        { "ordinary", Json::object(), Json::object(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType=202" },
        { "all orders", { { "orderType", "4" }, { "payStatus", "2" } }, Json::object(),
            "TLMJumpToMyTuloParam.jumpToMyTuloVCType=205" },
        { "prepaid card", { { "orderType", "9" } }, Json::object(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType=507" },
        { "gift", { { "orderType", "6" } }, Json::object(), "pushed TLSYTSongLiWuPaySucVC" },
        { "group buy", { { "orderType", "11" } }, Json::object(), "TLSYTPayActivityVC reqPinTuanSuccessPay: O1" },
        { "activity", Json::object(), { { "address", "https://m.tulo.test/act" } },
            "activity https://m.tulo.test/act 活动 202" },
        { "activity, all orders", { { "orderType", "4" }, { "payStatus", "2" } },
            { { "address", "https://m.tulo.test/act" } }, "activity https://m.tulo.test/act 活动 205" },
    };
    // Logs the arguments in place of building a page: the address, the title and the code that
    // says where closing the page leads. It returns an empty value.
    ClassMethodStandIn activityPage(
        "TLSYTPayActivityVC", "cashierActivityVCWithUrl:title:closeVcType:", [](const Values& arguments) -> Value {
            ScreenStandIns::log().push_back("activity " + ScreenStandIns::describe(arguments));
            return Value();
        });
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScreenStandIns::reset();
        open(onlineDesk(row.header));
        payWithFirstRow();
        report(row.outcome);
        auto log = ScreenStandIns::log();
        // The gift page appears as the top of the stack and not under that wording in the log.
        // Adding the top controller's class name lets one search of the log serve every row.
        if (auto top = navigation->topViewController(); top && top != cashier)
            log.push_back(std::string("pushed ") + top->className());
        EXPECT_NE(std::find(log.begin(), log.end(), row.landing), log.end()) << testing::PrintToString(log);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

// Back from the background, a desk read a minute or more ago is read again, so that the time left to pay is the
// store's of now; within the minute, or while another screen covers the cashier, it is not.
TEST_F(TLFCashierVCTest, ADeskReadAMinuteAgoIsReadAgainOnTheReturn)
{
    // The note under the desk tells the replies apart, so the text on screen shows which read the
    // cashier is displaying.
    auto desk = [](const char* note) {
        auto reply = onlineDesk();
        reply["bottomMes"] = note;
        return reply;
    };
    open(desk("请在1小时内完成支付"));
    EXPECT_TRUE(shows("请在1小时内完成支付"));
    auto comeBack = [this](double seconds) {
        Clock::advance(seconds);
        // Posting the notification plays the return to the foreground. The clock has moved first,
        // so the cashier sees a desk that has aged by the time spent away.
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
        settle();
        TestSupport::settleNetwork();
        settle();
    };
    comeBack(30);
    EXPECT_EQ(bodiesTo(deskPath).size(), 1u) << "within the minute";
    backEnd.route("POST", deskPath, FakeReply { .body = desk("请在58分钟内完成支付").dump() });
    // The return after 30 seconds read nothing, so the age still counts from the first read: 30 +
    // 90 = 120 seconds and a little more from settling, past the minute.
    comeBack(90);
    ASSERT_EQ(bodiesTo(deskPath).size(), 2u);
    EXPECT_TRUE(shows("请在58分钟内完成支付"));
    EXPECT_FALSE(shows("请在1小时内完成支付"));
    // Cancelled meanwhile: the desk says so and has no amount, and the amount read before is not left on the screen.
    auto cancelled = onlineDesk({ { "payOrderMes", "订单已取消" } });
    // The amount has to be missing altogether, to show that the re-read clears the 199.00 drawn
    // earlier and does not merely skip the absent key.
    cancelled["cashierHeadInfo"].erase("payAmount");
    backEnd.route("POST", deskPath, FakeReply { .body = cancelled.dump() });
    comeBack(90);
    ASSERT_EQ(bodiesTo(deskPath).size(), 3u);
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "订单已取消"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "应付金额 ¥199.00"), texts.end());

    // A plain screen now covers the cashier. The 120 seconds that follow are well past the limit,
    // so only the cover can explain why the count stays at 3.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    settle();
    comeBack(120);
    EXPECT_EQ(bodiesTo(deskPath).size(), 3u) << "a covered cashier is not read";
}

// A payment refused in a page of the app (the bank's one-net page) brings no return from the background: the refusal
// itself reads a desk read a minute or more ago again, so an order cancelled meanwhile no longer shows its time left.
TEST_F(TLFCashierVCTest, ARefusedPaymentReadsAnOldDeskAgain)
{
    auto desk = onlineDesk();
    desk["bottomMes"] = "请在1小时内完成支付";
    open(desk);
    payWithFirstRow();
    Clock::advance(30);
    // The outcome goes through the pay manager with no notification posted, so a read that follows
    // can only come from the refusal. At 30 seconds the desk is still young enough to keep.
    report(Json { { "result", TLMCashierResultModel::PayFailure } });
    TestSupport::settleNetwork();
    EXPECT_EQ(bodiesTo(deskPath).size(), 1u) << "within the minute";

    auto cancelled = onlineDesk({ { "payOrderMes", "订单已取消" } });
    cancelled["cashierHeadInfo"].erase("payAmount");
    backEnd.route("POST", deskPath, FakeReply { .body = cancelled.dump() });
    Clock::advance(90);
    // The same channel reports again without a new tap, as the manager still has it selected. The
    // desk is now about 120 seconds old, so this refusal reads it again.
    report(Json { { "result", TLMCashierResultModel::PayFailure } });
    TestSupport::settleNetwork();
    settle();
    ASSERT_EQ(bodiesTo(deskPath).size(), 2u);
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "订单已取消"), texts.end());
    EXPECT_FALSE(shows("请在1小时内完成支付"));
}

TEST_F(TLFCashierVCTest, CallerBlocksHearTheOutcomeAndTheSuccessBlockOnlyOnce)
{
    std::vector<std::string> heard;
    open(onlineDesk(), 2, [&](TLFCashierVC&, const Ref<TLMCashierPayFinishedModel>& finished) {
        // The name heard is 支付宝, although the desk sent "ALIPAY" as bankName, so getBankName does
        // not simply repeat the desk's text.
        heard.push_back(
            finished->orderId + " " + finished->payAmount + " " + finished->getBankName(finished->modelPay));
    });
    payWithFirstRow();
    EXPECT_EQ(TLFPayManager::payManager()->modelPay->getCashierPayParams(),
        (Json { { "orderId", "O1" }, { "payTal", "1" }, { "orderSource", "1" }, { "orderDate", "" },
            { "cashierVersion", "v.0.1" } }));
    // The first success goes to the caller's block, which replaces the cashier's own landing. The
    // second finds the block used up and jumps to page 202, which is why one line is heard and one
    // set of landings is logged.
    report(Json::object());
    report(Json::object());
    EXPECT_EQ(heard, std::vector<std::string> { "O1 199.00 支付宝" });
    EXPECT_EQ(landings(),
        (std::vector<std::string> { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=202",
            "TLMJumpToMyTuloParam.strProp27=", "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" }))
        << "the second success takes the own landing";

    // A completion without a result is neither success nor failure, and the person is told so in
    // an alert.
    report(nullptr);
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "支付出现异常！");
}

TEST_F(TLFCashierVCTest, LeavingAsksFirstWhenTheDeskWarns)
{
    // The warning text in the head is what makes closing ask first. Source 2 stands for an order
    // list, which changes both the tracked page name and the way out: the cashier pops and does
    // not jump.
    open(onlineDesk({ { "cancelWarningMes", "订单将为您保留30分钟" } }), 2);
    EXPECT_EQ(trackedStates(), std::vector<std::string> { "购物流程:普通:收银台页面" });
    // The handler is called directly with a throwaway control in place of the bar button.
    cashier->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    EXPECT_TRUE(shows("确认要离开收银台？"));
    ASSERT_TRUE(UIDriver::tapText(window, "继续支付"));
    settle();
    EXPECT_EQ(navigation->topViewController(), cashier);

    cashier->closeBtnClick(*std::make_shared<UIControl>());
    settle();
    ASSERT_TRUE(UIDriver::tapText(window, "确认离开"));
    settle();
    EXPECT_EQ(navigation->topViewController(), opener) << "from an order list the cashier pops";
}

// A close over a desk read long ago reads it again first: an order the store cancelled meanwhile is left without
// being offered 继续支付, and the detail the cashier came from hears it was left.
TEST_F(TLFCashierVCTest, LeavingAStaleDeskOfACancelledOrderAsksNothing)
{
    open(onlineDesk({ { "cancelWarningMes", "请在01-03 20:00前支付尾款，逾期视为放弃购买" } }), 2);
    bool isLeft = false;
    // The block notes the call and then lets the cashier go through close2Jump, which from source
    // 2 ends on the opener.
    cashier->blockCloseCashier = [&isLeft](TLFCashierVC& leaving) {
        isLeft = true;
        leaving.close2Jump();
    };
    // This desk is built anew and has no cancelWarningMes, unlike the one first opened, so once it
    // has been read there is nothing left to ask about.
    auto cancelled = onlineDesk({ { "payOrderMes", "尾款未在01-03 20:00前付清，视为放弃购买，订单已取消，定金已退回" } });
    cancelled["cashierHeadInfo"].erase("payAmount");
    backEnd.route("POST", deskPath, FakeReply { .body = cancelled.dump() });
    Clock::advance(120);
    cashier->closeBtnClick(*std::make_shared<UIControl>());
    // The second tap comes while the re-read is under way. It must neither start another read nor
    // close twice, hence the total of 2 requests below.
    cashier->closeBtnClick(*std::make_shared<UIControl>());
    waitForDesk(2);
    settle();
    EXPECT_EQ(bodiesTo(deskPath).size(), 2u) << "one read for two taps";
    EXPECT_FALSE(shows("确认要离开收银台？"));
    EXPECT_TRUE(isLeft);
    EXPECT_EQ(navigation->topViewController(), opener);
}

// Still waiting for its payment when read again: the person is asked, as over a fresh desk.
TEST_F(TLFCashierVCTest, LeavingAStaleDeskOfAWaitingOrderStillAsks)
{
    auto waiting = onlineDesk({ { "cancelWarningMes", "订单将为您保留30分钟" } });
    open(waiting, 2);
    // The waiting desk stays routed, so the re-read after two minutes brings the same warning and
    // the question follows it.
    Clock::advance(120);
    cashier->closeBtnClick(*std::make_shared<UIControl>());
    waitForDesk(2);
    settle();
    EXPECT_TRUE(shows("确认要离开收银台？"));
    ASSERT_TRUE(UIDriver::tapText(window, "确认离开"));
    settle();
    EXPECT_EQ(navigation->topViewController(), opener);
}

TEST_F(TLFCashierVCTest, ClosingLandsBySourceAndOrderType)
{
    // Closing without paying has landings of its own. From source 1, type 6 goes to the sent gifts
    // (501) and also names the form it came from, type 8 goes to 506, and a desk with no head
    // falls back to 201. From source 3 no account page is opened.
    struct Case {
        unsigned long long source;
        Json desk;
        std::vector<std::string> landing;
    } cases[] = {
        { 1, onlineDesk({ { "orderType", "6" } }),
            { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=501", "TLMJumpToMyTuloParam.strFormVCType=SYTSongLiWuPaySuc" } },
        { 1, onlineDesk({ { "orderType", "8" } }), { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=506" } },
        { 1, { { "isSuccess", "Y" } }, { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=201" } },
        { 3, onlineDesk(), {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.desk.dump());
        ScreenStandIns::reset();
        open(row.desk, row.source);
        cashier->closeBtnClick(*std::make_shared<UIControl>());
        std::vector<std::string> codes;
        // Keeps the page code and the form name and drops the creation, strProp27 and manager
        // entries, which are the same kind of noise in each row.
        for (auto& entry : landings()) {
            if (entry.find("jumpToMyTuloVCType") != std::string::npos
                || entry.find("strFormVCType") != std::string::npos)
                codes.push_back(entry);
        }
        EXPECT_EQ(codes, row.landing);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

class TLSYTSongLiWuPaySucVCTest : public TLFCashierVCTest {
protected:
    static constexpr const char* giftPath = "/mobile/profile/sendgift/giftOrderPaySucess.jsp";

    void TearDown() override
    {
        WXApi::shared()->resetForTesting();
        TLFCashierVCTest::TearDown();
    }

    Ref<TLSYTSongLiWuPaySucVC> openGift(const std::string& orderId, const Json& reply)
    {
        // The reply and the page's own fields are in place before the push, because the page sends
        // its request once it is shown.
        backEnd.route("POST", giftPath, FakeReply { .body = reply.dump() });
        auto page = std::make_shared<TLSYTSongLiWuPaySucVC>();
        page->initWithOrderId(orderId);
        page->prop27 = "购物流程:普通:订单成功页";
        navigation->pushViewController(page, false);
        settle();
        // An ASSERT cannot be used in a function that returns a value, so a missing request is
        // only recorded here. Callers check that the list of bodies is not empty before they index
        // it.
        EXPECT_TRUE(waitForBodies(giftPath, 1));
        TestSupport::settleNetwork();
        settle();
        return page;
    }
};

// "E002": the store holds no payment of the gift, whatever the pay app said, and the page says so rather than that
// the network failed; asking again once it is paid brings the content.
TEST_F(TLSYTSongLiWuPaySucVCTest, AFailCodeSaysThePaymentIsBeingConfirmedUntilAskingAgainBringsTheContent)
{
    auto page = openGift("G1", { { "isSuccess", "Y" }, { "failCode", "E002" }, { "sendGiftUrl", "https://g/1" } });
    ASSERT_FALSE(bodiesTo(giftPath).empty());
    EXPECT_EQ(bodiesTo(giftPath)[0], (Json { { "pentityId", "G1" } }));
    EXPECT_FALSE(page->superViewWarning);
    EXPECT_FALSE(shows("您已成功购买礼物！"));
    EXPECT_TRUE(shows(TLPayNotConfirmedAlert::title));

    // The second answer has no failCode, which is what turns the page from waiting to paid. The
    // amount "497" is shown with two decimals, as ¥497.00.
    backEnd.route("POST", giftPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "sendGiftUrl", "https://m.tulo.test/gift/1" },
                        { "memo", "送你一份礼物" }, { "greetingWords", "生日快乐" }, { "payAmount", "497" } }
                                .dump() });
    ASSERT_TRUE(UIDriver::tapAlertButton(TLPayNotConfirmedAlert::checkAgainTitle));
    ASSERT_TRUE(waitForBodies(giftPath, 2));
    TestSupport::settleNetwork();
    settle();
    EXPECT_FALSE(page->superViewWarning);
    EXPECT_TRUE(shows("您已成功购买礼物！"));
    EXPECT_TRUE(shows("实付金额：¥497.00")) << "the amount the store says was paid";
    EXPECT_FALSE(shows(TLPayNotConfirmedAlert::title));
    // One entry over both answers: the unconfirmed reply did not add a success page to the
    // analytics.
    EXPECT_EQ(trackedStates(), std::vector<std::string> { "支付流程:礼物:支付成功页" });

    ASSERT_TRUE(UIDriver::tapText(window, "快喊好友来领取礼物吧"));
    settle();
    // The message is made from the second reply: greetingWords becomes the title, memo the
    // description and sendGiftUrl the link. The session scene sends it to a chat.
    auto& sent = WXApi::shared()->sentMessages;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->title, "生日快乐");
    EXPECT_EQ(sent[0]->description, "送你一份礼物");
    EXPECT_EQ(sent[0]->webpageUrl, "https://m.tulo.test/gift/1");
    EXPECT_EQ(sent[0]->scene, SendMessageToWXReq::WXSceneSession);
    EXPECT_TRUE(sent[0]->thumbImage);
}

TEST_F(TLSYTSongLiWuPaySucVCTest, CloseGoesToTheSentGiftsAndSwipingBackIsOff)
{
    auto page = openGift("", { { "isSuccess", "Y" } });
    ASSERT_FALSE(bodiesTo(giftPath).empty());
    EXPECT_EQ(bodiesTo(giftPath)[0], (Json { { "pentityId", "" } }));
    EXPECT_FALSE(page->isSupportShouShiBack);
    // The page has already been opened, so the log is emptied here to leave only what the close
    // button causes.
    ScreenStandIns::reset();
    ASSERT_TRUE(UIDriver::tapText(window, "关闭"));
    // The order of the entries matters in this comparison: the parameter object is filled in first
    // and then handed to the manager. strProp27 carries the page's own prop27 onward.
    EXPECT_EQ(landings(),
        (std::vector<std::string> { "TLMJumpToMyTuloParam init", "TLMJumpToMyTuloParam.jumpToMyTuloVCType=501",
            "TLMJumpToMyTuloParam.strProp27=购物流程:普通:订单成功页",
            "TLMJumpToMyTuloParam.strFormVCType=SYTSongLiWuPaySuc",
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" }));
}

}

TEST_F(TLFCashierVCTest, ASuccessAnswerRecordsNothingOnTheDevice)
{
    open(onlineDesk());
    payWithFirstRow();
    // Starting the payment sends requests of its own. They have to finish before the snapshot and
    // the count are taken, or they would be blamed on the success answer.
    ASSERT_TRUE(TestSupport::settleNetwork());
    auto before = TestSnapshots::sandboxSnapshot();
    auto sentBefore = backEnd.requestCount();

    report(Json::object());
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(TestSnapshots::sandboxSnapshot(), before);
    std::vector<std::string> sent;
    auto requests = backEnd.requests();
    // Requests are recorded in order of arrival, so those from index sentBefore on came after the
    // success was reported.
    for (auto index = sentBefore; index < requests.size(); ++index)
        sent.push_back(requests[index].path);
    EXPECT_EQ(sent, std::vector<std::string> { payStepPath }) << "the pay-step record is the only thing sent";
}

TEST_F(TLFCashierVCTest, TheCloseImageSitsTenPointsIn)
{
    open(onlineDesk());
    auto close = cashier->superNavBarView->btnLeft();
    ASSERT_TRUE(close);
    // The image's frame is set by layout, so it has to run before the frame is read. Centring
    // gives (44 − 18) / 2 = 13 from the top.
    close->layoutIfNeeded();
    // An 18-point image in the 80 × 44 bar button: 10 in from the left, centred in the bar's height.
    EXPECT_EQ(close->imageView()->frame(), CGRectMake(10, 13, 18, 18));
}

// The share button lies between the line asking to share and the note under it, however many lines of what was paid
// push them down: none of its words is hidden under it.
TEST_F(TLSYTSongLiWuPaySucVCTest, TheShareButtonCoversNoLineAboveOrBelowIt)
{
    struct Case {
        const char* name;
        Json reply;
        std::string paidBy;
    } cases[] = {
        { "nothing paid named", { { "isSuccess", "Y" } }, "" },
        { "the amount", { { "isSuccess", "Y" }, { "payAmount", "998" } }, "" },
        { "the amount and the pay app", { { "isSuccess", "Y" }, { "payAmount", "998" } }, "支付宝" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        backEnd.route("POST", giftPath, FakeReply { .body = row.reply.dump() });
        auto page = std::make_shared<TLSYTSongLiWuPaySucVC>();
        page->initWithOrderId("G1");
        // strPaidBy has to be set before the push, and openGift pushes the page itself, so the
        // steps are written out here.
        page->strPaidBy = row.paidBy;
        navigation->pushViewController(page, false);
        settle();
        TestSupport::settleNetwork();
        settle();
        // Frames are converted to window coordinates, since the three texts may sit in different
        // parent views. A text that is not found gives a zero rectangle, so the height check below
        // catches a missing button before its position is compared.
        auto frameOf = [&](const char* text) {
            auto view = UIDriver::findByText(window, text);
            return view ? view->convertRectToView(view->bounds(), nullptr) : CGRectZero;
        };
        auto button = frameOf("快喊好友来领取礼物吧");
        auto above = frameOf("快分享到微信让朋友来领取礼物吧");
        auto below = frameOf("对方收到礼物后，会短信通知您");
        ASSERT_GT(button.size.height, 0);
        EXPECT_GE(button.origin.y, CGRectGetMaxY(above));
        EXPECT_LE(CGRectGetMaxY(button), below.origin.y);
        // The page leaves the stack before the next row, so the search by text cannot find the
        // previous row's labels.
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}

TEST_F(TLSYTSongLiWuPaySucVCTest, TheTitleSaysPaidOnlyOnceTheStoreConfirmedIt)
{
    // "E002" comes with isSuccess "Y", so the title has to depend on the missing fail code and not
    // on isSuccess alone.
    auto page = openGift("G1", { { "isSuccess", "Y" }, { "failCode", "E002" } });
    EXPECT_FALSE(shows("支付成功"));
    backEnd.route("POST", giftPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "sendGiftUrl", "https://m.tulo.test/gift/1" } }.dump() });
    // Checking again from the alert sends a second request, which finds the reply routed just
    // above.
    ASSERT_TRUE(UIDriver::tapAlertButton(TLPayNotConfirmedAlert::checkAgainTitle));
    ASSERT_TRUE(waitForBodies(giftPath, 2));
    TestSupport::settleNetwork();
    settle();
    EXPECT_TRUE(shows("支付成功"));
}
