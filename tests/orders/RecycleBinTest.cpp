/*
 * Drives the recycle bin screen against a scripted back end and checks its paging, its hint and
 * empty views, its failures, and the restore and delete operations. A test routes page replies by
 * page number, pushes the screen, then waits for a cumulative request count before it looks at the
 * table. Each later step therefore passes a higher count than the one before. The orders are
 * synthetic: the number of shipping groups decides which cell class and which height a row gets.
 */
#include "src/orders/list/TLHouShouZhanVC.h"

#include "src/network/RequestFailure.h"
#include "src/orders/list/TLBaoGuoView.h"
#include "src/orders/list/TLDSHViewCell.h"
#include "src/orders/list/TLDZFCell.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/OrderListScreenTest.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

const char* const binPagePath = "/mobile/profile/order/recycleOrderList.jsp";
const char* const binOperationPath = "/mobile/profile/order/orderOperate.jsp";

// Package ids are built from the order id, so binOrder("2", 2) holds "2-1" and "2-2" and a request
// body shows at once which package was meant. With zero groups the loop does not run and
// shipGroups stays an empty array, which is the case of an order without a shipping id.
Json binOrder(const std::string& id, int groups)
{
    Json made { { "orderId", id }, { "orderPrice", "0" }, { "orderState", "已完成" }, { "orderType", "1" },
        { "submitedTime", "2026-12-01 10:00:00" }, { "shipGroups", Json::array() } };
    for (int group = 1; group <= groups; ++group)
        made["shipGroups"].push_back({ { "shippingGroupId", id + "-" + std::to_string(group) }, { "shipPrice", "9.90" },
            { "products", Json::array({ { { "name", "商品" }, { "imgUrl", "" } } }) } });
    return made;
}

Json binPage(const std::vector<Json>& orders) { return { { "isSuccess", "Y" }, { "recycleOrderList", Json(orders) } }; }

class RecycleBinTest : public OrderListScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the route below needs its back end. Operations
        // succeed by default, so a test sets up nothing but its pages.
        OrderListScreenTest::SetUp();
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen("TLFDingDanXiangQingVC", { "prop27" },
            { "setStrOrderId:", "setStrShippingGroupId:", "setIntDuration:", "setRefreshOrderListBlock:",
                "setPayExpiryTime:", "setPayBalanceExpiryTime:", "setPayDepositExpiryTime:" });
        backEnd.route("POST", binOperationPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    }

    // Can be called again in the middle of a test: the new replies then answer the requests that
    // follow, as when a failed first page is made to succeed on the second try.
    void pages(const std::map<long long, Json>& replies) { routePages(binPagePath, replies); }

    Ref<TLHouShouZhanVC> open()
    {
        auto screen = std::make_shared<TLHouShouZhanVC>();
        push(screen);
        settle(screen, 1);
        return screen;
    }

    // The count covers the whole test, operations included, not just the requests since the last
    // call. The table is laid out afterwards so that its rows match the reply before a test reads
    // them.
    void settle(const Ref<TLHouShouZhanVC>& screen, size_t requests)
    {
        settleRequests(requests);
        screen->sbTableView->layoutIfNeeded();
    }

    std::vector<double> heights(const Ref<TLHouShouZhanVC>& screen)
    {
        // Asks the screen's own height method once per model instead of measuring cells, so rows
        // outside the visible part count as well.
        std::vector<double> result;
        for (long row = 0; row < static_cast<long>(screen->models.size()); ++row)
            result.push_back(
                *screen->tableViewHeightForRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        return result;
    }

    static Ref<UITableViewCell> row(const Ref<TLHouShouZhanVC>& screen, long index)
    {
        return rowOf(*screen->sbTableView, index);
    }
};

TEST_F(RecycleBinTest, PagesAppendOnEveryAppearanceAndTheHintShowsOnce)
{
    pages({ { 1, binPage({ binOrder("1", 1), binOrder("2", 2), binOrder("3", 0) }) },
        { 2, binPage({ binOrder("4", 3) }) }, { 3, binPage({}) } });
    auto screen = open();
    EXPECT_EQ(bodies(binPagePath).at(0), (Json { { "currentPage", 1 }, { "pageSize", 15 } }));
    // The orders have one, two and no packages. One package and none give the same 257 points; two
    // packages give the taller 644.5.
    EXPECT_EQ(heights(screen), (std::vector<double> { 257, 644.5, 257 }));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "提示：如果需要对订单进行操作,请先还原订单."));
    // The clock is moved by hand, so the hint's whole display time passes without waiting.
    Clock::advance(TLHouShouZhanVC::hintSeconds);
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "提示：如果需要对订单进行操作,请先还原订单."));
    // Row 1 has two packages and gets the multi-package cell, while row 2 has none and shares the
    // cell class of one-package orders.
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDSHViewCell>(row(screen, 1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDZFCell>(row(screen, 2)));

    // Back from an order detail: the next page joins the rows already shown; an empty page ends paging.
    screen->viewWillAppear(false);
    settle(screen, 2);
    EXPECT_EQ(bodies(binPagePath).at(1)["currentPage"], 2);
    EXPECT_EQ(screen->models.size(), 4u);
    EXPECT_TRUE(screen->sbTableView->pullUpView->hasMore());
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    settle(screen, 3);
    EXPECT_FALSE(screen->sbTableView->pullUpView->hasMore());
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "提示：如果需要对订单进行操作,请先还原订单."));

    // A failed page steps the page number back.
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    // Page 4 has no routed reply, so the request fails. The number goes from 3 to 4 and back to 3,
    // and the next pull asks for page 4 again instead of skipping it.
    settle(screen, 4);
    EXPECT_EQ(screen->intCurrentPage, 3);
    EXPECT_EQ(screen->models.size(), 4u);
}

TEST_F(RecycleBinTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    pages({ { 1, binPage({ binOrder("1", 1) }) }, { 2, binPage({ binOrder("2", 1) }) },
        { 3, binPage({ binOrder("3", 1) }) } });
    auto screen = std::make_shared<TLHouShouZhanVC>();
    push(screen);
    // The first page has not been handled yet.
    auto& more = *screen->sbTableView->pullUpView;
    // The request for page 1 is still open here. Were this pull accepted, page 2 would be asked
    // for too early and the list of pages below would differ from 1, 2.
    screen->didBeginLoadData(more);
    EXPECT_FALSE(more.isLoading()) << "the footer stops";
    settle(screen, 1);
    screen->didBeginLoadData(more);
    settle(screen, 2);
    EXPECT_EQ(pagesAsked(binPagePath), (std::vector<long long> { 1, 2 }));
    EXPECT_EQ(screen->models.size(), 2u);
}

TEST_F(RecycleBinTest, AnEmptyFirstPageShowsTheEmptyViewWithoutTheHint)
{
    pages({ { 1, binPage({}) } });
    auto screen = open();
    ASSERT_TRUE(screen->superViewWarning);
    EXPECT_TRUE(UIDriver::findByText(screen->superViewWarning, "您还没有相关订单"));
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "提示：如果需要对订单进行操作,请先还原订单."));
    EXPECT_EQ(screen->index, 0);
}

TEST_F(RecycleBinTest, AFirstPageThatGotNothingOffersItAgainAndALaterOneKeepsTheOrders)
{
    routePages(binPagePath, { { 1, FakeReply { .dropsConnection = true } } });
    auto screen = open();
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "重新加载"));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), RequestFailure::networkMessage));

    pages({ { 1, binPage({ binOrder("1", 1) }) } });
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载").ok());
    // The second request asks for page 1 again: the failed load did not advance the page number.
    settle(screen, 2);
    EXPECT_EQ(pagesAsked(binPagePath), (std::vector<long long> { 1, 1 }));
    EXPECT_EQ(screen->models.size(), 1u);
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "重新加载"));

    // The next page that got nothing keeps the order shown and says so.
    routePages(binPagePath, { { 2, FakeReply { .dropsConnection = true } } });
    screen->didBeginLoadData(*screen->sbTableView->pullUpView);
    settle(screen, 3);
    EXPECT_EQ(screen->models.size(), 1u);
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "重新加载"));
    // Searched from the window, not from the screen's view, since the message need not sit inside
    // that view.
    EXPECT_TRUE(UIDriver::findByText(window, RequestFailure::networkMessage));
}

TEST_F(RecycleBinTest, RestoreAndDeleteForeverByOrderAndByPackage)
{
    pages({ { 1, binPage({ binOrder("1", 1), binOrder("2", 2), binOrder("3", 0) }) } });
    auto screen = open();
    // Counts the page request and the operations together. It grows by one per operation, which
    // also shows that the list is changed in place and not fetched again after a restore or a
    // delete.
    size_t requests = 1;

    // Restoring package 1 of the two-package order leaves it a one-package row, with the 5-second toast.
    auto packages = std::dynamic_pointer_cast<TLDSHViewCell>(row(screen, 1));
    packages->marrBaoGuo[0]->bottomView->huanYuanBlock();
    settle(screen, ++requests);
    EXPECT_EQ(
        bodies(binOperationPath).back(), (Json { { "orderId", "2" }, { "shippingId", "2-1" }, { "operateType", 3 } }));
    // Order 2 keeps "2-2" alone, so its row shrinks from 644.5 to 257 while the other two keep
    // their heights.
    EXPECT_EQ(heights(screen), (std::vector<double> { 257, 257, 257 }));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "还原成功!您可以在“我的订单”中查看被还原的订单"));
    Clock::advance(TLHouShouZhanVC::restoreToastSeconds + 1);
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "还原成功!您可以在“我的订单”中查看被还原的订单"));

    // Deleting the one-package order for good: "取消" sends nothing and keeps the ids; "确定" removes the row.
    auto single = std::dynamic_pointer_cast<TLDZFCell>(row(screen, 0));
    single->menu->deleteForeverBlock();
    ASSERT_TRUE(screen->alertDeleteForever);
    EXPECT_TRUE(UIDriver::findByText(screen->alertDeleteForever, "您确写要永久删除该订单吗？"));
    // Button 0 is "取消" and button 1 is "确定".
    screen->customAlertViewClickedButtonAtIndex(*screen->alertDeleteForever, 0);
    // Gives a request sent by mistake the time to arrive; without this the unchanged count would
    // prove nothing.
    TestSupport::settleNetwork();
    EXPECT_EQ(backEnd.requestCount(), requests);
    EXPECT_EQ(screen->orderId + "/" + screen->shipId, "1/1-1");
    screen->customAlertViewClickedButtonAtIndex(*screen->alertDeleteForever, 1);
    settle(screen, ++requests);
    EXPECT_EQ(
        bodies(binOperationPath).back(), (Json { { "orderId", "1" }, { "shippingId", "1-1" }, { "operateType", 2 } }));
    std::vector<std::string> left;
    for (auto& order : screen->models)
        left.push_back(order->orderId);
    // The deleted order had a single package, so the whole row goes and the later rows move up:
    // order 3 is now row 1.
    EXPECT_EQ(left, (std::vector<std::string> { "2", "3" }));
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "还原成功!您可以在“我的订单”中查看被还原的订单"));

    // An order without groups restores without a shipping id; its row opens the detail with an empty one.
    std::dynamic_pointer_cast<TLDZFCell>(row(screen, 1))->menu->huanYuanBlock();
    settle(screen, ++requests);
    // The shippingId key is absent from the body, not sent as an empty string.
    EXPECT_EQ(bodies(binOperationPath).back(), (Json { { "orderId", "3" }, { "operateType", 3 } }));
    ScreenStandIns::reset();
    screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    // Row 0 is order 2, whose remaining package after the restore is "2-2". The comparison is
    // exact, so a further logged setter, such as one for a payment expiry time, would fail it.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFDingDanXiangQingVC"),
        (std::vector<std::string> { "TLFDingDanXiangQingVC init", "TLFDingDanXiangQingVC setStrOrderId: 2",
            "TLFDingDanXiangQingVC setStrShippingGroupId: 2-2", "TLFDingDanXiangQingVC setIntDuration: 1" }));
}

}
