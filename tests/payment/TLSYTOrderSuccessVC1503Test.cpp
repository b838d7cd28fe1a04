#include "src/payment/TLSYTOrderSuccessVC1503.h"

#include "src/payment/TLPaymentManage.h"
#include "src/payment/TLSYTOrderSuccessCells.h"
#include "src/payment/TLSYTSongLiWuPaySucVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "tests/payment/PaymentBackEnd.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {

constexpr const char* orderSuccessPath = "/mobile/cashier/queryCashierInfo.jsp";

// The app delegate's part the page reaches by name: the dispatcher and the home tab.
class OrderSuccessTestDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(OrderSuccessTestDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
    // Made together with the delegate, so the tests can read back the very manager the page hands
    // its order to.
    Ref<TLPaymentManage> paymentManage = std::make_shared<TLPaymentManage>();
};

}

// The page asks for these methods by selector text, so the strings must match what it calls. One
// answers with the test's own manager, the other leaves a trace in the log.
TULO_REGISTER_CLASS(OrderSuccessTestDelegate,
    TULO_METHOD(
        "paymentManage", [](OrderSuccessTestDelegate& self, const Values&) { return Value(self.paymentManage); }),
    TULO_METHOD("toHomeVCWithType:data:tempData:", [](OrderSuccessTestDelegate&, const Values&) {
        // The TL prefix lets landings() pick the entry up, so an unexpected jump to the home tab
        // fails a test that expects no landing.
        ScreenStandIns::log().push_back("TL home tab");
        return Value();
    }))

namespace {

Json payRow(const char* payId, const char* name, const Json& extra = Json::object())
{
    Json row { { "payId", payId }, { "payName", name } };
    // Entries in extra are added to the row or replace its own, which is how a channel gets its
    // successUrl and successTitle.
    row.update(extra);
    return row;
}

// A header is merged over the defaults, so a test names just what differs: an orderType of 6 still
// has order C100 and amount 99.00. A payList replaces the default list whole. The payType stays 1
// unless the caller changes it in the returned reply.
Json onlineReply(const Json& header = Json::object(), const Json& payList = Json::array({ payRow("1", "支付宝") }))
{
    Json head { { "combinedPayOrder", "C100" }, { "payAmount", "99.00" }, { "orderType", "1" } };
    head.update(header);
    return { { "isSuccess", "Y" }, { "payType", "1" }, { "cashierHeadInfo", head }, { "payList", payList } };
}

class TLSYTOrderSuccessVC1503Test : public PaymentBackEndTest {
protected:
    void SetUp() override
    {
        PaymentBackEndTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        resetStandIns();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        appDelegate = std::make_shared<OrderSuccessTestDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        // Lies at the bottom of the stack for the whole test. A page that closes itself by popping
        // is recognised by the opener being on top again.
        opener = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(opener);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    void TearDown() override
    {
        page = nullptr;
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        PaymentBackEndTest::TearDown();
    }

    static void resetStandIns()
    {
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen("TLMJumpToMyTuloParam", { "jumpToMyTuloVCType", "strProp27", "strFormVCType" });
        ScreenStandIns::registerManager("TLFJumpToMyTulo", { "pushToMyTulosVC:" });
        ScreenStandIns::registerScreen("TLSYTPayActivityVC", {}, { "initWithURL:title:" });
    }

    void settle()
    {
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
        UIDriver::visibleTexts(window);
    }

    // No list at all and a list holding an empty id are different cases, hence the optional. A
    // failed ASSERT in here ends open() but not the test that called it, so later checks may fail
    // in its wake.
    void open(const Json& reply,
        const std::optional<std::vector<std::string>>& orderIds = std::vector<std::string> { "8001" },
        const std::string& source = "1")
    {
        // Scripted before the push, because the page sends its query once it is shown. Opening
        // another page replaces the reply for the same path.
        backEnd.route("POST", orderSuccessPath, FakeReply { .body = reply.dump() });
        // The total before the push. Requests of earlier pages count too, so the wait below asks
        // for one more than this and not for a fixed number.
        auto before = backEnd.requests().size();
        page = std::make_shared<TLSYTOrderSuccessVC1503>();
        page->initWithOrderIds(orderIds, source);
        page->prop27 = "填写订单";
        navigation->pushViewController(page, false);
        ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requests().size() > before; }, 5));
        // That the query was sent does not mean its answer was handled. The rows exist after this
        // step, and settle() then brings them into the window.
        TestSupport::settleNetwork();
        settle();
    }

    void closeAll()
    {
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }
    // Reduces the log to where the page went. Creation entries, the strProp27 setting and the jump
    // call itself are dropped, while type and origin settings stay. An entry such as
    // "TLSYTPayActivityVC initWithURL:title: ..." is kept because it does not end in " init".
    std::vector<std::string> landings()
    {
        std::vector<std::string> entries;
        for (auto& entry : TestSupport::entriesStartingWith(ScreenStandIns::log(), "TL"))
            if (!entry.ends_with(" init") && entry.find("strProp27") == std::string::npos
                && entry.find("pushToMyTulosVC") == std::string::npos)
                entries.push_back(entry);
        return entries;
    }
    // The recorder holds actions as well as states, so entries are filtered by kind before names
    // are compared.
    std::vector<std::string> trackedStates()
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackState)
                names.push_back(call.name);
        return names;
    }

    Ref<UIWindow> window;
    Ref<OrderSuccessTestDelegate> appDelegate;
    Ref<SBViewController> opener;
    Ref<SBNavigationController> navigation;
    Ref<TLSYTOrderSuccessVC1503> page;
};

TEST_F(TLSYTOrderSuccessVC1503Test, SendsTheOrdersAndSource)
{
    open(onlineReply(), std::vector<std::string> { "8001" }, "2");
    open(onlineReply(), std::vector<std::string> { "" }, "");
    open(onlineReply(), std::nullopt, "1");
    // The three pages were opened one after another, so the bodies stand in that order. An empty
    // id and an empty source go out as they are, but with no list at all even the source is left
    // out and the body is null.
    auto bodies = bodiesTo(orderSuccessPath);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], (Json { { "orderIds", Json::array({ "8001" }) }, { "source", "2" } }));
    EXPECT_EQ(bodies[1], (Json { { "orderIds", Json::array({ "" }) }, { "source", "" } }));
    EXPECT_TRUE(bodies[2].is_null()) << "no orders, no parameters";
}

TEST_F(TLSYTOrderSuccessVC1503Test, SectionsAndRowsFollowThePayType)
{
    // Only the channels the dispatcher drives are listed, in the server's order.
    open(onlineReply(Json::object(),
        Json::array({ payRow("2", "A"), payRow("5", "微信支付"), payRow("7", "B"), payRow("", "C"), payRow("11", "D"),
            payRow(" 3", "银联支付") })));
    ASSERT_TRUE(page->sbTableView);
    EXPECT_EQ(page->sbTableView->numberOfSections(), 2);
    // Two of the six entries remain, "5" and " 3", so a leading blank does not cost a channel its
    // row. The ids 2, 7 and 11 and the empty one are dropped.
    EXPECT_EQ(page->sbTableView->numberOfRowsInSection(1), 2);
    EXPECT_TRUE(shows("微信支付"));
    EXPECT_TRUE(shows("银联支付"));
    EXPECT_FALSE(shows("A"));
    EXPECT_TRUE(shows("订单支付"));
    EXPECT_FALSE(page->superNavBarView->btnRight()->isHidden());
    // Asking twice for one position must return the same cell object, so the page has to keep its
    // cells and not build new ones per request.
    auto first = page->tableViewCellForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(first, page->tableViewCellForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 1)))
        << "one cell per position";
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 1)), 55);
    closeAll();

    // When filtering leaves nothing, the channel section goes altogether instead of staying with
    // zero rows.
    open(onlineReply(Json::object(), Json::array({ payRow("2", "A") })));
    EXPECT_EQ(page->sbTableView->numberOfSections(), 1) << "every channel filtered out: the header alone";
    closeAll();

    // Pay types other than 1 show at most a single cell of their own class. Type 3 counts as
    // finished: it has another title, a hidden close button and the button to view the order. Type
    // 2 keeps the second section but puts no row in it, so className is null and no cell is asked
    // for.
    struct Case {
        const char* payType;
        const char* title;
        bool isCloseHidden;
        long rows;
        const char* className;
    } cases[] = {
        { "3", "提交订单成功", true, 1, "TLSYTStroeTakeselfCell" },
        { "4", "订单支付", false, 1, "TLFSYTGongSiHuiKuanCell" },
        { "5", "订单支付", false, 1, "TLFSYTYouJuHuiKuanCell" },
        { "2", "订单支付", false, 0, nullptr },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.payType);
        auto reply = onlineReply();
        reply["payType"] = row.payType;
        reply["bottomMes"] = "到店付款";
        open(reply);
        EXPECT_TRUE(shows(row.title));
        EXPECT_EQ(page->superNavBarView->btnRight()->isHidden(), row.isCloseHidden);
        EXPECT_EQ(page->sbTableView->numberOfSections(), 2);
        EXPECT_EQ(page->sbTableView->numberOfRowsInSection(1), row.rows);
        if (row.className) {
            auto cell = page->tableViewCellForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 1));
            EXPECT_STREQ(cell->className(), row.className);
        }
        EXPECT_EQ(shows("查看订单"), std::string(row.payType) == "3");
        closeAll();
    }

    // A header without messages or amount is 40 points high; the gift order's list has its note above it.
    open({ { "isSuccess", "Y" }, { "payType", "1" },
        { "cashierHeadInfo", { { "orderType", "6" }, { "combinedPayOrder", "G1" } } },
        { "payList", Json::array({ payRow("1", "支付宝") }) } });
    EXPECT_EQ(page->tableViewHeightForRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(0, 0)), 40);
    EXPECT_EQ(page->tableViewHeightForHeaderInSection(*page->sbTableView, 1), 54);
    EXPECT_TRUE(shows("付款后发送给微信好友领取，好友在微信填写地址领取成功后通知您！"));
}

TEST_F(TLSYTOrderSuccessVC1503Test, AnUnusableReplyShowsTheNoNetworkViewAndStillTracksThePage)
{
    // The call itself succeeded, but without a pay type there is nothing to build. The orderType
    // of 2 is still readable, and it is what gives the tracked page its name.
    open({ { "isSuccess", "Y" }, { "payType", "" }, { "cashierHeadInfo", { { "orderType", "2" } } } });
    EXPECT_TRUE(page->superViewWarning);
    EXPECT_FALSE(page->sbTableView);
    EXPECT_EQ(trackedStates(), std::vector<std::string> { "购物流程:团购:订单成功页" });

    backEnd.route("POST", orderSuccessPath, FakeReply { .body = onlineReply().dump() });
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    // The total includes the query of the first load, so 2 means that the reload button has sent
    // one more.
    ASSERT_TRUE(waitForBodies(orderSuccessPath, 2));
    TestSupport::settleNetwork();
    settle();
    EXPECT_FALSE(page->superViewWarning);
    EXPECT_TRUE(shows("支付宝"));
}

// Cashier information whose order to pay online is not named offers to load it again and never pays an order "".
TEST_F(TLSYTOrderSuccessVC1503Test, AnOnlineOrderTheReplyDoesNotNameIsNotOfferedToPay)
{
    // A row with an id expects exactly that text to reach the manager. A row without one expects
    // the warning view and no channel to tap.
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        auto reply = onlineReply();
        reply["cashierHeadInfo"] = BlankIds::with(reply["cashierHeadInfo"], "combinedPayOrder", row);
        open(reply);
        if (row.id) {
            EXPECT_FALSE(page->superViewWarning);
            // Asserted because the manager holds an order once a row was really selected. Without
            // the tap the next check would read an earlier order.
            ASSERT_TRUE(UIDriver::selectRow(page->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
            settle();
            EXPECT_EQ(appDelegate->paymentManage->orderDict.value("orderId", ""), *row.id);
            // The channel's own refusal of this order is not the next row's.
            TestSupport::settleNetwork();
            AlertPresenter::shared().resetForTesting();
        } else {
            EXPECT_TRUE(page->superViewWarning);
            EXPECT_FALSE(shows("支付宝"));
        }
        closeAll();
    }
}

TEST_F(TLSYTOrderSuccessVC1503Test, PageNamesByOrderSiteAndType)
{
    // The site is looked at before the type: an orderType of 2 alone names the group-buying page,
    // but with the overseas site the site wins. Type 9 shares the ordinary name, while 5 and an
    // empty type have no name.
    struct Case {
        Json header;
        const char* pageName;
    } cases[] = {
        { { { "orderSite", "haiwaigouMobileSite" }, { "orderType", "2" } }, "购物流程:海外购:订单成功页" },
        { { { "orderType", "9" } }, "购物流程:普通:订单成功页" },
        { { { "orderType", "3" } }, "购物流程:抢购:订单成功页" },
        { { { "orderType", "4" } }, "购物流程:预售:订单成功页" },
        { { { "orderType", "6" } }, "购物流程:礼物:订单成功页" },
        { { { "orderType", "5" } }, "" },
        { { { "orderType", "" } }, "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.header.dump());
        open(onlineReply(row.header));
        EXPECT_EQ(page->pageName(), row.pageName);
        closeAll();
    }
}

TEST_F(TLSYTOrderSuccessVC1503Test, ChoosingAChannelHandsTheOrderToTheDispatcher)
{
    auto reply = onlineReply({ { "encryptOrderId", "E1" }, { "sign", "S1" } },
        Json::array({ payRow("9", "微信好友代付"), payRow("2", "X"), payRow("10", "翼支付") }));
    open(reply);
    auto manager = appDelegate->paymentManage;
    // The entry with id 2 between the others is filtered out, so row 0 is id 9 and row 1 is id 10,
    // not the positions in the reply.
    ASSERT_TRUE(UIDriver::selectRow(page->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
    settle();
    // Id 9 takes the signing and sharing fields along, and missing ones are sent as empty texts.
    // The value of wapHost is compared with itself, which checks just that no other key is
    // present; the next check makes sure it is not empty.
    EXPECT_EQ(manager->orderDict,
        (Json { { "payId", "9" }, { "payType", "1" }, { "orderId", "C100" }, { "encryptOrderId", "E1" },
            { "sign", "S1" }, { "title", "" }, { "content", "" }, { "imgUrl", "" },
            { "wapHost", manager->orderDict.value("wapHost", "") } }));
    EXPECT_FALSE(manager->orderDict.value("wapHost", "").empty());
    // The page is cast to the delegate interface first, because with several base classes that
    // part of the object can have another address than the page itself.
    EXPECT_EQ(manager->delegate().get(), static_cast<TLPayResultDelegate*>(page.get()));

    backEnd.route("POST", "/mobile/pay/bestpay/bestPay.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    ASSERT_TRUE(UIDriver::selectRow(page->sbTableView, NSIndexPath::indexPathForRow(1, 1)));
    settle();
    // An exact match: the order of the second choice replaces the first, and none of the extra
    // fields of id 9 linger in it.
    EXPECT_EQ(manager->orderDict, (Json { { "payId", "10" }, { "payType", "1" }, { "orderId", "C100" } }));
    std::vector<std::string> actions;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackAction)
            actions.push_back(call.name);
    // One tracked action for each of the two choices.
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(TLSYTOrderSuccessVC1503Test, APaidOrderLandsByOrderTypeAndChannel)
{
    // The landing depends on the order type and on the channel that was paid with. Types 1, 8 and
    // 6 lead to 202, 507 and the gift page, while a channel with a successUrl sends an ordinary
    // order to its activity page. The header and channel columns hold just what differs from the
    // defaults.
    struct Case {
        const char* name;
        Json header;
        Json channel;
        std::string landing;
    } cases[] = {
        { "ordinary", Json::object(), Json::object(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType=202" },
        { "prepaid card", { { "orderType", "8" } }, Json::object(), "TLMJumpToMyTuloParam.jumpToMyTuloVCType=507" },
        { "activity", Json::object(), { { "successUrl", "https://m.tulo.test/ok" }, { "successTitle", "恭喜" } },
            "TLSYTPayActivityVC initWithURL:title: https://m.tulo.test/ok 恭喜" },
        { "gift", { { "orderType", "6" } }, Json::object(), "pushed TLSYTSongLiWuPaySucVC" },
    };
    // The channel's own request is refused, so the results the page sees are those the test passes
    // to payResult.
    backEnd.route("POST", "/mobile/pay/unionpay/chinaUnionPay.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        resetStandIns();
        open(onlineReply(row.header, Json::array({ payRow("3", "银联", row.channel) })));
        // The last row's channel refusal may answer late; its alert is not this row's.
        TestSupport::settleNetwork();
        AlertPresenter::shared().resetForTesting();
        ASSERT_TRUE(UIDriver::selectRow(page->sbTableView, NSIndexPath::indexPathForRow(0, 1)));
        settle();
        AlertPresenter::shared().resetForTesting();
        for (auto outcome : { "2", "3" })
            page->payResult({ { "resultId", outcome } });
        // Has to be checked before the paid result below, which adds to the same log.
        EXPECT_TRUE(landings().empty()) << "failed and cancelled leave the page as it is";
        // The id is a number here and text in the loop above; a paid result must be understood in
        // this form too.
        page->payResult({ { "resultId", 1 } });
        settle();
        auto log = landings();
        if (auto top = navigation->topViewController(); top && top != page) {
            log.push_back(std::string("pushed ") + top->className());
            if (auto screen = std::dynamic_pointer_cast<SBViewController>(top)) {
                EXPECT_EQ(screen->prop27, page->pageName());
            }
        }
        // Searches instead of comparing whole logs, because a landing can leave further entries.
        // The printed log shows where the page went if the search fails.
        EXPECT_NE(std::find(log.begin(), log.end(), row.landing), log.end()) << testing::PrintToString(log);
        closeAll();
    }

    open(onlineReply());
    AlertPresenter::shared().resetForTesting();
    // A null result is neither paid, failed nor cancelled, so the page must tell the user instead
    // of staying silent.
    page->payResult(nullptr);
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "支付出现异常！");
}

TEST_F(TLSYTOrderSuccessVC1503Test, LeavingBySourceAndTheWarning)
{
    // With source 1 the order type picks the destination: 6 gives 501 together with an origin
    // name, 9 gives 506 and 1 gives 201. Source 2 goes back to the page that opened the cashier.
    // An empty source does neither, so the log stays empty and the opener stays covered.
    struct Case {
        const char* source;
        const char* orderType;
        std::vector<std::string> landing;
        bool pops;
    } cases[] = {
        { "1", "6",
            { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=501", "TLMJumpToMyTuloParam.strFormVCType=SYTSongLiWuPaySuc" },
            false },
        { "1", "9", { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=506" }, false },
        { "1", "1", { "TLMJumpToMyTuloParam.jumpToMyTuloVCType=201" }, false },
        { "2", "1", {}, true },
        { "", "1", {}, false },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.source) + "/" + row.orderType);
        resetStandIns();
        open(onlineReply({ { "orderType", row.orderType } }), std::vector<std::string> { "8001" }, row.source);
        ASSERT_TRUE(UIDriver::tapText(window, "关闭"));
        settle();
        EXPECT_EQ(landings(), row.landing);
        EXPECT_EQ(navigation->topViewController() == opener, row.pops);
        closeAll();
    }

    // A cancelWarningMes puts a question before leaving. Its stay button is worded by pay type: 4
    // offers to keep looking, 1 to keep paying. Source 2 is used because a confirmed leave is then
    // visible as the opener on top.
    for (auto [payType, stay] : { std::pair { "4", "继续查看" }, { "1", "继续支付" } }) {
        auto reply = onlineReply({ { "cancelWarningMes", "订单将为您保留30分钟" } });
        reply["payType"] = payType;
        open(reply, std::vector<std::string> { "8001" }, "2");
        ASSERT_TRUE(UIDriver::tapText(window, "关闭"));
        settle();
        EXPECT_TRUE(shows("确认要离开收银台？"));
        ASSERT_TRUE(UIDriver::tapText(window, stay));
        settle();
        EXPECT_EQ(navigation->topViewController(), page);
        // Staying must not use the question up: the second close has to ask again before the page
        // may go.
        ASSERT_TRUE(UIDriver::tapText(window, "关闭"));
        settle();
        ASSERT_TRUE(UIDriver::tapText(window, "确认离开"));
        settle();
        EXPECT_EQ(navigation->topViewController(), opener);
    }
}

}

// Stands after the unnamed namespace has closed. The fixture can still be named here, since its
// members are visible in the rest of this source file.
TEST_F(TLSYTOrderSuccessVC1503Test, ARefusedPaymentReadsTheCashierAgainWhichThenOffersNoChannel)
{
    open(onlineReply());
    ASSERT_TRUE(shows("支付宝"));
    // The closed order has an empty amount and no channels. Its payOrderMes and bottomMes are
    // expected below as one text, joined by a line break.
    auto closed = onlineReply({ { "payAmount", "" }, { "payOrderMes", "订单已取消" } }, Json::array());
    closed["bottomMes"] = "订单未扣款，无需退款";
    // Replaced before payRefused is called, so the page's second query gets the closed reply and
    // not the first one again.
    backEnd.route("POST", orderSuccessPath, FakeReply { .body = closed.dump() });
    // Counts the queries to this path alone, so a request to another path cannot end the wait
    // early.
    auto before = bodiesTo(orderSuccessPath).size();
    page->payRefused("订单已取消");
    ASSERT_TRUE(TestSupport::runUntil([&] { return bodiesTo(orderSuccessPath).size() > before; }, 5));
    TestSupport::settleNetwork();
    settle();
    // The list is checked beside the visible text: a stale channel kept in it could come back the
    // next time the table is filled.
    EXPECT_TRUE(page->payList().empty());
    EXPECT_FALSE(shows("支付宝"));
    // Closed, the order is shown a cancelled order's cross, not a tick, and where its money went.
    EXPECT_TRUE(shows("订单已取消\n订单未扣款，无需退款"));
    EXPECT_FALSE(UIDriver::findAllByImageName(window, "icon_dingdan_wancheng").empty());
    EXPECT_TRUE(UIDriver::findAllByImageName(window, "order_success").empty());
}
