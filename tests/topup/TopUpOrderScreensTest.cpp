// The phone-credit and data order lists and details against a loopback top-up service: paging, the cards by
// state, the pay check and what its alert leads to, the detail's sections and pay bar.

#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/game/TLFMCGameOrderVC.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailCell.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailRequest.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailVC.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListCell.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListRequest.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds one list entry as the service sends it. The amount is in fen, so 2990 shows as ￥29.90 on
// a card, and `ots` is in milliseconds. `osum` is JSON text inside a string, not a nested object;
// an empty argument selects the default summary, while any other text goes in unchanged, which
// lets a test pass a summary that does not parse.
Json order(const std::string& oid, int ostat, const std::string& osum = "")
{
    return { { "oid", oid }, { "ostat", ostat }, { "pamt", 2990 }, { "ots", 1765000000000LL },
        { "osum", osum.empty() ? R"({"bandnm":"北京移动","catenm":"30元","pn":"13900005555"})" : osum },
        { "gicnurl", Json::array({ "https://p.example/phone.png" }) } };
}

// `tpage` is the number of pages in total, not the number of this page. An empty vector still
// gives an `olst` array.
Json page(std::vector<Json> orders, int tpage) { return { { "tpage", tpage }, { "olst", Json(orders) } }; }

const std::string managerSelectors[] { "toHomePhoneChargWitType:data:tempData:",
    "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:totalPrice:orderNo:"
    "fromOrder:pro27:",
    "mobileChargeShowZXKF:", "zxkfGotoNextVC" };

}

class TopUpOrderScreensTest : public TopUpTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it starts the back end and registers the plugins;
        // the manager is replaced on top of that. The reset afterwards lets the test start with an
        // empty call log.
        TopUpTest::SetUp();
        ScreenStandIns::replaceManager(
            "TLMMCManager", std::vector<std::string>(std::begin(managerSelectors), std::end(managerSelectors)));
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        // The alert presenter is shared by the whole process, so an alert left open here would be
        // what `lastAlert()` reads in the next test.
        AlertPresenter::shared().resetForTesting();
        TopUpTest::TearDown();
    }

    // Pushes without animation and settles, so the screen's first request has been answered on
    // return. It hands back the screen it was given, which lets a test create, show and keep one
    // in a single expression.
    template <class Screen> Ref<Screen> show(const Ref<Screen>& screen)
    {
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Matches by prefix, so the start of a long selector is enough, as with
    // "pushTLFCashierVCFromNav". The arguments follow the selector in the same entry.
    static std::vector<std::string> managerCalls(const std::string& selector)
    {
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLMMCManager " + selector);
    }
    // Reads the newest alert. With none open it gives an empty string, so a comparison with an
    // expected message fails instead of reading past an empty list.
    static std::string lastAlert()
    {
        auto& alerts = AlertPresenter::shared().visibleAlerts();
        return alerts.empty() ? std::string() : alerts.back()->alertMessage();
    }
    // Calls the list's load callback directly instead of dragging the table, then waits for the
    // answer. The assertion leaves only this helper, not the test that called it.
    void pullUp(const Ref<TLFMCHuaFeiOrderListVC>& list)
    {
        ASSERT_TRUE(list->sbTableView->pullUpView);
        list->didBeginLoadData(*list->sbTableView->pullUpView);
        settle();
    }
    // Polls for the text rather than settling first, because `settle()` also moves the clock
    // forward.
    bool toastShows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; });
    }
};

// No reply is stored for either path, so the back end answers with its default success and an
// empty body. That is what makes the first page empty here.
TEST_F(TopUpOrderScreensTest, ListsAskForTenOrdersAPageOfTheirKind)
{
    struct Case {
        Ref<TLFMCHuaFeiOrderListVC> list;
        bool waitPay;
        const char* path;
        const char* title;
    } cases[] { { std::make_shared<TLFMCHuaFeiOrderListVC>(), true, "/recharge/v3/app/mtorderlst", "话费订单" },
        { std::make_shared<TLFMCLiuLiangOrderListVC>(), false, "/recharge/v3/app/dtorderlst", "流量订单" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.path);
        // Has to be set before the screen is shown, since the first request leaves during `show()`
        // and carries it: true is sent as `ostat` 1, false as 0.
        row.list->isWaitPay = row.waitPay;
        show(row.list);
        auto sent = requestsTo(row.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].queryField("ostat"), row.waitPay ? "1" : "0");
        EXPECT_EQ(sent[0].queryField("otime"), "2");
        EXPECT_EQ(sent[0].queryField("len"), "10");
        EXPECT_EQ(sent[0].queryField("curpg"), "1");
        EXPECT_TRUE(UIDriver::findByText(row.list->view(), row.title));
        // An empty first page says so.
        EXPECT_TRUE(UIDriver::findByText(row.list->view(), "您还没有相关订单"));
    }
}

// Walks through a three-page list with one failure in the middle. The first page brings two
// orders, the second fails once and then brings one, and the third is empty, so the list ends with
// 2 + 1 + 0 = 3 orders.
TEST_F(TopUpOrderScreensTest, PagesLoadUntilTheLastAndAFailedPageIsAskedAgain)
{
    reply("/recharge/v3/app/mtorderlst", page({ order("A1", 3), order("A2", 1) }, 3));
    auto list = show(std::make_shared<TLFMCHuaFeiOrderListVC>());
    EXPECT_EQ(list->maryHuaFeiOrderList.size(), 2u);
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    fail("/recharge/v3/app/mtorderlst", 500);
    pullUp(list);
    // Page 2 failed: page 1 stays and the next pull asks for page 2 again.
    EXPECT_EQ(list->maryHuaFeiOrderList.size(), 2u);
    // The counter holds the last page that arrived. Had the failure left it at 2, the next pull
    // would ask for page 3 and the orders of page 2 would be skipped.
    EXPECT_EQ(list->intReqCurrentPage, 1u);
    EXPECT_FALSE(UIDriver::findByText(list->view(), "您还没有相关订单"));
    reply("/recharge/v3/app/mtorderlst", page({ order("A3", 5) }, 3));
    pullUp(list);
    reply("/recharge/v3/app/mtorderlst", page({}, 3));
    pullUp(list);
    std::vector<std::string> pages;
    for (const auto& sent : requestsTo("/recharge/v3/app/mtorderlst"))
        pages.push_back(sent.queryField("curpg").value_or(""));
    // Four requests for three pages: the repeated 2 is the failed page being asked for again.
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "2", "3" }));
    EXPECT_EQ(list->maryHuaFeiOrderList.size(), 3u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    // An empty later page shows no empty view.
    EXPECT_FALSE(UIDriver::findByText(list->view(), "您还没有相关订单"));

    // A page total of 0 counts as nothing more to load, even though the reply does hold an order.
    reply("/recharge/v3/app/mtorderlst", page({ order("B1", 1) }, 0));
    auto single = show(std::make_shared<TLFMCHuaFeiOrderListVC>());
    EXPECT_FALSE(single->sbTableView->pullUpView->hasMore());
}

TEST_F(TopUpOrderScreensTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    // The factory returns the base class, so the phone list and the game list can share one table;
    // the table view and the load callback are reached through that base.
    struct Row {
        const char* path;
        std::function<Ref<SBViewController>()> make;
    };
    const Row rows[] {
        { "/recharge/v3/app/mtorderlst", [] { return std::make_shared<TLFMCHuaFeiOrderListVC>(); } },
        { "/gamecard/v1/app/orderlst", [] { return std::make_shared<TLFMCGameOrderVC>(); } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        reply(row.path, page({ order("A1", 3) }, 3));
        auto list = row.make();
        // Pushed directly rather than through `show()`, which would settle and let the first page
        // arrive before the early pull.
        navigation->pushViewController(list, false);
        ASSERT_TRUE(list->sbTableView && list->sbTableView->pullUpView);
        // The first page has not been answered yet.
        list->didBeginLoadData(*list->sbTableView->pullUpView);
        settle();
        // Now page 1 is in, so this pull counts. Of the two pulls only this one may send a
        // request, which gives pages 1 and 2; if the early pull had got through, a third request
        // would be recorded.
        list->didBeginLoadData(*list->sbTableView->pullUpView);
        settle();
        std::vector<std::string> pages;
        for (const auto& sent : requestsTo(row.path))
            pages.push_back(sent.queryField("curpg").value_or(""));
        EXPECT_EQ(pages, (std::vector<std::string> { "1", "2" }));
        // The screen is taken off before the next row, so the other list starts from the root
        // again.
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

// Feeds one cell with order after order. States with and without a button are mixed, so a button,
// amount or state text left over from the previous order shows up as a mismatch. State 9 is one
// the cell does not know, and it must blank both texts and hide the button.
TEST_F(TopUpOrderScreensTest, CardsShowOnlyTheirOwnOrdersState)
{
    auto cell = std::make_shared<TLFMCHuaFeiOrderListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFMCHuaFeiOrderListCell");
    struct Case {
        int ostat;
        const char* state;
        const char* money;
        const char* button;
    } cases[] { { 1, "等待付款", "应付款 ￥29.90", "立即支付" }, { 5, "充值部分成功", "实付款 ￥29.90", nullptr },
        { 4, "充值失败", "应付款 ￥29.90", "再次购买" }, { 3, "已完成", "实付款 ￥29.90", "再次购买" },
        { 2, "充值处理中", "实付款 ￥29.90", nullptr }, { 6, "已取消", "应付款 ￥29.90", "再次购买" },
        { 9, "", "", nullptr } };
    // One cell for every state in turn, as a reused card is.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ostat);
        auto model = std::make_shared<TLMMCHuaFeiOrderListArrayModel>();
        model->toSelf(order("C", row.ostat));
        cell->setModel(model);
        EXPECT_EQ(cell->labStatus->text(), row.state);
        EXPECT_EQ(cell->labMoney->text(), row.money);
        // A null `button` in the table means that the button must be hidden; its title is compared
        // only where one is expected.
        EXPECT_EQ(!cell->btnHuaFei->isHidden(), row.button != nullptr);
        if (row.button) {
            EXPECT_EQ(cell->btnHuaFei->titleForState(UIControlState::Normal), row.button);
        }
        // The description joins `bandnm` and `catenm` from the order summary, here "北京移动" and
        // "30元".
        EXPECT_EQ(cell->labDesc->text(), "北京移动30元");
    }
    auto model = std::make_shared<TLMMCHuaFeiOrderListArrayModel>();
    // A summary that cannot be parsed must not break the card: the description becomes empty and
    // the number line keeps only its caption. State 4 is used so that the red of a failed top-up
    // can be checked as well.
    model->toSelf(order("D", 4, "not json"));
    cell->setModel(model);
    EXPECT_TRUE(cell->labStatus->textColor()->isEqual(*ControlStyle::rgbColor(239, 48, 48)));
    EXPECT_EQ(cell->labDesc->text(), "");
    EXPECT_EQ(cell->labTelNum->text(), "手机号码 ");
}

TEST_F(TopUpOrderScreensTest, TheListsButtonsPayBuyAgainOrReloadAfterTheCheck)
{
    reply("/recharge/v3/app/dtorderlst", page({ order("E1", 1), order("E2", 4) }, 1));
    auto list = show(std::make_shared<TLFMCLiuLiangOrderListVC>());
    // Passed on to the cashier, where it turns up as the last argument of the logged call.
    list->prop27 = "我的途洛";
    // Buying again opens the data tab.
    list->tldReLiuLiangDelegate(NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(managerCalls("toHomePhoneChargWitType:data:tempData:"),
        (std::vector<std::string> { "TLMMCManager toHomePhoneChargWitType:data:tempData: 1 nil nil" }));
    ScreenStandIns::reset();

    // A payable order goes to the cashier with the checked amount, not the listed one.
    reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "ostat", 1 }, { "pamt", 1999 } });
    // Section 0 is E1, which is waiting for payment, so the pay check runs before the cashier may
    // open.
    list->tldReLiuLiangDelegate(NSIndexPath::indexPathForRow(0, 0));
    settle();
    auto checks = requestsTo("/recharge/v3/app/orderpaid");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].queryField("oid"), "E1");
    EXPECT_EQ(checks[0].queryField("ots"), "1765000000000");
    auto cashier = managerCalls("pushTLFCashierVCFromNav");
    ASSERT_EQ(cashier.size(), 1u);
    // The search starts after the navigation argument, whose text is not fixed. The checked 1999
    // fen arrive as 19.99, whereas the listed 2990 would have given 29.90. The order id appears
    // twice, as `orderId` and as `orderNo`, and `ots` is handed over as the order date.
    EXPECT_NE(cashier[0].find(" E1 2 9 1765000000000 2 2 1 19.99 E1 Y 我的途洛"), std::string::npos) << cashier[0];
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 1);

    // Paid meanwhile: the alert, then the list loads again from page 1, each order once.
    struct Case {
        int ostat;
        const char* message;
        bool opensTopUp;
    } cases[] { { 3, "订单已成功支付", false }, { 6, "订单支付超时，请重新充值", true } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ostat);
        ScreenStandIns::reset();
        // Clears the recorded requests so that the counts below belong to this round alone.
        backEnd.clearRequests();
        reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "ostat", row.ostat }, { "pamt", 1999 } });
        // The listed E1 still has state 1 in both rounds, because the reloaded page is the same
        // one. Only the state in the check's reply differs, and that decides which alert appears.
        list->tldReLiuLiangDelegate(NSIndexPath::indexPathForRow(0, 0));
        settle();
        EXPECT_EQ(lastAlert(), row.message);
        ASSERT_TRUE(AlertPresenter::shared().tapButton("确定").ok());
        settle();
        // The two alerts lead to different places once confirmed: state 3 reloads the list and
        // opens nothing, state 6 opens the top-up page and does not reload.
        EXPECT_EQ(managerCalls("toHomePhoneChargWitType").size(), row.opensTopUp ? 1u : 0u);
        EXPECT_EQ(requestsTo("/recharge/v3/app/dtorderlst").size(), row.opensTopUp ? 0u : 1u);
        // A reload that appended its page instead of replacing the list would leave four orders.
        EXPECT_EQ(list->maryHuaFeiOrderList.size(), 2u);
    }

    // A failed check says why and leaves the list.
    backEnd.clearRequests();
    fail("/recharge/v3/app/orderpaid", 601);
    list->tldReLiuLiangDelegate(NSIndexPath::indexPathForRow(0, 0));
    // Kind 5 is the message table for the pay check, and the text is fetched from it so that the
    // wording is not repeated here. The toast is looked for before `settle()` runs.
    EXPECT_TRUE(toastShows(TLMMCErrorInf::getErrorMessageWithReq(5, 601, nullptr, nullptr)));
    settle();
    EXPECT_TRUE(requestsTo("/recharge/v3/app/dtorderlst").empty());
}

TEST_F(TopUpOrderScreensTest, ACheckAnsweredAfterTheScreenWentDoesNothing)
{
    reply("/recharge/v3/app/mtorderlst", page({ order("F1", 1) }, 1));
    auto list = show(std::make_shared<TLFMCHuaFeiOrderListVC>());
    reply("/recharge/v3/app/orderpaid", { { "pable", 1 }, { "ostat", 1 }, { "pamt", 100 } });
    // Starts the pay check and does not settle, so its answer is still outstanding when the screen
    // is popped.
    list->tldReHuaFeiDelegate(NSIndexPath::indexPathForRow(0, 0));
    WeakRef<TLFMCHuaFeiOrderListVC> weakList = list;
    navigation->popToRootViewControllerAnimated(false);
    // Gives up the test's own reference. After that the weak reference can only expire if the
    // outstanding request does not keep the screen alive either.
    list = nullptr;
    settle();
    EXPECT_TRUE(weakList.expired());
    EXPECT_TRUE(managerCalls("pushTLFCashierVCFromNav").empty());
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
}

namespace {

// Builds a detail reply with amounts in fen: `sp` 1050 shows as ￥10.50. `taamt` is the activity
// deduction, and `ots` is 999 milliseconds on purpose, just under one second.
Json detail(int ostat, int taamt, Json refunds = Json::array(), Json goods = Json())
{
    Json body { { "oinfo",
                    { { "oid", "G1" }, { "ots", 999 }, { "ostat", ostat }, { "sp", 1050 }, { "camt", 0 },
                        { "taamt", taamt }, { "tpamt", 1050 }, { "paytype", 0 } } },
        { "rbitem", refunds } };
    // Without goods the key is left out altogether, which is different from sending an empty or
    // null `gitem`.
    if (!goods.is_null())
        body["gitem"] = goods;
    return body;
}

}

TEST_F(TopUpOrderScreensTest, TheDetailShowsItsSectionsByState)
{
    reply("/recharge/v3/app/orderdetail", detail(1, 0));
    auto screen = std::make_shared<TLFMCHuaFeiOrderDetailVC>();
    show(screen);
    auto sent = requestsTo("/recharge/v3/app/orderdetail");
    ASSERT_EQ(sent.size(), 1u);
    // The screen was given no order, so both fields must be present in the query with empty
    // values.
    EXPECT_EQ(sent[0].queryField("oid"), "");
    EXPECT_EQ(sent[0].queryField("ots"), "");
    ASSERT_TRUE(screen->modelDetail);
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 4);
    // Section 2 holds the payment row; 149 is its height without an activity deduction.
    EXPECT_EQ(screen->sbTableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 2)).size.height, 149);
    // The phone detail asks once whether customer service is available. The data detail has one
    // section fewer and never asks.
    EXPECT_EQ(managerCalls("mobileChargeShowZXKF:").size(), 1u);

    auto cell = std::make_shared<TLFMCHuaFeiOrderDetailCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    // Runs a reply body through the model's own parsing, so the cell gets what a real answer would
    // give it.
    auto model = [](const Json& body) {
        auto made = std::make_shared<TLMMCHuaFeiOrderDetailModel>();
        made->toSelf(body);
        return made;
    };
    // The section in the index path decides which part of the detail the cell shows, so it is set
    // before the model: 0 for the state and goods, 2 for the payment.
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 0));
    // Without goods the captions stay; a failed order tells its first refund's state.
    struct Case {
        int ostat;
        Json refunds;
        const char* state;
    } cases[] { { 4, Json::array(), "充值失败" }, { 4, Json::array({ { { "gstat", 2 } } }), "退款中" },
        { 4, Json::array({ { { "gstat", 5 } } }), "退款失败" }, { 4, Json::array({ { { "gstat", 6 } } }), "退款成功" },
        { 1, Json::array(), "等待付款" }, { 8, Json::array(), "" } };
    // In these rows state 4 takes its text from `gstat` of the first refund: 2 is under way, 5
    // failed, 6 done, and with no refund the plain failure text stays. State 8 is unknown and
    // gives an empty text.
    for (const auto& row : cases) {
        cell->setModel(model(detail(row.ostat, 0, row.refunds)));
        EXPECT_EQ(cell->labStatus->text(), row.state);
    }
    EXPECT_EQ(cell->labTel->text(), "手机号码  ");
    EXPECT_EQ(cell->labGuiShuDi->text(), "归属地区  ");
    EXPECT_EQ(cell->labMoney->text(), "充值面额  ");
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 1));
    cell->setModel(model(detail(1, 0)));
    EXPECT_EQ(cell->labPayTypeName->text(), "");
    // The payment section: no activity line, the separator at 93, the time of an ots under a second at 0.
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 2));
    cell->setModel(model(detail(1, 0)));
    EXPECT_EQ(cell->labZongErZhi->text(), "￥10.50");
    // The coupon line is filled in even when the coupon amount is 0, and the minus sign stays.
    EXPECT_EQ(cell->labYouHuiQuanZhi->text(), "-￥0.00");
    EXPECT_TRUE(cell->labActivity->isHidden());
    EXPECT_EQ(cell->labShiFu->text(), "应付款 ￥10.50");
    EXPECT_EQ(cell->labTime->frame().origin.y, 123.5);
    // 999 milliseconds come to 0 whole seconds. The expected text is built with the cell's own
    // function, so this checks the time passed in and not how it is formatted.
    EXPECT_EQ(cell->labTime->text(), "下单时间 " + TLFMCHuaFeiOrderDetailCell::orderTimeText(0));
    // A deduction of 100 brings the activity line in and moves the time down by 25, from 123.5 to
    // 148.5. State 3 also changes the caption from the amount due to the amount paid.
    cell->setModel(model(detail(3, 100)));
    EXPECT_FALSE(cell->labActivity->isHidden());
    EXPECT_EQ(cell->labShiFu->text(), "实付款 ￥10.50");
    EXPECT_EQ(cell->labTime->frame().origin.y, 148.5);
}

// Covers the pay bar's four outcomes: pay, buy again, no button at all, and for state 7 a button
// with width but no title, which does nothing when tapped.
TEST_F(TopUpOrderScreensTest, ThePayBarActsByTheOrdersState)
{
    struct Case {
        int ostat;
        const char* title;
        bool isShown;
        const char* call;
    } cases[] { { 1, "立即支付", true, "orderpaid" }, { 3, "再次购买", true, "toHome" }, { 5, "", false, nullptr },
        { 7, "", true, nullptr } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.ostat);
        ScreenStandIns::reset();
        backEnd.clearRequests();
        navigation->popToRootViewControllerAnimated(false);
        reply("/recharge/v3/app/orderdetail", detail(row.ostat, 0));
        // `pable` 0 refuses the payment although the state is still 1. The row for state 1
        // therefore ends in the timeout alert and not at the cashier.
        reply("/recharge/v3/app/orderpaid", { { "pable", 0 }, { "ostat", 1 }, { "pamt", 1050 } });
        auto screen = show(std::make_shared<TLFMCLiuLiangOrderDetailVC>());
        ASSERT_TRUE(screen->viewPay);
        EXPECT_EQ(screen->sbTableView->numberOfSections(), 3);
        EXPECT_TRUE(managerCalls("mobileChargeShowZXKF:").empty());
        auto& bar = *screen->viewPay;
        EXPECT_EQ(bar.btnPay->titleForState(UIControlState::Normal), row.title);
        EXPECT_EQ(bar.btnPay->frame().size.width > 0, row.isShown);
        // The action is called even where the button has no width, so the order's state alone has
        // to keep it from doing anything.
        screen->tldOpMCLiuLiangPayOrderDetailDelegate(*bar.btnPay);
        settle();
        // The null test comes first because a string cannot be built from a null pointer. The
        // boolean result compares as 1 or 0 with the number of requests.
        EXPECT_EQ(requestsTo("/recharge/v3/app/orderpaid").size(), row.call && std::string(row.call) == "orderpaid");
        auto home = managerCalls("toHomePhoneChargWitType");
        EXPECT_EQ(home.size(), row.call && std::string(row.call) == "toHome" ? 1u : 0u);
        if (!home.empty()) {
            EXPECT_EQ(home[0], "TLMMCManager toHomePhoneChargWitType:data:tempData: 1 nil nil");
        }
        if (row.ostat == 1) {
            EXPECT_EQ(lastAlert(), "订单支付超时，请重新充值");
        }
        AlertPresenter::shared().resetForTesting();
    }
}

TEST_F(TopUpOrderScreensTest, CustomerServiceOfflineHidesTheButtonAndKeepsTheRow)
{
    reply("/recharge/v3/app/orderdetail", detail(3, 0));
    auto screen = show(std::make_shared<TLFMCHuaFeiOrderDetailVC>());
    ASSERT_TRUE(screen->cellCall);
    EXPECT_TRUE(screen->cellCall->btnCall->isEnabled());
    // Written by key name. Hiding affects only the button: the section count must stay at 4, or
    // the rows below would shift.
    screen->cellCall->setValueForKey("isHidden", Value(true));
    EXPECT_TRUE(screen->cellCall->btnCall->isHidden());
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 4);
    // Called directly, since the button is hidden at this point; the action itself still reaches
    // the manager.
    screen->btnCallClick(*screen->cellCall->btnCall);
    EXPECT_EQ(managerCalls("zxkfGotoNextVC").size(), 1u);
    screen->cellCall->setValueForKey("isEnable", Value(false));
    EXPECT_FALSE(screen->cellCall->btnCall->isEnabled());
}

TEST_F(TopUpOrderScreensTest, AnExpiredLoginReloadsTheListFromItsFirstPageOnceLoggedIn)
{
    // The user has to be logged in first, otherwise the later check that the login was dropped
    // would prove nothing.
    logIn();
    reply("/recharge/v3/app/mtorderlst", page({ order("H1", 3) }, 2));
    auto list = show(std::make_shared<TLFMCHuaFeiOrderListVC>());
    fail("/recharge/v3/app/mtorderlst", 401);
    // The pull asks for page 2 and gets a 401. That ends the login and leaves the page counter at
    // 1.
    pullUp(list);
    EXPECT_FALSE(TLFUserInfo::shared()->baseInfo->isLogined);
    EXPECT_EQ(list->intReqCurrentPage, 1u);
    // Replaces the stored failure, so the reload after login can succeed.
    reply("/recharge/v3/app/mtorderlst", page({ order("H1", 3) }, 2));
    backEnd.clearRequests();
    // Sends the login screen's callback by name. The reload must ask for page 1 again, not retry
    // page 2.
    list->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    settle();
    auto sent = requestsTo("/recharge/v3/app/mtorderlst");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryField("curpg"), "1");
    // The reply holds the same order as before, so a size of 1 shows that the old entries were
    // dropped and not added to.
    EXPECT_EQ(list->maryHuaFeiOrderList.size(), 1u);
}

// With a deduction of 100 the payment row is 179 high instead of 149, which makes room for the
// activity line.
TEST_F(TopUpOrderScreensTest, AnActivityDeductionMakesThePaymentRowTaller)
{
    reply("/recharge/v3/app/orderdetail", detail(5, 100));
    auto screen = show(std::make_shared<TLFMCHuaFeiOrderDetailVC>());
    EXPECT_EQ(screen->sbTableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 2)).size.height, 179);
    // Partly topped up: no pay action, and the table reaches the bottom.
    EXPECT_EQ(CGRectGetMaxY(screen->sbTableView->frame()), ControlStyle::screenHeight());
    EXPECT_EQ(screen->viewPay->btnPay->frame().size.width, 0);
}
