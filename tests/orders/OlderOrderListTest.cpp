#include "src/orders/list/TLOrderListAllVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLDSHViewCell.h"
#include "src/orders/list/TLDZFCell.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderTimeLab.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/OrderListScreenTest.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The account pages the older list asked the shell for.
std::vector<long long>& accountPages()
{
    // A function-local static gives the registered method below and the tests one shared list. It
    // outlives a test, so SetUp has to clear it.
    static std::vector<long long> pages;
    return pages;
}

// Stands in for the app's delegate. It has no methods of its own in C++; the list reaches it
// through the selector registered below.
class OlderListTestAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(OlderListTestAppDelegate, NSObject)
};

}

// Calls arrive by selector text, so the string has to match what the list sends, colon included.
// The page number is recorded if the first argument is a TLMJumpToMyTuloParam; an argument of
// another type leaves the record unchanged.
TULO_REGISTER_CLASS(
    OlderListTestAppDelegate, TULO_METHOD("pushToMyTulosVC:", [](OlderListTestAppDelegate&, const Values& arguments) {
        if (auto parameter = arguments.at(0).objectAs<TLMJumpToMyTuloParam>())
            accountPages().push_back(parameter->jumpToMyTuloVCType);
        return Value();
    }))

namespace {

const char* const olderListPath = "/mobile/profile/order/userOrderListView.jsp";

// An unshipped order waiting for payment, with products A and B and no ships. The keys in extra
// overwrite the defaults or are added to them. The merge is shallow: passing "orderProducts"
// replaces the whole array, not single products.
Json pagedOrder(const std::string& id, Json extra = Json::object())
{
    Json made { { "orderId", id }, { "ordertype", "1" }, { "isShip", "N" }, { "orderShipid", "g" + id },
        { "orderStatus", "待支付" }, { "orderTotalAmount", "99.00" }, { "restAmmount", "99.00" },
        { "submitTime", "2026-12-01 10:00:00" },
        { "orderProducts",
            Json::array({ { { "skuid", "A" }, { "quantity", "1" } }, { { "skuid", "B" }, { "quantity", "2" } } }) },
        { "ships", Json::array() } };
    made.update(extra);
    return made;
}

// A shipped order whose packages are numbered from 1: id "1" with three groups gives "1-1", "1-2"
// and "1-3". shipExtra is merged into each package, not into the order. Zero groups gives an order
// marked as shipped with an empty ships array, an edge case the buy-again test relies on.
Json pagedShippedOrder(const std::string& id, int groups, Json shipExtra = Json::object())
{
    Json ships = Json::array();
    for (int group = 1; group <= groups; ++group) {
        Json ship { { "shipId", id + "-" + std::to_string(group) }, { "shipStatus", "已出库" },
            { "shipamout", "10.00" }, { "isShowConfirmOrderButton", "Y" }, { "isShowShipHistoryButton", "Y" },
            { "shipProducts", Json::array({ { { "skuid", "S" + std::to_string(group) } } }) } };
        ship.update(shipExtra);
        ships.push_back(ship);
    }
    return pagedOrder(id, { { "isShip", "Y" }, { "orderStatus", "已出库" }, { "ships", ships } });
}

// The total is passed separately from the orders, so a test can promise more records than its
// pages deliver. The default server time equals the submitTime of pagedOrder, so the order's age
// is zero unless a test changes one of them.
Json pagedReply(const std::vector<Json>& orders, long long total, const std::string& serverTime = "2026-12-01 10:00:00")
{
    return { { "isSuccess", "Y" }, { "serverTime", serverTime }, { "duration", "3" },
        { "pageInfo", { { "totalRecords", total } } }, { "orderlist", Json(orders) } };
}

class OlderOrderListTest : public OrderListScreenTest {
protected:
    void SetUp() override
    {
        OrderListScreenTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        accountPages().clear();
        ScreenStandIns::registerScreen(
            "TLFSCDaiZhiFuVC", { "prop27" }, { "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:" });
        ScreenStandIns::replaceScreen("TLFYanZhengShenFenVC", { "prop27" }, { "setVcFromType:", "setStrOrderID:" });
        ScreenStandIns::registerScreen(
            "TLFDingDanGenZongVC", { "prop27" }, { "setStrOrderId:", "setStrShippingGroupId:" });
        // The detail screen is a recording stand-in even once the app has it; the other lists' tests hear the same
        // selectors from it.
        ScreenStandIns::replaceScreen("TLFDingDanXiangQingVC", { "prop27" },
            { "setStrOrderId:", "setStrShippingGroupId:", "setIntDuration:", "setRefreshOrderListBlock:",
                "setPayExpiryTime:", "setPayBalanceExpiryTime:", "setPayDepositExpiryTime:" });
        // Has to be set before a screen is pushed: a logged-out list sends no request, and open
        // would wait for one that does not come.
        TLFBaseUserInfo::shared()->isLogined = true;
        delegate = std::make_shared<OlderListTestAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(delegate);
    }
    void TearDown() override
    {
        // The application object outlives the test, so the delegate is detached before the fixture
        // and its reference go away.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        OrderListScreenTest::TearDown();
        TLFBaseUserInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
    }

    // Maps page numbers to replies for the list's path. Calling it again changes what later
    // requests get, and an empty map makes them fail, which the paging test uses.
    void pages(const std::map<long long, Json>& replies) { routePages(olderListPath, replies); }

    // prepare runs before the push, because the first request already depends on properties such
    // as xdkOrderType. Setting them after open would leave the first request with the default
    // type.
    Ref<TLOrderListAllVC> open(std::function<void(TLOrderListAllVC&)> prepare = {}, size_t requests = 1)
    {
        auto screen = std::make_shared<TLOrderListAllVC>();
        if (prepare)
            prepare(*screen);
        push(screen);
        settle(screen, requests);
        return screen;
    }

    // The count is the total since the back end's requests were last cleared, not the number of
    // new ones. After open, which used 1, the next load is settled with 2 and the one after with
    // 3. Layout is then forced so that rows and frames match the new models; a list without a
    // table yet skips that step.
    void settle(const Ref<TLOrderListAllVC>& screen, size_t requests)
    {
        settleRequests(requests);
        if (screen->tabView)
            screen->tabView->layoutIfNeeded();
    }

    // Describes the rows as text. Package ids are added only when an order has more than one: an
    // order with three packages reads "1 1-1 1-2 1-3", while one with a single package reads just
    // "3".
    std::vector<std::string> ids(const Ref<TLOrderListAllVC>& screen) const
    {
        std::vector<std::string> result;
        for (auto& order : screen->models) {
            std::string id = order->orderId;
            if (order->ships.size() > 1)
                for (auto& ship : order->ships)
                    id += " " + ship->shipId;
            result.push_back(id);
        }
        return result;
    }

    static Ref<UITableViewCell> row(const Ref<TLOrderListAllVC>& screen, long index)
    {
        return rowOf(*screen->tabView, index);
    }

    // The warning view can exist without being on screen, so having a superview is what counts as
    // shown.
    static bool showsWarning(const Ref<TLOrderListAllVC>& screen)
    {
        return screen->superViewWarning && screen->superViewWarning->superview();
    }

    Ref<OlderListTestAppDelegate> delegate;
};

TEST_F(OlderOrderListTest, FiltersAndVariantsAskForTheirStatusAndType)
{
    pages({ { 1, pagedReply({ pagedOrder("1") }, 1) } });
    auto screen = open();
    EXPECT_EQ(bodies(olderListPath).at(0),
        (Json {
            { "currentPage", 1 }, { "pageSize", 10 }, { "orderStatus", 1 }, { "duration", 1 }, { "orderType", 1 } }));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "实物订单"));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "筛选"));
    // The opening request already used one, so row 1 settles at 2 and row 5 at 6. The chooser row
    // is not the status sent: row 4 asks for status 7, while the other rows send their own number.
    for (long chooserRow = 1; chooserRow <= 5; ++chooserRow) {
        screen->ChooseStatuesViewDidChooseIndex(chooserRow);
        settle(screen, static_cast<size_t>(chooserRow) + 1);
    }
    std::vector<long long> statuses;
    for (auto& body : bodies(olderListPath))
        statuses.push_back(body["orderStatus"].get<long long>());
    EXPECT_EQ(statuses, (std::vector<long long> { 1, 1, 2, 3, 7, 5 }));
    EXPECT_EQ(screen->type, 5u);

    // Prepaid-card orders waiting for payment: status 2 and type 8 whatever the filter, and no filter button.
    backEnd.clearRequests();
    // The requests were cleared just before, so index 0 below is this screen's first request and
    // the count starts again at 1.
    auto prepaid = open([](TLOrderListAllVC& screen) {
        screen.xdkOrderType = 8;
        screen.isWaitPay = true;
    });
    EXPECT_EQ(bodies(olderListPath).at(0)["orderStatus"], 2);
    EXPECT_EQ(bodies(olderListPath).at(0)["orderType"], 8);
    EXPECT_TRUE(UIDriver::findByText(prepaid->view(), "星点卡订单"));
    EXPECT_FALSE(UIDriver::findByText(prepaid->view(), "筛选"));
}

TEST_F(OlderOrderListTest, PagesFollowTheTotalAndAFailedFirstPageOffersARetry)
{
    std::vector<Json> ten;
    for (int index = 0; index < 10; ++index)
        ten.push_back(pagedOrder(std::to_string(index)));
    // 25 orders at 10 a page: 10, 10 and 5. After the third page the rows held equal the total, so
    // hasMore turns false.
    pages({ { 1, pagedReply(ten, 25) }, { 2, pagedReply(ten, 25) },
        { 3, pagedReply(std::vector<Json>(ten.begin(), ten.begin() + 5), 25) } });
    auto screen = open();
    auto& more = screen->tabView->pullUpView;
    EXPECT_FALSE(more->isHidden());
    EXPECT_TRUE(more->hasMore());
    screen->didBeginLoadData(*more);
    settle(screen, 2);
    screen->didBeginLoadData(*more);
    settle(screen, 3);
    EXPECT_EQ(bodies(olderListPath).at(1)["currentPage"], 2);
    EXPECT_EQ(bodies(olderListPath).at(2)["currentPage"], 3);
    EXPECT_EQ(screen->models.size(), 25u);
    EXPECT_FALSE(more->hasMore());
    // Each order remembers the page it came from; the last of the 25 arrived with page 3.
    EXPECT_EQ(screen->models.back()->intPage, 3);

    // A new first page replaces the rows only once it has arrived; seven orders hide the load-more view.
    pages({ { 1, pagedReply(std::vector<Json>(ten.begin(), ten.begin() + 7), 7) } });
    screen->ChooseStatuesViewDidChooseIndex(2);
    // Checked before settling, while the reply is still on its way: the old 25 rows stay visible
    // until the new page 1 replaces them with 7.
    EXPECT_EQ(screen->models.size(), 25u);
    settle(screen, 4);
    EXPECT_EQ(screen->models.size(), 7u);
    EXPECT_TRUE(more->isHidden());

    // A failed page with rows keeps them; a failed first page without rows shows the no-network view.
    pages({});
    // No page has a reply now, so this load fails. The 7 rows stay and no warning covers them.
    screen->didBeginLoadData(*more);
    settle(screen, 5);
    EXPECT_EQ(screen->models.size(), 7u);
    EXPECT_FALSE(showsWarning(screen));
    backEnd.clearRequests();
    auto empty = open();
    EXPECT_TRUE(showsWarning(empty));
    pages({ { 1, pagedReply({ pagedOrder("1") }, 1) } });
    // Runs the warning view's button block as a tap would. The retry asks for page 1 again, not
    // page 2, since the failed load did not move the page on.
    empty->superViewWarning->blockWarningBtnEvent(0);
    settle(empty, 2);
    EXPECT_EQ(ids(empty), (std::vector<std::string> { "1" }));
    EXPECT_EQ(bodies(olderListPath).back()["currentPage"], 1);
}

TEST_F(OlderOrderListTest, OnePageAtATimeAndAnEmptyFurtherPageEndsTheList)
{
    std::vector<Json> ten;
    for (int index = 0; index < 10; ++index)
        ten.push_back(pagedOrder(std::to_string(index)));
    // The count promises more than the pages bring.
    pages({ { 1, pagedReply(ten, 40) }, { 2, pagedReply(ten, 40) }, { 3, pagedReply({}, 40) } });
    auto screen = open();
    auto& more = *screen->tabView->pullUpView;
    // Called twice before settling. The second call has to be dropped while page 2 is pending,
    // otherwise the pages asked for would not be exactly 1, 2, 3.
    screen->didBeginLoadData(more);
    // Page 2 is on its way.
    screen->didBeginLoadData(more);
    settle(screen, 2);
    screen->didBeginLoadData(more);
    settle(screen, 3);
    EXPECT_EQ(pagesAsked(olderListPath), (std::vector<long long> { 1, 2, 3 }));
    EXPECT_EQ(screen->models.size(), 20u) << "the orders shown stay";
    // 20 of the promised 40 are held, so the total alone would still say there is more. The empty
    // page 3 is what ends the list; without that rule it would go on asking for pages.
    EXPECT_FALSE(more.hasMore());
    EXPECT_FALSE(showsWarning(screen));
}

TEST_F(OlderOrderListTest, ALoggedOutUserIsAskedFirstAndTheLoginLoadsTheFirstPage)
{
    TLFBaseUserInfo::shared()->isLogined = false;
    pages({ { 1, pagedReply({ pagedOrder("1") }, 1) } });
    auto screen = std::make_shared<TLOrderListAllVC>();
    push(screen);
    // No request is expected, so there is no count to wait for; the network is simply left to run
    // dry before checking for zero.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), 0u);
    TLFBaseUserInfo::shared()->isLogined = true;
    // The login callback is invoked by name, as its caller would do it. The flag is set first,
    // because the callback loads the list on behalf of a user who is now logged in.
    ClassRegistry::shared().performOn(*screen, "tldOp_loginSuccessAndWillDismiss", {});
    settle(screen, 1);
    EXPECT_EQ(ids(screen), (std::vector<std::string> { "1" }));
}

TEST_F(OlderOrderListTest, CountdownsShowTheLastTwoHoursAndDimThePayButtonAtTheEnd)
{
    // Remaining times are in seconds. 5400 is 1.5 hours and shows; 9000 is 2.5 hours, above the
    // two-hour limit, and stays hidden. The third order has 9000 for payment but 600 for the
    // deposit, and the deposit's ten minutes are what it shows.
    pages({ { 1,
        pagedReply({ pagedOrder("1",
                         { { "isShowPayExpiryTime", "Y" }, { "isShowPayButton", "Y" }, { "payRemainTime", "5400" } }),
                       pagedOrder("2",
                           { { "isShowPayExpiryTime", "Y" }, { "isShowPayButton", "Y" }, { "payRemainTime", "9000" } }),
                       pagedOrder("3",
                           { { "isShowPayExpiryTime", "Y" }, { "isShowPayButton", "Y" }, { "payRemainTime", "9000" },
                               { "payDepositRemainTime", "600" } }) },
            3) } });
    auto screen = open();
    // Fetches the row anew on each call instead of keeping a cell, so the checks read what the
    // table holds for that index now.
    auto menu = [&](long index) { return std::dynamic_pointer_cast<TLDZFCell>(row(screen, index))->menu; };
    auto shown = [&](long index) {
        auto bar = menu(index);
        auto& time = *bar->timeLabel;
        return time.isHidden() ? std::string("hidden")
                               : time.labHour->text() + ":" + time.labMinute->text() + ":" + time.labSecond->text();
    };
    EXPECT_EQ(shown(0), "01:30:00");
    EXPECT_EQ(shown(1), "hidden");
    EXPECT_EQ(shown(2), "00:10:00");
    Clock::advance(1);
    EXPECT_EQ(shown(2), "00:09:59");
    EXPECT_EQ(shown(0), "01:29:59");

    menu(2);
    // With the one second before, 600 have passed, which uses up the third order's deposit time.
    // At zero the time label hides, and the pay button stays visible but is dimmed and no longer
    // takes touches.
    Clock::advance(599);
    EXPECT_EQ(shown(2), "hidden");
    auto pay = menu(2)->btnPay.lock();
    EXPECT_DOUBLE_EQ(pay->alpha(), 0.2);
    EXPECT_FALSE(pay->userInteractionEnabled);
    EXPECT_TRUE(menu(2)->labPayTime.lock()->isHidden());
    // Below two hours the second order shows its time too.
    menu(1);
    // 1 + 599 + 1201 = 1801 seconds in all. 9000 - 1801 = 7199, one second under two hours, so the
    // second order's time appears as 01:59:59.
    Clock::advance(1201);
    EXPECT_EQ(shown(1), "01:59:59");
    EXPECT_DOUBLE_EQ(menu(1)->btnPay.lock()->alpha(), 1);

    // The weak reference tells whether the timer is really freed. The screen is popped, the
    // transition finished and the local reference dropped, in that order, since each of them could
    // keep the screen and its timer alive. The lambdas above capture screen by reference and must
    // not be called after the reset.
    WeakRef<TLCTimer> timer = screen->timer;
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    screen.reset();
    EXPECT_FALSE(timer.lock());
}

TEST_F(OlderOrderListTest, RowsHeightsCellsAndTheNotice)
{
    pages({ { 1,
        pagedReply({ pagedShippedOrder("1", 3), pagedOrder("2", { { "isShowReBuyButton", "Y" } }), pagedOrder("3"),
                       pagedShippedOrder("4", 1, { { "isShowReBuyButton", "Y" } }) },
            4) } });
    auto screen = open();
    std::vector<double> heights;
    for (long index = 0; index < 4; ++index)
        heights.push_back(
            *screen->tableViewHeightForRowAtIndexPath(*screen->tabView, NSIndexPath::indexPathForRow(index, 0)));
    // Three packages share the tall first row. An order with a button to offer takes 256.5 and one
    // without 198.5, so the button bar accounts for 58. Comparing doubles exactly works here
    // because halves have an exact binary form.
    EXPECT_EQ(heights, (std::vector<double> { 889.5, 256.5, 198.5, 256.5 }));
    auto packages = std::dynamic_pointer_cast<TLDSHViewCell>(row(screen, 0));
    ASSERT_TRUE(packages);
    EXPECT_EQ(packages->marrBaoGuo.size(), 3u);
    // A shipped order with a single package uses the same cell as an unshipped one; the package
    // cell is for several.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDZFCell>(row(screen, 3)));
    ASSERT_TRUE(screen->viewNote);
    EXPECT_FALSE(screen->viewNote->isHidden());
    EXPECT_TRUE(UIDriver::findByText(
        screen->viewNote, "谨防网络及客服诈骗！途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作"));
    // 64 is where the table starts without the notice, as the check after closing shows. An open
    // notice pushes it further down.
    EXPECT_GT(screen->tabView->frame().origin.y, 64);

    // Closed, the notice stays closed for the next pages.
    screen->btnNoteClose(*std::make_shared<UIControl>());
    screen->ChooseStatuesViewDidChooseIndex(1);
    settle(screen, 2);
    EXPECT_TRUE(screen->viewNote->isHidden());
    EXPECT_DOUBLE_EQ(screen->tabView->frame().origin.y, 64);

    // The prepaid-card list never offers buy again.
    backEnd.clearRequests();
    auto prepaid = open([](TLOrderListAllVC& screen) { screen.xdkOrderType = 8; });
    auto card = std::dynamic_pointer_cast<TLDZFCell>(row(prepaid, 1));
    ASSERT_TRUE(card);
    // The flag is rewritten in the models, on the order and on its package alike, not just ignored
    // by the cell. Row 1 had buy again as its one button, so its menu hides altogether.
    EXPECT_EQ(prepaid->models[1]->isShowReBuyButton, "N");
    EXPECT_EQ(prepaid->models[3]->ships[0]->isShowReBuyButton, "N");
    EXPECT_TRUE(card->menu->isHidden());
}

TEST_F(OlderOrderListTest, EmptyViewsByFilterAndVariant)
{
    pages({ { 1, pagedReply({}, 0) } });
    // This load succeeds with no orders, yet it uses the same warning view as a failed one; the
    // texts tell them apart. The unfiltered list offers the cart and browsing, while a filtered or
    // prepaid-card list shows a plain sentence.
    auto screen = open();
    ASSERT_TRUE(showsWarning(screen));
    EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "啊哦！空空如也~"));
    EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "我的购物车"));
    EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "先逛逛"));
    screen->ChooseStatuesViewDidChooseIndex(3);
    settle(screen, 2);
    EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "您还没有相关订单"));
    EXPECT_FALSE(UIDriver::findByText(screen->superViewWarning, "先逛逛"));

    backEnd.clearRequests();
    auto prepaid = open([](TLOrderListAllVC& screen) { screen.xdkOrderType = 8; });
    EXPECT_TRUE(UIDriver::findByText(prepaid->superViewWarning, "您还没有相关订单"));
}

TEST_F(OlderOrderListTest, DeleteAndConfirmReceiptAskSendAndUpdateTheRowsInPlace)
{
    backEnd.route("POST", "/mobile/profile/order/orderOperate.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    backEnd.route("POST", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp",
        FakeReply { .body = R"({"isSuccess":"Y"})" });
    pages({ { 1, pagedReply({ pagedShippedOrder("1", 3), pagedOrder("2"), pagedShippedOrder("3", 1) }, 3) } });
    auto screen = open();

    // One package of three: its block's delete control asks, "取消" sends nothing, "确定" deletes that package.
    auto packages = std::dynamic_pointer_cast<TLDSHViewCell>(row(screen, 0));
    // Index 1 is the second package, "1-2". The request has to name that package, and the other
    // two remain in the row.
    packages->marrBaoGuo[1]->goodsDeleteBlock();
    ASSERT_TRUE(screen->deleteAlter);
    EXPECT_TRUE(UIDriver::findByText(screen->deleteAlter, "订单删除后，无法进行评价晒单和退换货"));
    screen->customAlertViewClickedButtonAtIndex(*screen->deleteAlter, 0);
    screen->customAlertViewClickedButtonAtIndex(*screen->deleteAlter, 1);
    // Two requests in total are the opening page and one delete. Comparing the whole list of
    // bodies below also shows that answering with index 0 sent nothing.
    settle(screen, 2);
    EXPECT_EQ(bodies("/mobile/profile/order/orderOperate.jsp"),
        (std::vector<Json> { { { "orderId", "1" }, { "shippingId", "1-2" }, { "operateType", 1 } } }));
    EXPECT_EQ(ids(screen), (std::vector<std::string> { "1 1-1 1-3", "2", "3" }));

    // Confirming the single shipment: the question, the request, then "稍后评价" turns its buttons to review.
    auto single = std::dynamic_pointer_cast<TLDZFCell>(row(screen, 2));
    single->menu->shouHuoBlock();
    ASSERT_TRUE(screen->alertOfConfirmReceipt);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertOfConfirmReceipt, 1);
    settle(screen, 3);
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp").at(0),
        (Json { { "orderId", "3" }, { "sgId", "3-1" } }));
    ASSERT_TRUE(screen->alert);
    EXPECT_TRUE(UIDriver::findByText(screen->alert, "已成功确认收货!"));
    // Index 0 leaves the review for later. The row is then updated in the model without loading
    // the list again.
    screen->customAlertViewClickedButtonAtIndex(*screen->alert, 0);
    auto& ship = *screen->models[2]->ships[0];
    // The letters follow the order of the sum: review and buy again are on, shipment history and
    // confirm receipt are off.
    EXPECT_EQ(ship.isShowCommentProductButton + ship.isShowReBuyButton + ship.isShowShipHistoryButton
            + ship.isShowConfirmOrderButton,
        "YYNN");
    EXPECT_EQ(screen->models[2]->orderStatus, "已收货待确认");
    EXPECT_EQ(ids(screen).size(), 3u);

    // "去评价晒单" opens the account page 203 and keeps the rows.
    screen->customAlertViewClickedButtonAtIndex(*screen->alert, 1);
    // The number arrives through the delegate's registered selector, which shows that the list
    // went through the application delegate.
    EXPECT_EQ(accountPages(), (std::vector<long long> { 203 }));
    EXPECT_EQ(ids(screen).size(), 3u);
}

TEST_F(OlderOrderListTest, LocalRefreshTable)
{
    // One local update: the chooser row to pick first, the operation handed to shuaXinLieBiao, and
    // the rows expected afterwards in the form ids returns.
    struct Case {
        const char* name;
        std::uint64_t filter;
        Json operation;
        std::vector<std::string> left;
    };
    // Operations come in two spellings that have to act alike: "1" and "btn_del" delete, "3" and
    // "btn_cel" cancel, "2" and "btn_cfm" confirm receipt. The package id may be under
    // "shippingId" or "shippingGroupId". The filter matters too: a cancelled order stays under
    // filter 1 with a new status but leaves filter 2, because it no longer waits for payment.
    // Receipt of one package out of three leaves the order in place.
    const Case cases[] = {
        { "delete a package", 1, { { "orderId", "1" }, { "shippingId", "1-2" }, { "operateType", "1" } },
            { "1 1-1 1-3", "2", "3" } },
        { "delete the only package", 1, { { "orderId", "3" }, { "shippingId", "3-1" }, { "operateType", "1" } },
            { "1 1-1 1-2 1-3", "2" } },
        { "detail deletes a package", 1,
            { { "orderId", "1" }, { "shippingGroupId", "1-3" }, { "operateType", "btn_del" } },
            { "1 1-1 1-2", "2", "3" } },
        { "cancel in all orders", 1, { { "orderId", "2" }, { "operateType", "btn_cel" } },
            { "1 1-1 1-2 1-3", "2", "3" } },
        { "cancel waiting for payment", 2, { { "orderId", "2" }, { "operateType", "3" } }, { "1 1-1 1-2 1-3", "3" } },
        { "cancel of a shipped order", 2, { { "orderId", "3" }, { "operateType", "3" } },
            { "1 1-1 1-2 1-3", "2", "3" } },
        { "receipt waiting for receipt", 3,
            { { "orderId", "3" }, { "shippingGroupId", "3-1" }, { "operateType", "btn_cfm" } },
            { "1 1-1 1-2 1-3", "2" } },
        { "receipt of a package", 3, { { "orderId", "1" }, { "shippingId", "1-1" }, { "operateType", "2" } },
            { "1 1-1 1-2 1-3", "2", "3" } },
        { "unknown order", 1, { { "orderId", "9" }, { "operateType", "1" } }, { "1 1-1 1-2 1-3", "2", "3" } },
    };
    pages({ { 1,
        pagedReply({ pagedShippedOrder("1", 3), pagedOrder("2", { { "ordertype", "14" } }), pagedShippedOrder("3", 1) },
            3) } });
    auto screen = open();
    size_t requests = 1;
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Choosing the filter reloads page 1, so each case starts from the same three orders and
        // not from what the previous case left. That reload is why the request count goes up by
        // one per case; the update itself sends nothing.
        screen->ChooseStatuesViewDidChooseIndex(static_cast<long>(each.filter));
        settle(screen, ++requests);
        screen->shuaXinLieBiao(each.operation);
        EXPECT_EQ(ids(screen), each.left);
    }
    // The cancelled overseas order in all orders: deletable, no buy again.
    screen->ChooseStatuesViewDidChooseIndex(1);
    settle(screen, ++requests);
    // Order 2 was built with ordertype "14", which is what keeps buy again at "N" after the
    // cancel.
    screen->shuaXinLieBiao({ { "orderId", "2" }, { "operateType", "3" } });
    auto& cancelled = *screen->models[1];
    EXPECT_EQ(cancelled.orderStatus + cancelled.isCanBedelete + cancelled.isShowReBuyButton + cancelled.isShowPayButton,
        "已取消YNN");

    // The last row deleted shows the empty view.
    pages({ { 1, pagedReply({ pagedOrder("2") }, 1) } });
    screen->ChooseStatuesViewDidChooseIndex(2);
    settle(screen, ++requests);
    // With its single row gone, the list has to switch to the empty view by itself, as no new
    // reply arrives to trigger it.
    screen->shuaXinLieBiao({ { "orderId", "2" }, { "operateType", "1" } });
    EXPECT_TRUE(screen->models.empty());
    EXPECT_TRUE(showsWarning(screen));
}

TEST_F(OlderOrderListTest, PayGoesToTheIdentityCheckTheOfflineFormOrTheCashier)
{
    // The first order qualifies for two routes: it lacks authentication and also has
    // paymentGroupCustomType "1". The log shows the identity check alone, so that check comes
    // first. For the next two, custom type "1" is passed on as pay type 0 and "2" as 1. The fourth
    // has neither mark and reaches the cashier.
    pages({ { 1,
        pagedReply({ pagedOrder("1",
                         { { "ordertype", "14" }, { "isHaveAuthentication", "N" }, { "paymentGroupCustomType", "1" } }),
                       pagedOrder("2", { { "paymentGroupCustomType", "1" } }),
                       pagedOrder("3", { { "paymentGroupCustomType", "2" } }), pagedOrder("4"),
                       pagedOrder("5", { { "orderProducts", Json::array() } }) },
            5) } });
    auto screen = open();
    for (size_t index = 0; index < 3; ++index)
        screen->gotoPayMoney(screen->models[index]);
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLF"),
        (std::vector<std::string> { "TLFYanZhengShenFenVC init", "TLFYanZhengShenFenVC setVcFromType: 1",
            "TLFYanZhengShenFenVC setStrOrderID: 1", "TLFSCDaiZhiFuVC init",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: 2 99.00 0", "TLFSCDaiZhiFuVC init",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: 3 99.00 1" }));
    screen->gotoPayMoney(screen->models[3]);
    auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(navigation->topViewController());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->prop27, "我的途洛:订单查询:全部订单:实物订单:订单详情页");
    // The text starts with one ";" and joins products with commas, each as sku, quantity and
    // amount. The 99.00 is the order's amount repeated for both products, not a price per product.
    // Without products just the leading ";" is left.
    EXPECT_EQ(cashier->dictMaiMa, (Json { { "products", ";A;1;99.00,B;2;99.00" } }));
    EXPECT_EQ(TLOrderListAllVC::transferMaimaDictWithModel(*screen->models[4]), (Json { { "products", ";" } }));
}

TEST_F(OlderOrderListTest, BuyAgainTrackingAndTheDetailOpenings)
{
    backEnd.route("POST", "/mobile/profile/order/reBuyOrderGoods.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    pages({ { 1,
        pagedReply({ pagedOrder("1",
                         { { "isShowReBuyButton", "Y" }, { "ordertype", "3" }, { "payExpiryTime", "P" },
                             { "isNPOPOrder", "Y" }, { "shopid", "80001" } }),
                       pagedShippedOrder("2", 1, { { "isShowReBuyButton", "Y" } }), pagedShippedOrder("3", 2),
                       pagedShippedOrder("4", 0) },
            4) } });
    TLBAppInfo::shared()->strMaiMaMyTuloAndMore = "我的途洛";
    auto screen = open();

    // Order 1 has no packages, so the group id sent is its own orderShipid, "g1".
    std::dynamic_pointer_cast<TLDZFCell>(row(screen, 0))->menu->buyAgainBlock();
    settle(screen, 2);
    EXPECT_EQ(bodies("/mobile/profile/order/reBuyOrderGoods.jsp").at(0),
        (Json { { "orderId", "1" }, { "shippingGroupId", "g1" } }));
    // Keeps the products text of the last recorded call that has one, so later calls without that
    // key do not disturb it. Order 1 has ordertype 3, isNPOPOrder "Y" and a shop id, and its text
    // carries 团, 联营 and 80001. Order 2 has none of these and gives 普 and 自营 with no shop entry.
    std::string products;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.data.count("&&products"))
            products = call.data.at("&&products");
    EXPECT_EQ(products, "A,B;eVar33=联营|eVar35=80001;eVar50=团");
    EXPECT_EQ(screen->getMaimaParamsWithOrderModel(*screen->models[1], { "S1" }),
        (Json { { "eVar50", "普" }, { "eVar33", "自营" }, { "arrSkuIds", { "S1" } } }));
    // An order without groups buys again with empty ids and no goods.
    std::dynamic_pointer_cast<TLDZFCell>(row(screen, 3))->menu->buyAgainBlock();
    // The order still has products A and B of its own. As it is marked as shipped, its goods are
    // taken from the packages, and there are none.
    EXPECT_TRUE(screen->arrSkuIds.empty());

    ScreenStandIns::reset();
    // Four rows are tapped but three open. Row 2 has two packages, so a tap on the row does not
    // say which one is meant; the package's own block opens it with "3-2".
    for (long index : { 0, 1, 2, 3 })
        screen->tableViewDidSelectRowAtIndexPath(*screen->tabView, NSIndexPath::indexPathForRow(index, 0));
    std::dynamic_pointer_cast<TLDSHViewCell>(row(screen, 2))->marrBaoGuo[1]->goodsDetialBlock();
    auto log = TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFDingDanXiangQingVC setStr");
    EXPECT_EQ(log,
        (std::vector<std::string> { "TLFDingDanXiangQingVC setStrOrderId: 1",
            "TLFDingDanXiangQingVC setStrShippingGroupId: g1", "TLFDingDanXiangQingVC setStrOrderId: 2",
            "TLFDingDanXiangQingVC setStrShippingGroupId: 2-1", "TLFDingDanXiangQingVC setStrOrderId: 4",
            "TLFDingDanXiangQingVC setStrShippingGroupId: ", "TLFDingDanXiangQingVC setStrOrderId: 3",
            "TLFDingDanXiangQingVC setStrShippingGroupId: 3-2" }));
    auto& all = ScreenStandIns::log();
    auto count = [&](const std::string& entry) { return std::count(all.begin(), all.end(), entry); };
    // Four openings, each given the duration 3 from the reply, which sends it as text. The expiry
    // time "P" appears once, as order 1 alone carries one.
    EXPECT_EQ(count("TLFDingDanXiangQingVC setIntDuration: 3"), 4);
    EXPECT_EQ(count("TLFDingDanXiangQingVC setPayExpiryTime: P"), 1);
    EXPECT_EQ(count("TLFDingDanXiangQingVC.prop27=我的途洛:订单查询:全部订单:实物订单"), 4);

    // The detail's refresh block reaches the list.
    auto detail = ScreenStandIns::madeScreens().back();
    ASSERT_TRUE(detail);
    screen->shuaXinLieBiao({ { "orderId", "3" }, { "shippingGroupId", "3-2" }, { "operateType", "btn_del" } });
    EXPECT_EQ(screen->models[2]->ships.size(), 1u);
}

}
