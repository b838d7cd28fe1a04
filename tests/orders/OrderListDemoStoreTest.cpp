/*
 * Sends the order list, cancel, receipt and recycle-bin requests to the demo store and checks what
 * it answers, first through typed request objects and then through the older JSON pages. Each test
 * logs in before anything else, changes the store with an action request and reads the effect back
 * with a fresh list request, so an action is judged by the tab or bin its order lands in. Order
 * and shipment ids go through seeded() before they are sent or compared. The first fixture reads
 * typed models, while the second works on raw JSON.
 */
#include "src/orders/list/TLROrderList.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/orders/list/TLOrderAllRequest.h"

#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class OrderListDemoStoreTest : public DemoStoreRunTest {
protected:
    // Asks for one page of type 1 orders in the given status. A failed send is recorded as a test
    // failure but does not stop the test, and a reply without a list comes back as an empty
    // vector, so callers need no null check on the result.
    std::vector<Ref<TLMOrderListMain>> page(long long status, long long currentPage = 1)
    {
        auto request = std::make_shared<TLROrderList>();
        request->orderType = 1;
        request->orderStatus = status;
        request->currentPage = currentPage;
        EXPECT_TRUE(send(*request));
        // With no page information the count becomes -1, which no expected page count can match.
        lastPageCount = request->modelPageInfo ? request->modelPageInfo->pagecount : -1;
        return request->maryOrderList.value_or(std::vector<Ref<TLMOrderListMain>> {});
    }

    static std::vector<std::string> ids(const std::vector<Ref<TLMOrderListMain>>& orders)
    {
        std::vector<std::string> result;
        for (auto& order : orders)
            result.push_back(order->orderId);
        return result;
    }

    static std::vector<std::string> codes(const std::vector<Ref<TLMOrderListBtn>>& buttons)
    {
        std::vector<std::string> result;
        for (auto& button : buttons)
            result.push_back(button->buttonCode);
        return result;
    }

    // Looks through the given page alone, so null means "not on this page". The tests use that
    // both ways: a null result proves that an order has left a tab, and a found order must be
    // asserted before it is dereferenced.
    static Ref<TLMOrderListMain> find(const std::vector<Ref<TLMOrderListMain>>& orders, const std::string& orderId)
    {
        for (auto& order : orders) {
            if (order->orderId == orderId)
                return order;
        }
        return nullptr;
    }

    // Every call of page() overwrites this, so it has to be read before the next page is fetched.
    long long lastPageCount { 0 };
};

TEST_F(OrderListDemoStoreTest, PagesTheSeededOrdersWithTheButtonsOfTheirState)
{
    ASSERT_TRUE(logIn());
    // Eighteen orders at ten to a page make two pages: 10 on the first and 8 on the second.
    auto first = page(1);
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(lastPageCount, 2);
    EXPECT_EQ(page(1, 2).size(), 8u);

    auto unpaid = find(first, seeded("5100000101"));
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->orderStatus, "待支付");
    // The remaining time is a text holding whole seconds, not a number.
    EXPECT_EQ(unpaid->payRemainTime, "3600");
    EXPECT_EQ(codes(unpaid->orderButtons), (std::vector<std::string> { "btn_pay", "btn_cel" }));
    auto shipped = find(first, seeded("5100000104"));
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->ships.size(), 2u);
    // The buttons are compared as an ordered vector, so a change in their order fails as well as a
    // missing one.
    EXPECT_EQ(codes(shipped->ships[0]->shipButtons), (std::vector<std::string> { "btn_cfm", "btn_track", "btn_act" }));
    EXPECT_FALSE(shipped->ships[0]->activationUrl.empty());

    // The time to pay runs down with the store's clock; when it has run out the order is cancelled, no longer waiting.
    Clock::advance(600);
    // The list is fetched again because `first` still holds the earlier reply. 3600 seconds less
    // the 600 just passed leaves 3000.
    auto waiting = find(page(2), seeded("5100000101"));
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->payRemainTime, "3000");
    // 600 + 3000 is exactly the full 3600 seconds, so this checks the boundary: an order with
    // nothing left already counts as cancelled.
    Clock::advance(3000);
    EXPECT_FALSE(find(page(2), seeded("5100000101")));
    // Status 4 lists the cancelled orders, and the order must turn up there as well as vanish from
    // status 2.
    auto cancelled = find(page(4), seeded("5100000101"));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->orderStatus, "已取消");
    EXPECT_EQ(cancelled->payRemainTime, "0");
    EXPECT_EQ(codes(cancelled->orderButtons), (std::vector<std::string> { "btn_buyaga", "btn_del" }));
}

TEST_F(OrderListDemoStoreTest, ActionsMoveOrdersBetweenTheTabs)
{
    ASSERT_TRUE(logIn());
    // Hands back the result of send(), so a refusal by the store reads as false and can be
    // expected like any other outcome.
    auto cancel = [](const std::string& orderId) {
        auto request = std::make_shared<TLROrderCancel>();
        request->orderId = orderId;
        return send(*request);
    };
    ASSERT_TRUE(cancel(seeded("5100000101")));
    auto cancelled = find(page(4), seeded("5100000101"));
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->orderStatus, "已取消");
    EXPECT_EQ(codes(cancelled->orderButtons), (std::vector<std::string> { "btn_buyaga", "btn_del" }));
    // A shipped order cannot be cancelled: the store says why.
    EXPECT_FALSE(cancel(seeded("5100000107")));

    auto confirm = std::make_shared<TLRConfirmReceipt>();
    confirm->orderId = seeded("5100000104");
    // The receipt names one shipment of the order. Of its two shipments just the second moves to
    // 已完成; the first stays 已出库.
    confirm->sgId = seeded("6100000105");
    ASSERT_TRUE(send(*confirm));
    // The order is found under status 5 although one of its shipments is still on its way.
    auto order = find(page(5), seeded("5100000104"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->ships[0]->shipStatus, "已出库");
    EXPECT_EQ(order->ships[1]->shipStatus, "已完成");

    // Into the recycle bin: gone from every tab. Only completed and cancelled orders go there.
    auto remove = [](const std::string& orderId) {
        // Operation type 1 is the move into the recycle bin. The same call is refused for one
        // order below and accepted for the order cancelled above, so the cancel has to come first.
        auto request = std::make_shared<TLROrderOperation>();
        request->orderId = orderId;
        request->operateType = 1;
        return send(*request);
    };
    EXPECT_FALSE(remove(seeded("5100000102")));
    ASSERT_TRUE(remove(seeded("5100000101")));
    EXPECT_FALSE(find(page(4), seeded("5100000101")));
    EXPECT_FALSE(find(page(1, 1), seeded("5100000101")));
}

}

namespace {

// The older list and the recycle bin, asked as their screens ask.
class OlderListDemoStoreTest : public DemoStoreRunTest {
protected:
    // Sends one request to an older page and waits for its callback. It returns the whole reply on
    // success and a null Json on failure; reading keys of a null Json yields null again, so a
    // failed list looks empty to the callers.
    static Json post(const std::string& path, const Json& params)
    {
        auto request = std::make_shared<TLOrderAllRequest>();
        // Three states are needed: empty while no callback has run, then true or false. The wait
        // ends on either answer, not just on success.
        std::optional<bool> succeeded;
        request->reqWithViewParamsUrl(nullptr, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
            [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false) ? request->idHandleredResult : Json();
    }

    // The page size is fixed at 10, so the rows returned can be fewer than the total the reply
    // reports, as with the 18 records checked below.
    static Json olderPage(long long status, long long type = 1)
    {
        return post("/profile/order/userOrderListView.jsp",
            { { "currentPage", 1 }, { "pageSize", 10 }, { "orderStatus", status }, { "duration", 1 },
                { "orderType", type } });
    }

    // Flattens the bin to one text per order: the order id, then each shipment id after a space.
    // An order with two shipments gives "order first second", so one comparison covers the orders,
    // their shipments and the sequence of both.
    static std::vector<std::string> binIds()
    {
        std::vector<std::string> ids;
        auto reply = post("/profile/order/recycleOrderList.jsp", { { "currentPage", 1 }, { "pageSize", 15 } });
        for (auto& order : reply["handleredResult"]["recycleOrderList"]) {
            std::string id = order["orderId"];
            for (auto& group : order["shipGroups"])
                id += " " + group["shippingGroupId"].get<std::string>();
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(OlderListDemoStoreTest, TheOlderFormatByStatusAndType)
{
    ASSERT_TRUE(logIn());
    auto all = olderPage(1)["handleredResult"];
    EXPECT_EQ(all["pageInfo"]["totalRecords"], 18);
    // Gives an empty object when the order is not on the page. Its "ships" then has size 0, and
    // the size assertion below stops the test before any shipment is indexed.
    auto rowOf = [&](const std::string& orderId) {
        for (auto& order : all["orderlist"])
            if (order["orderId"] == orderId)
                return order;
        return Json::object();
    };
    // The unpaid order is taken by position, so the id check further down also proves that it
    // comes first in the list.
    auto unpaid = all["orderlist"][0];
    auto split = rowOf(seeded("5100000201"));
    EXPECT_EQ(split["isShowSplitOrderMsg"], "Y");
    ASSERT_EQ(split["ships"].size(), 3u);
    EXPECT_EQ(split["ships"][1]["isShowConfirmOrderButton"], "Y");
    EXPECT_EQ(split["ships"][0]["isShowCommentProductButton"], "Y");
    EXPECT_EQ(unpaid["orderId"], seeded("5100000101"));
    EXPECT_EQ(unpaid["isShowPayButton"], "Y");
    EXPECT_EQ(unpaid["payRemainTime"], "3600");

    // Waiting for review is the orders with goods in the review list, the older list's own among them; the
    // prepaid-card orders are a list of their own.
    auto reviewList = post("/profile/unEvaluationPartsList.jsp", Json::object());
    // Several goods can belong to one order; a set folds them into one id, which makes the two
    // lists comparable whatever their sequence.
    std::set<std::string> waiting;
    for (auto& goods : reviewList["handleredResult"]["goodsList"])
        waiting.insert(goods["orderID"].get<std::string>());
    auto toReviewPage = olderPage(7);
    std::set<std::string> toReview;
    for (auto& order : toReviewPage["handleredResult"]["orderlist"])
        toReview.insert(order["orderId"].get<std::string>());
    EXPECT_EQ(toReview, waiting);
    EXPECT_TRUE(toReview.contains(seeded("5100000201")));
    // The completed page must be strictly longer, otherwise a status 7 that simply returned all
    // completed orders could pass unnoticed.
    EXPECT_LT(toReview.size(), olderPage(5)["handleredResult"]["orderlist"].size());
    // Type 8 replaces the default type 1 and selects the prepaid-card orders.
    auto cards = olderPage(1, 8)["handleredResult"]["orderlist"];
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]["payRemainTime"], "3600");
    EXPECT_EQ(cards[1]["orderStatus"], "已完成");
}

TEST_F(OlderListDemoStoreTest, TheBinRestoresAndDeletesForGood)
{
    ASSERT_TRUE(logIn());
    // The second order shows the other form of shipment id: the letter S followed by the order's
    // own id.
    EXPECT_EQ(binIds(), (std::vector<std::string> { seeded("5100000211") + " " + seeded("6100000211") + " " + seeded("6100000212"), seeded("5100000212") + " " + "S" + seeded("5100000212") }));
    // A deleted order joins the bin; types come as numbers or texts.
    post("/profile/order/orderOperate.jsp", { { "orderId", seeded("5100000109") }, { "operateType", "1" } });
    // With a shipment id, type 3 takes out that shipment alone: the order stays in the bin with
    // its other shipment.
    post("/profile/order/orderOperate.jsp",
        { { "orderId", seeded("5100000211") }, { "shippingId", seeded("6100000211") }, { "operateType", 3 } });
    // Type 2, sent here as a text, takes the whole order out of the bin.
    post("/profile/order/orderOperate.jsp", { { "orderId", seeded("5100000212") }, { "operateType", "2" } });
    // The order deleted just now is listed ahead of the one that was already in the bin.
    EXPECT_EQ(binIds(),
        (std::vector<std::string> { seeded("5100000109") + " " + "S" + seeded("5100000109"), seeded("5100000211") + " " + seeded("6100000212") }));
    // Without a shipment id, type 3 removes the order with everything in it.
    post("/profile/order/orderOperate.jsp", { { "orderId", seeded("5100000109") }, { "operateType", 3 } });
    EXPECT_EQ(binIds(), (std::vector<std::string> { seeded("5100000211") + " " + seeded("6100000212") }));
    EXPECT_EQ(olderPage(5)["handleredResult"]["orderlist"][1]["orderId"], seeded("5100000106"));
}

}
