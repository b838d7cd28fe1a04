#include "src/orders/list/TLFOrderListCommonVC.h"

#include "src/catalog/recommend/TLFRecommendView.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/orders/list/TLFOrderListMenuCell.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/OrderListScreenTest.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The full path as the back end records it, with the "/mobile" prefix.
const char* const listPath = "/mobile/profile/order/newUserOrderListView.jsp";

// An unpaid order with two products and a cancel button. The extra keys are laid over it one level
// deep: { "orderButtons": [] } replaces the whole button list and does not merge with it.
Json order(const std::string& id, Json extra = Json::object())
{
    Json made { { "orderId", id }, { "orderStatus", "待支付" }, { "ordertype", "1" }, { "orderTotalAmount", "99.00" },
        { "restAmmount", "99.00" },
        { "orderProducts",
            Json::array({ { { "skuid", "A" }, { "quantity", 1 } }, { { "skuid", "B" }, { "quantity", 2 } } }) },
        { "orderButtons", Json::array({ { { "buttonName", "取消订单" }, { "buttonCode", "btn_cel" } } }) } };
    made.update(extra);
    return made;
}

// An order split into shipping groups named after it: splitOrder("2", 3) has the groups "2-s0",
// "2-s1" and "2-s2". With 0 groups it is still marked as split, which is the case that shows no
// section.
Json splitOrder(const std::string& id, int groups)
{
    Json ships = Json::array();
    for (int group = 0; group < groups; ++group)
        ships.push_back({ { "shipId", id + "-s" + std::to_string(group) }, { "shipStatus", "已出库" },
            { "shipamout", "10.00" }, { "shipProducts", Json::array({ { { "skuid", "C" }, { "quantity", 1 } } }) },
            { "shipButtons", Json::array({ { { "buttonName", "确认收货" }, { "buttonCode", "btn_cfm" } } }) } });
    return order(id, { { "isShip", "Y" }, { "ships", ships } });
}

// A successful list reply. Tests that pull up for more pass a page count of 3, so that further
// pages exist. The link is sent as null, which the screen has to read as an empty text.
Json page(const std::vector<Json>& orders, long long pageCount = 1, const std::string& tip = "谨防诈骗")
{
    return { { "isSuccess", "Y" }, { "serverTime", "2026-01-01 00:00:00" },
        { "pageInfo", { { "pagecount", pageCount } } }, { "fraudPreventionTip", tip },
        { "fraudPreventionLink", nullptr }, { "orderlist", Json(orders) } };
}

class OrderListTabTest : public OrderListScreenTest {
protected:
    void SetUp() override
    {
        // Comes first because the recommendations' host below is the address of the server it
        // starts.
        OrderListScreenTest::SetUp();
        // The empty list's recommendations ask the same loopback server.
        NSBundle::mainBundle()->setSettingForTesting(TLRBigDataRecommend::hostSetting, backEnd.baseURL());
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        ScreenStandIns::registerScreen(
            "TLFSCDaiZhiFuVC", { "prop27" }, { "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:" });
        // This one takes the place of a real screen; the base's TearDown puts the real one back.
        ScreenStandIns::replaceScreen("TLFYanZhengShenFenVC", { "prop27" }, { "setVcFromType:", "setStrOrderID:" });
    }
    void TearDown() override
    {
        OrderListScreenTest::TearDown();
        NSBundle::resetForTesting();
        TLBAppInfo::resetForTesting();
    }

    // The replies of the list, one per page number.
    void pages(std::map<long long, FakeReply> replies) { routePages(listPath, std::move(replies)); }

    // Opens the list for a tab and an order status. The fields must be set before the push,
    // because coming on screen sends the first request, which is built from them.
    Ref<TLFOrderListCommonVC> open(long long tab, long long status)
    {
        auto screen = std::make_shared<TLFOrderListCommonVC>();
        screen->realGoodType = tab;
        screen->intOrderType = 1;
        screen->intOrderStatus = status;
        // Tabs below completedOrders act on behalf of the root screen. The others are screens of
        // their own and are left to fill the field in themselves.
        if (tab < TLFOrderListCommonVC::completedOrders)
            screen->viewsActualVC = root;
        push(screen);
        return screen;
    }

    // Waits for the requests on the path (the list's by default) and their replies. Counted by path: the
    // recommendations of an empty list, this test's or a late one of the test before, can come in between.
    void settle(const Ref<TLFOrderListCommonVC>& screen, size_t requests, const std::string& path = listPath)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return bodies(path).size() >= requests; }));
        TestSupport::settleNetwork();
        screen->sbTableView->layoutIfNeeded();
    }

    // Calls the handler a real pull ends in; the view passed tells the screen the direction.
    void pull(const Ref<TLFOrderListCommonVC>& screen, bool down)
    {
        auto& view = down ? screen->sbTableView->pullDownView : screen->sbTableView->pullUpView;
        screen->didBeginLoadData(*view);
    }

    // The list as a user would see it, one id per section: the group's id where the key stands for
    // a shipping group, the order's id otherwise.
    std::vector<std::string> sectionOrders(const Ref<TLFOrderListCommonVC>& screen) const
    {
        std::vector<std::string> ids;
        for (auto& key : screen->maryTableCellRelation) {
            auto ship = screen->shipOfKey(key);
            ids.push_back(ship ? ship->shipId : screen->orderOfKey(key)->orderId);
        }
        return ids;
    }

    bool showsWarning(const Ref<TLFOrderListCommonVC>& screen) const
    {
        // The warning view can exist without being shown, so being attached to a superview is what
        // counts.
        return screen->superViewWarning && screen->superViewWarning->superview();
    }

    // The paths asked, but for the recommendations, which an empty list may send at any time.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> result;
        for (auto& request : backEnd.requests())
            if (request.path != TLRBigDataRecommend::path)
                result.push_back(request.path);
        return result;
    }

    // The tracked actions in the order they were recorded. An action that carries "eVar39" is
    // listed by that value, any other by its name.
    std::vector<std::string> actions() const
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            if (call.kind == AnalyticsCallKind::TrackAction)
                names.push_back(call.data.count("eVar39") ? call.data.at("eVar39") : call.name);
        return names;
    }
};

TEST_F(OrderListTabTest, PagesAppendReplaceAndStepBackOnFailure)
{
    // Page 3 is promised by the page count but has no reply, so asking for it fails with status
    // 500.
    pages({ { 1, ok(page({ order("1"), splitOrder("2", 3), splitOrder("3", 0) }, 3)) },
        { 2, ok(page({ order("4") }, 3)) } });
    auto screen = open(TLFOrderListCommonVC::waitPay, 2);
    settle(screen, 1);
    EXPECT_EQ(bodies(listPath).at(0),
        (Json {
            { "orderType", 1 }, { "duration", 4 }, { "pageSize", 10 }, { "currentPage", 1 }, { "orderStatus", 2 } }));
    // An order shows as one section, a split order as one per group, a split order without groups not at all.
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "1", "2-s0", "2-s1", "2-s2" }));
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0), 4);
    // A section past the end has no rows and must not reach into the list.
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 9), 0);
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteView);
    EXPECT_EQ(screen->noteView->strNote(), "谨防诈骗");
    EXPECT_EQ(screen->strNoteUrl, "");

    pull(screen, false);
    settle(screen, 2);
    EXPECT_EQ(sectionOrders(screen).back(), "4");
    // Each order remembers the page it came with.
    EXPECT_EQ(screen->maryOrderList.back()->intPage, 2);
    // Two pages have been loaded, and the timer holds one begin time for each.
    EXPECT_EQ(screen->timerPay->maryBeginTime().size(), 2u);
    // The table took the page as an addition under the shown sections: what it holds is what reading the whole
    // list again gives.
    auto& table = *screen->sbTableView;
    // Takes every row's rectangle and the content height, so that the table after the added page
    // can be compared with the same table after a full reload.
    auto tableRows = [&] {
        std::vector<CGRect> rects;
        for (long section = 0; section < table.numberOfSections(); ++section)
            for (long row = 0; row < table.numberOfRowsInSection(section); ++row)
                rects.push_back(table.rectForRowAtIndexPath({ section, row }));
        return std::pair(rects, table.contentSize().height);
    };
    auto appended = tableRows();
    // Four sections from page 1 and one from page 2.
    EXPECT_EQ(table.numberOfSections(), 5);
    table.reloadData();
    EXPECT_EQ(tableRows(), appended);

    // Page 3 fails: the rows stay, no no-network view, and the next pull-up asks for page 3 again.
    pull(screen, false);
    settle(screen, 3);
    // The failed request for page 3 takes the page number back to 2. Without that step the next
    // pull-up would skip to page 4.
    EXPECT_EQ(screen->intCurrentPage, 2);
    EXPECT_EQ(sectionOrders(screen).size(), 5u);
    EXPECT_FALSE(showsWarning(screen));
    pull(screen, false);
    settle(screen, 4);
    EXPECT_EQ(bodies(listPath).back()["currentPage"], 3);

    // A pull-down that fails keeps the two pages shown, and the next pull-up asks for the page after them.
    pages({});
    // With an empty map every page now fails, page 1 included.
    pull(screen, true);
    settle(screen, 5);
    EXPECT_EQ(sectionOrders(screen).size(), 5u);
    EXPECT_FALSE(showsWarning(screen));
    // The pull-down asked for page 1, yet its failure restores 2, the last page shown, and not 0.
    EXPECT_EQ(screen->intCurrentPage, 2);
    pull(screen, false);
    settle(screen, 6);
    EXPECT_EQ(bodies(listPath).back()["currentPage"], 3);

    // A pull-down starts over: page 1 replaces, with the timer's begin times started again.
    pages({ { 1, ok(page({})) } });
    pull(screen, true);
    settle(screen, 7);
    EXPECT_TRUE(screen->maryOrderList.empty());
    EXPECT_TRUE(showsWarning(screen));
    // The recommendations in its place get the empty-state picture, tip and slot by key.
    auto empty = std::dynamic_pointer_cast<TLFRecommendView>(screen->emptyView);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->strEmptyImageName, "MT_Empty_dingdan");
    EXPECT_EQ(empty->strEmptyTip, "您还没有相关订单");
    ASSERT_TRUE(empty->modelRequestParam);
    // Joins both fields so that one comparison covers the box and the page.
    EXPECT_EQ(empty->modelRequestParam->boxid + "/" + empty->modelRequestParam->currentpage, "box209/1");
    // This tab acts for the root screen, so the recommendations are given root and not the list.
    EXPECT_EQ(empty->superVC.lock(), root);
}

TEST_F(OrderListTabTest, APullUpWhileTheFirstPageIsOnItsWayAsksForNothing)
{
    pages({ { 1, ok(page({ order("1") }, 3)) }, { 2, ok(page({ order("2") }, 3)) } });
    auto screen = open(TLFOrderListCommonVC::waitPay, 2);
    // Sent straight after the push, before any reply has been handled. If it were not ignored, the
    // recorded pages would hold more than 1 and 2.
    pull(screen, false);
    settle(screen, 1);
    pull(screen, false);
    settle(screen, 2);
    std::vector<Json> asked;
    for (auto& body : bodies(listPath))
        asked.push_back(body["currentPage"]);
    EXPECT_EQ(asked, (std::vector<Json> { 1, 2 }));
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "1", "2" }));
}

TEST_F(OrderListTabTest, AFailedFirstPageShowsNoNetworkAndRetries)
{
    pages({});
    auto screen = open(TLFOrderListCommonVC::allOrders, 1);
    settle(screen, 1);
    // Page 1 steps back to 0, so that the retry asks for page 1 again.
    EXPECT_EQ(screen->intCurrentPage, 0);
    EXPECT_TRUE(showsWarning(screen));
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteEmptyView);
    pages({ { 1, ok(page({ order("1") }, 1, "")) } });
    screen->reqOrderList = nullptr;
    // Runs the warning view's button handler directly, as a tap on its retry button would.
    screen->superViewWarning->blockWarningBtnEvent(0);
    settle(screen, 2);
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "1" }));
    // An empty tip shows no note.
    EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteEmptyView);
}

TEST_F(OrderListTabTest, OwnScreensAskForTheirStatusAndRecordTheirNames)
{
    pages({ { 1, ok(page({ order("1") })) } });
    // Tab and status numbers cross over: the completed tab is 4 and asks for status 5, the
    // cancelled tab is 5 and asks for status 4.
    for (auto [tab, status, title] : { std::tuple { 4LL, 5LL, "已完成订单" }, std::tuple { 5LL, 4LL, "已取消订单" } }) {
        SCOPED_TRACE(title);
        // Both records are emptied for each screen, because settle counts from the last clearing
        // and the checks below read the first body and the whole list of actions.
        backEnd.clearRequests();
        RecordingAnalyticsKit::shared().resetForTesting();
        auto screen = open(tab, status);
        settle(screen, 1);
        EXPECT_EQ(bodies(listPath).at(0)["orderStatus"], status);
        EXPECT_EQ(screen->viewsActualVC.lock(), screen);
        EXPECT_EQ(screen->prop27, "我的途洛:首页:已登录");
        EXPECT_EQ(screen->strPageName, std::string("我的途洛:全部订单:其他订单:") + title);
        EXPECT_EQ(screen->sbTableView->frame().origin.y, 64);
        // Closing the note does three things: it sets the flag, swaps the table's header for the
        // empty one and records one action under the screen's page name.
        screen->didClickedClose(*screen->noteView);
        EXPECT_TRUE(screen->isClosedNoteView);
        EXPECT_EQ(screen->sbTableView->tableHeaderView(), screen->noteEmptyView);
        EXPECT_EQ(actions(),
            (std::vector<std::string> {
                std::string("我的途洛:全部订单:其他订单:") + title + ":重要提示浮层关闭按钮" }));
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(OrderListTabTest, LocalUpdatesPerTab)
{
    // Gives three sections: 0 is order "1", 1 is group "2-s0" and 2 is order "3", which has no
    // buttons.
    auto bare = order("3", { { "orderButtons", Json::array() } });
    pages({ { 1, ok(page({ order("1"), splitOrder("2", 1), bare })) } });
    auto all = open(TLFOrderListCommonVC::allOrders, 1);
    settle(all, 1);
    // Looks the key up by its present position. Removing a section moves the later ones up, so a
    // key is fetched anew for each step.
    auto key = [&](const Ref<TLFOrderListCommonVC>& screen, size_t section) {
        return screen->maryTableCellRelation.at(section);
    };

    // The all-orders tab keeps a cancelled section with new buttons; a section without buttons keeps none.
    all->cancelOrder(key(all, 0));
    all->cancelOrder(key(all, 2));
    // A reference into the list; it shows the later timeout as well, because these updates change
    // the order in place.
    auto& first = all->maryOrderList[0];
    EXPECT_EQ(first->orderStatus, "已取消");
    ASSERT_EQ(first->orderButtons.size(), 2u);
    EXPECT_EQ(first->orderButtons[0]->buttonName, "删除订单");
    EXPECT_EQ(first->orderButtons[1]->buttonCode, "btn_buyaga");
    EXPECT_TRUE(all->maryOrderList[2]->orderButtons.empty());
    EXPECT_EQ(all->maryOrderList[2]->orderStatus, "已取消");
    // Acts on the group, not on the order around it: the status and the buttons checked below are
    // the group's.
    all->conformReceiptSucc(key(all, 1));
    auto ship = all->maryOrderList[1]->ships[0];
    EXPECT_EQ(ship->shipStatus, "已完成");
    EXPECT_EQ(ship->shipButtons.size(), 3u);
    EXPECT_EQ(ship->shipButtons[0]->buttonName, "评价得闪星");
    // Overwrites the cancelled state of the same order, and the first button's name changes from
    // "删除订单" to "删除".
    all->payTimeOut(key(all, 0));
    EXPECT_EQ(first->orderStatus, "已完成");
    EXPECT_EQ(first->orderButtons[0]->buttonName, "删除");
    // Deleting the only group of a split order drops its last section.
    all->deleteOrder(key(all, 1));
    EXPECT_EQ(sectionOrders(all), (std::vector<std::string> { "1", "3" }));
    navigation->popToRootViewControllerAnimated(false);

    backEnd.clearRequests();
    auto pay = open(TLFOrderListCommonVC::waitPay, 2);
    settle(pay, 1);
    // On this tab a cancelled or timed-out order leaves the list. Cancelling removes "1", the
    // receipt changes nothing, and the timeout then finds "2-s0" in section 0 and removes it,
    // which leaves "3".
    pay->cancelOrder(key(pay, 0));
    pay->conformReceiptSucc(key(pay, 0)); // Not this tab's update.
    pay->payTimeOut(key(pay, 0));
    EXPECT_EQ(sectionOrders(pay), (std::vector<std::string> { "3" }));
    pay->deleteOrder(key(pay, 0));
    EXPECT_TRUE(pay->maryTableCellRelation.empty());
    // Emptying the list by local updates brings up the same empty state as an empty reply.
    EXPECT_TRUE(showsWarning(pay));
    // A key past the list does nothing.
    pay->cancelOrder(std::make_shared<TLMOrderListTableKey>());
}

TEST_F(OrderListTabTest, ActionsAskFirstAndUpdateOnSuccess)
{
    pages({ { 1, ok(page({ order("1"), splitOrder("2", 2) })) } });
    backEnd.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp", ok({ { "isSuccess", "Y" } }));
    backEnd.route("POST", "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp", ok({ { "isSuccess", "Y" } }));
    backEnd.route(
        "POST", "/mobile/profile/order/orderOperate.jsp", ok({ { "isSuccess", "N" }, { "failReason", "不行" } }));
    auto screen = open(TLFOrderListCommonVC::waitReceipt, 3);
    settle(screen, 1);

    // The button only raises the alert. In the alerts used here index 0 declines and index 1
    // confirms, and no request goes out before the confirmation.
    screen->orderListOperationType("btn_cel", screen->maryTableCellRelation[0]);
    ASSERT_TRUE(screen->alertCancel);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertCancel, 0);
    // By path, so that a request that should not be there says what it was.
    EXPECT_EQ(paths(), (std::vector<std::string> { listPath }));
    screen->customAlertViewClickedButtonAtIndex(*screen->alertCancel, 1);
    settle(screen, 1, "/mobile/order/orderprocessing/cancelOrder.jsp");
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/cancelOrder.jsp").at(0), (Json { { "orderId", "1" } }));
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "2-s0", "2-s1" }));

    // Section 1 is now "2-s1", since order "1" has gone. The request names the order and the group
    // separately.
    screen->orderListOperationType("btn_cfm", screen->maryTableCellRelation[1]);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfrimRecipt, 1);
    settle(screen, 1, "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp");
    EXPECT_EQ(bodies("/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp").at(0),
        (Json { { "orderId", "2" }, { "sgId", "2-s1" } }));
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "2-s0" }));
    // A successful receipt goes on to offer a review.
    ASSERT_TRUE(screen->alertAppraise);

    // A failed delete changes nothing.
    screen->orderListOperationType("btn_del", screen->maryTableCellRelation[0]);
    // The back end answers this one with "isSuccess" N, so the section has to stay.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertDelete, 1);
    settle(screen, 1, "/mobile/profile/order/orderOperate.jsp");
    EXPECT_EQ(bodies("/mobile/profile/order/orderOperate.jsp").at(0),
        (Json { { "orderId", "2" }, { "operateType", 1 }, { "shippingId", "2-s0" } }));
    EXPECT_EQ(sectionOrders(screen).size(), 1u);

    auto prefix = std::string("我的途洛:全部订单:实物订单:待收货:");
    // Compares the whole list, so a missing, extra or reordered action fails as well.
    EXPECT_EQ(actions(),
        (std::vector<std::string> { prefix + "取消订单按钮", prefix + "删除订单按钮", prefix + "确认收货按钮",
            prefix + "确认收货按钮", prefix + "删除订单按钮" }));
}

TEST_F(OrderListTabTest, ACancelWhoseAnswerWasLostReadsTheListAgain)
{
    // The store cancelled the order, but its answer never came: the list is read again and shows what it holds.
    pages({ { 1, ok(page({ order("1"), order("2") })) } });
    auto lost = ok({ { "isSuccess", "Y" } });
    // The connection closes without delivering the answer, so the screen cannot tell whether the
    // order was cancelled.
    lost.dropsConnection = true;
    backEnd.route("POST", "/mobile/order/orderprocessing/cancelOrder.jsp", lost);
    auto screen = open(TLFOrderListCommonVC::waitPay, 2);
    settle(screen, 1);
    // Swapped in after the first load, so that the second reading finds the order gone.
    pages({ { 1, ok(page({ order("2") })) } });
    screen->orderListOperationType("btn_cel", screen->maryTableCellRelation[0]);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertCancel, 1);
    // The second list request is the screen's own; the test does not pull.
    settle(screen, 2);
    EXPECT_EQ(bodies(listPath).back()["currentPage"], 1);
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "2" }));
}

// A second confirmation while the first action is on its way sends nothing; once it has ended, refused or not,
// the next confirmation goes out.
TEST_F(OrderListTabTest, AnActionConfirmedTwiceSendsOneRequestUntilTheFirstHasEnded)
{
    const std::string cancelPath = "/mobile/order/orderprocessing/cancelOrder.jsp";
    const std::string receiptPath = "/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp";
    pages({ { 1, ok(page({ order("1"), order("2") })) } });
    auto refused = ok({ { "isSuccess", "N" }, { "failReason", "不行" } });
    // Keeps the first action unanswered long enough for the confirmations below to arrive while it
    // is still on its way.
    refused.delayMilliseconds = 200;
    backEnd.route("POST", cancelPath, refused);
    backEnd.route("POST", receiptPath, refused);
    auto screen = open(TLFOrderListCommonVC::waitReceipt, 3);
    settle(screen, 1);

    screen->orderListOperationType("btn_cel", screen->maryTableCellRelation[0]);
    ASSERT_TRUE(screen->alertCancel);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertCancel, 1);
    // Waits until the back end has the cancel request, so the next confirmation is certain to be
    // the second one.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodies(cancelPath).empty(); }));
    screen->customAlertViewClickedButtonAtIndex(*screen->alertCancel, 1);
    // The alert still opens while another action is running; it is the sending that is held back.
    screen->orderListOperationType("btn_cfm", screen->maryTableCellRelation[1]);
    ASSERT_TRUE(screen->alertConfrimRecipt);
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfrimRecipt, 1);
    settle(screen, 1, cancelPath);
    EXPECT_EQ(bodies(cancelPath).size(), 1u);
    EXPECT_TRUE(bodies(receiptPath).empty()) << "another action waits for the first";

    // The refused action has ended, so confirming the same alert again goes through. The earlier
    // confirmation was dropped and not queued, which is why one receipt request is expected in
    // all.
    screen->customAlertViewClickedButtonAtIndex(*screen->alertConfrimRecipt, 1);
    settle(screen, 1, receiptPath);
    EXPECT_EQ(bodies(receiptPath).size(), 1u);
    EXPECT_EQ(bodies(cancelPath).size(), 1u);
}

TEST_F(OrderListTabTest, PayRoutesTheIdentityCheckOfflineFormAndCashier)
{
    // One order per route. "1" needs the identity check, which comes before its custom payment
    // type; "2" and "3" open the offline form; "4" has no special field and goes to the cashier.
    pages({ { 1,
        ok(page(
            { order("1", { { "ordertype", "14" }, { "isHaveAuthentication", "N" }, { "paymentGroupCustomType", "1" } }),
                order("2", { { "paymentGroupCustomType", "1" } }), order("3", { { "paymentGroupCustomType", "2" } }),
                order("4") })) } });
    auto screen = open(TLFOrderListCommonVC::waitPay, 2);
    settle(screen, 1);
    // Alternates the two pay codes. The offline form is reached with "btn_dpay" for section 1 and
    // "btn_pay" for section 2, so the order's fields decide the route and not the code.
    for (size_t section = 0; section < 4; ++section)
        screen->orderListOperationType(section % 2 ? "btn_dpay" : "btn_pay", screen->maryTableCellRelation[section]);
    // Custom payment type 1 is passed to the form as pay type 0, and type 2 as 1.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLF"),
        (std::vector<std::string> { "TLFYanZhengShenFenVC init",
            "TLFYanZhengShenFenVC.prop27=我的途洛:全部订单:实物订单:待支付", "TLFYanZhengShenFenVC setVcFromType: 1",
            "TLFYanZhengShenFenVC setStrOrderID: 1", "TLFSCDaiZhiFuVC init",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: 2 99.00 0",
            "TLFSCDaiZhiFuVC.prop27=我的途洛:全部订单:实物订单:待支付", "TLFSCDaiZhiFuVC init",
            "TLFSCDaiZhiFuVC pushSCDaiZhiFuVCWithOrderId:payAmount:payType: 3 99.00 1",
            "TLFSCDaiZhiFuVC.prop27=我的途洛:全部订单:实物订单:待支付" }));
    auto cashier = dynamicCast<TLFCashierVC>(navigation->topViewController());
    ASSERT_TRUE(cashier);
    EXPECT_EQ(cashier->prop27, "我的途洛:全部订单:实物订单:待支付");
    // Each product is written as an empty part, its id, its quantity and the amount, parted by
    // semicolons, with a comma between products.
    EXPECT_EQ(cashier->dictMaiMa, (Json { { "products", ";A;1;99.00,;B;2;99.00" } }));
}

TEST_F(OrderListTabTest, TheDetailReportsBackThroughItsBlock)
{
    pages({ { 1, ok(page({ order("1", { { "orderShipid", "g1" } }), splitOrder("2", 2) })) } });
    auto screen = open(TLFOrderListCommonVC::allOrders, 1);
    settle(screen, 1);
    // An empty group id finds the order's own section, while a group id that does not match gives
    // no key.
    EXPECT_EQ(screen->getModelTableKeyFormOrderID("1", "")->intOrderIndex, 0);
    EXPECT_FALSE(screen->getModelTableKeyFormOrderID("1", "g2"));
    auto group = screen->getModelTableKeyFormOrderID("2", "2-s1");
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->isOrder);
    EXPECT_EQ(group->intShipIndex, 1);

    // Section 1 is the first group of order "2", so the detail has to receive both the order's id
    // and the group's.
    screen->orderListOperationType("GotoOrderDetail", screen->maryTableCellRelation[1]);
    UIViewController::finishTransitionsInFlight();
    auto detail = dynamicCast<TLFDingDanXiangQingVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderId, "2");
    EXPECT_EQ(detail->strShippingGroupId, "2-s0");
    EXPECT_EQ(detail->intDuration, 4);
    ASSERT_TRUE(detail->refreshBlock);
    // Reports a delete the way the detail screen does, which removes that group and leaves its
    // sibling. The next two calls, an operation that changes nothing and a value that is not an
    // object, must leave the list alone.
    detail->refreshBlock({ { "orderId", "2" }, { "shippingGroupId", "2-s0" }, { "operateType", "btn_del" } });
    screen->refreshFromDetail({ { "orderId", "1" }, { "shippingGroupId", "" }, { "operateType", "btn_track" } });
    screen->refreshFromDetail(Json::array());
    EXPECT_EQ(sectionOrders(screen), (std::vector<std::string> { "1", "2-s1" }));
}

}

namespace {

// Moves the clock by hand past a payment deadline, then checks that the timer ends together with
// its screen.
TEST_F(OrderListTabTest, OneTimerDimsExpiredPayButtonsAndStopsWithTheScreen)
{
    Json buttons = Json::array({ { { "buttonName", "立即支付" }, { "buttonCode", "btn_pay" } } });
    // 65 seconds remain to pay. After 30 the button is still active with 35 left; after 40 more,
    // 70 in all, the time has run out.
    pages({ { 1,
        ok(page({ order(
            "1", { { "payRemainTime", "65" }, { "isShowPayExpiryTime", "Y" }, { "orderButtons", buttons } }) })) } });
    auto screen = open(TLFOrderListCommonVC::waitPay, 2);
    settle(screen, 1);
    // Searches the visible cells anew on each call, so the checks do not depend on a cell the
    // table may have replaced. Gives null when no visible cell has a pay button.
    auto menu = [&] {
        for (auto& cell : screen->sbTableView->visibleCells())
            if (auto found = dynamicCast<TLFOrderListMenuCell>(cell))
                return found->findBtnFromCode("btn_pay");
        return Ref<TLBButton>();
    };
    ASSERT_TRUE(menu());
    // A weak reference, so that the test itself does not keep the timer alive.
    WeakRef<TLCTimer> timer = screen->timerPay;
    ASSERT_TRUE(screen->timerPay->isStart());
    Clock::advance(30);
    EXPECT_EQ(menu()->alpha(), 1);
    Clock::advance(40);
    EXPECT_EQ(menu()->alpha(), 0.2);
    EXPECT_FALSE(menu()->userInteractionEnabled);
    // The list itself stays as it was.
    EXPECT_EQ(screen->maryOrderList.size(), 1u);

    navigation->popToRootViewControllerAnimated(false);
    // The pop has to be finished and the test's own reference dropped before the check. If
    // anything still held the timer, the weak reference would lock.
    UIViewController::finishTransitionsInFlight();
    screen.reset();
    EXPECT_FALSE(timer.lock());
}

}
