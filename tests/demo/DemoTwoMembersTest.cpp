// Two seeded members side by side: each one's shipping messages name its own orders and open its own tracking, and
// what one member does to its orders or buys moves nothing of the other's; the orders they buy are numbered by the
// store, one sequence for both.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class DemoTwoMembersTest : public DemoShopMemberFixture {
protected:
    DemoTwoMembersTest()
        : DemoShopMemberFixture("two-members.sqlite3")
    {
    }

    Json events() { return call("/profile/shippinglist.jsp").value("newShippingList", Json::array()); }
    // The state of the order, or of its group when one is named, as the member's list rows give it.
    std::string listedState(const std::string& orderId, const std::string& groupId)
    {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array())) {
            if (order.value("orderId", "") != orderId)
                continue;
            if (groupId.empty() || order.value("orderShipid", "") == groupId)
                return order.value("orderStatusStr", order.value("orderStatus", "?"));
            for (const auto& ship : order.value("ships", Json::array()))
                if (ship.value("shipId", "") == groupId)
                    return ship.value("shipStatusStr", ship.value("shipStatus", "?"));
        }
        return "";
    }
};

}

// Each shipping message is of an order in the reader's own list, in the state the message tells, and opens that
// order's tracking; one member receiving its parcel changes its own messages alone.
TEST_F(DemoTwoMembersTest, EachMembersShippingMessagesNameItsOwnOrders)
{
    auto check = [&](const char* member) {
        SCOPED_TRACE(member);
        logIn(member);
        std::map<int, std::string> named;
        for (const auto& event : events()) {
            auto orderId = event.value("orderId", "");
            auto groupId = event.value("shippingGroupId", "");
            int type = event.value("shippingType", 0);
            named[type] = orderId + " " + groupId;
            auto tracking = call(
                "/profile/order/mainOrderViewShipping.jsp", { { "orderId", orderId }, { "shippingGroupId", groupId } });
            EXPECT_TRUE(succeeded(tracking)) << tracking.dump();
            EXPECT_FALSE(tracking.value("orderHistories", Json::array()).empty()) << orderId << " " << tracking.dump();
            auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
            EXPECT_TRUE(succeeded(detail)) << orderId << " is not the member's order: " << detail.dump();
        }
        return named;
    };
    auto demoBefore = check("tulo_demo");
    auto buyerBefore = check("buyer01");
    ASSERT_EQ(demoBefore.size(), 2u);
    ASSERT_EQ(buyerBefore.size(), demoBefore.size()) << "both members start from the same kinds of history";
    for (const auto& [type, named] : demoBefore)
        EXPECT_NE(buyerBefore[type], named) << "each names its own order";

    // tulo_demo receives the parcel its shipped message names.
    logIn("tulo_demo");
    // The list is newest first: the seeded signing came after the seeded shipment.
    auto listed = events();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].value("shippingType", 0), 2);
    auto shipped = listed[1];
    ASSERT_EQ(shipped.value("shippingType", 0), 1);
    auto received = call("/order/orderprocessing/confirmReceiveOrderNew.jsp",
        { { "orderId", shipped.value("orderId", "") }, { "sgId", shipped.value("shippingGroupId", "") } });
    ASSERT_TRUE(succeeded(received)) << received.dump();
    EXPECT_NE(check("tulo_demo")[1], demoBefore[1]) << "its received parcel is no longer on its way";
    EXPECT_EQ(check("buyer01"), buyerBefore) << "the other member's parcel is still on its way";
    start();
    EXPECT_EQ(check("buyer01"), buyerBefore) << "after a restart";
}

// Both seeded members hold the store's own orders, each under numbers of its own: every screen of one member names
// its own number for an order, and a number of the other member's is refused, also after a restart. A list an earlier
// run kept under the seeds' own numbers keeps them.
TEST_F(DemoTwoMembersTest, EachMemberHoldsTheSeededOrdersUnderNumbersOfItsOwn)
{
    // Every order and package number the member's lists give.
    auto numbers = [&] {
        std::set<std::string> held;
        auto take = [&](const Json& reply) {
            for (const auto& order : reply.value("orderlist", Json::array())) {
                held.insert(order.value("orderId", ""));
                for (const auto& ship : order.value("ships", Json::array()))
                    held.insert(ship.value("shipId", ""));
            }
        };
        take(call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 100 } }));
        take(call("/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 100 } }));
        take(call(
            "/profile/order/userOrderListView.jsp", { { "orderStatus", 1 }, { "pageSize", 100 }, { "orderType", 8 } }));
        for (const auto& record : call("/profile/return/newReturnApplyRecords.jsp",
                 { { "pageSize",
                     50 } }).value("returnRequestList", Json::array()))
            held.insert(record.value("returnOrderId", ""));
        held.erase("");
        return held;
    };
    logIn("tulo_demo");
    auto demoNumbers = numbers();
    logIn("buyer01");
    auto buyerNumbers = numbers();
    ASSERT_EQ(buyerNumbers.size(), demoNumbers.size());
    std::vector<std::string> shared;
    std::set_intersection(
        demoNumbers.begin(), demoNumbers.end(), buyerNumbers.begin(), buyerNumbers.end(), std::back_inserter(shared));
    EXPECT_TRUE(shared.empty()) << shared.size() << " numbers held by both, the first " << shared.front();

    auto numberOf = [&](const char* member, const char* seed) {
        std::string number;
        store->changeState([&](DemoState& state) { number = DemoOrderList::seedNumber(state, member, seed); });
        return number;
    };
    struct Screen {
        const char* what;
        const char* seed;
        const char* group;
        const char* path;
        const char* orderKey;
    };
    const Screen screens[] = {
        { "an unpaid order's detail", "5100000101", "", "/profile/order/mainOrderViewBasic.jsp", "orderId" },
        { "its cashier", "5100000101", "", "/cashier/queryCashierInfoV2.jsp", "orderId" },
        { "a package's tracking", "5100000104", "6100000105", "/profile/order/mainOrderViewShipping.jsp", "orderId" },
        { "the three-package order's detail", "5100000201", "", "/profile/order/mainOrderViewBasic.jsp", "orderId" },
        { "an after-sales order's detail", "5200000301", "", "/profile/order/mainOrderViewBasic.jsp", "orderId" },
        { "the prepaid-card order's detail", "5800000002", "", "/profile/order/mainOrderViewBasic.jsp", "orderId" },
    };
    for (bool isRestarted : { false, true }) {
        if (isRestarted)
            start();
        for (const auto& screen : screens) {
            SCOPED_TRACE(std::string(screen.what) + (isRestarted ? ", after a restart" : ""));
            for (const auto& [member, other] :
                { std::pair { "tulo_demo", "buyer01" }, std::pair { "buyer01", "tulo_demo" } }) {
                logIn(member);
                auto ask = [&](const char* whose) {
                    Json body { { screen.orderKey, numberOf(whose, screen.seed) } };
                    if (*screen.group)
                        body["shippingGroupId"] = numberOf(whose, screen.group);
                    return call(screen.path, body);
                };
                auto own = ask(member);
                EXPECT_TRUE(succeeded(own)) << member << " " << own.dump().substr(0, 300);
                EXPECT_FALSE(succeeded(ask(other))) << member << " is shown " << other << "'s order";
            }
        }
    }
    // The chat's order cards and the shipping messages name the member's own numbers.
    logIn("buyer01");
    for (const auto& card :
        call("/profile/order/getCSCOrderList.jsp", { { "pageSize", 100 } }).value("orderlist", Json::array()))
        EXPECT_FALSE(demoNumbers.contains(card.value("orderId", ""))) << card.dump();
    for (const auto& event : events())
        EXPECT_TRUE(buyerNumbers.contains(event.value("orderId", ""))) << event.dump();

    // An earlier run's file kept buyer01's copy under the seeds' own numbers: they stay its numbers.
    store->changeState([](DemoState& state) {
        state.section("orderNumbers").erase("seedSeries");
        state.section("orderlist")["buyer01"] = state.section("orderlist")["tulo_demo"];
        auto& kept = state.section("orderlist")["buyer01"];
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                       [](const Json& order) { return order.value("orderId", "").starts_with("52"); }),
            kept.end());
    });
    restartFromEarlierRun();
    logIn("buyer01");
    EXPECT_EQ(numberOf("buyer01", "5100000104"), "5100000104");
    EXPECT_TRUE(succeeded(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000104" } })));
    EXPECT_TRUE(numbers().contains("5200000303")) << "the after-sales order it lacked joins under the seeds' number";
}

// A voucher order of either member takes the store's next number, and paying one pays that member's order alone.
TEST_F(DemoTwoMembersTest, VoucherOrdersAreNumberedByTheStoreForEveryMember)
{
    struct Case {
        const char* member;
        const char* skuID;
    };
    const Case cases[]
        = { { "tulo_demo", "ZKQ50" }, { "buyer01", "ZKQ50" }, { "buyer01", "ZKQ100" }, { "tulo_demo", "ZKQ200" } };
    std::set<std::string> numbers;
    std::map<std::string, std::string> paidBy;
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.member) + " " + row.skuID);
        logIn(row.member);
        auto bought = call("/discountTicket/cart/discountTicketPurchase.jsp",
            { { "skuID", row.skuID }, { "goodsNo", std::string("G-") + row.skuID } });
        ASSERT_TRUE(succeeded(bought)) << bought.dump();
        auto orderId = bought.value("orderId", "");
        EXPECT_TRUE(numbers.insert(orderId).second) << orderId << " is another order's number";
        // Paid at once, so that the member may buy again.
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, row.member, orderId); });
        paidBy[orderId] = row.member;
    }
    for (const auto& member : { "tulo_demo", "buyer01" }) {
        logIn(member);
        for (const auto& [orderId, payer] : paidBy) {
            auto detail = call("/order/details/mainOrder.jsp", { { "orderID", orderId } });
            if (payer == member)
                EXPECT_EQ(detail.value("orderStatusDes", ""), "已完成") << member << " " << detail.dump();
            else
                EXPECT_FALSE(succeeded(detail)) << member << " sees another member's " << orderId;
        }
    }
}

// A file of an earlier run numbered each member's voucher orders from ZK9001 on its own: the next one is numbered
// above every number a member holds.
TEST_F(DemoTwoMembersTest, AVoucherOrderAfterAnEarlierRunsNumbersTakesANewNumber)
{
    logIn("buyer01");
    store->changeState([](DemoState& state) {
        state.section("vouchers")["tulo_demo"]
            = { { "orders", { { "ZK9001", { { "orderId", "ZK9001" } } }, { "ZK9002", { { "orderId", "ZK9002" } } } } },
                  { "next", 3 } };
        state.section("vouchers")["buyer01"]
            = { { "orders", { { "ZK9001", { { "orderId", "ZK9001" } } } } }, { "next", 2 } };
    });
    restartFromEarlierRun();
    logIn("buyer01");
    auto bought
        = call("/discountTicket/cart/discountTicketPurchase.jsp", { { "skuID", "ZKQ50" }, { "goodsNo", "G-ZKQ50" } });
    ASSERT_TRUE(succeeded(bought)) << bought.dump();
    EXPECT_EQ(bought.value("orderId", ""), "ZK9003");
}

// The activity's page promises the first voucher at the price its list shows and its order asks.
TEST_F(DemoTwoMembersTest, TheVoucherPagesHeadlineIsTheListsFirstVoucherAtItsOrdersPrice)
{
    logIn("buyer01");
    auto list = call("/promotion/discountticket/discountTicket.jsp", { { "activityId", "ZK1" } });
    auto vouchers = list.value("discountTicketList", Json::array());
    ASSERT_FALSE(vouchers.empty()) << list.dump();
    const auto& first = vouchers[0];
    auto bought = call("/discountTicket/cart/discountTicketPurchase.jsp",
        { { "skuID", first.value("skuID", "") }, { "goodsNo", first.value("goodsNo", "") } });
    ASSERT_TRUE(succeeded(bought)) << bought.dump();
    auto price = bought.value("payAmount", "");
    EXPECT_EQ(price, first.value("saleAmount", ""));
    ASSERT_TRUE(price.ends_with(".00")) << "the page and the list show whole yuan";
    auto headline = price.substr(0, price.size() - 3) + "元买" + first.value("amount", "") + "元星酷券";
    auto shown = page(list.value(Json::json_pointer("/activityInfo/activityHtmlUrl"), ""));
    EXPECT_NE(shown.find(headline), std::string::npos) << shown;
}

// A nickname names one member: one another member shows, seeded or chosen in the run, is refused and leaves the name
// as it was; a member may keep its own, and a name given up is free again.
TEST_F(DemoTwoMembersTest, ANicknameIsOneMembersAlone)
{
    auto nickname = [&] { return call("/profile/userProfileA.jsp").value("userNikeName", ""); };
    auto choose = [&](const std::string& name) {
        return call("/profile/modifyUserInfo.jsp", { { "fieldFlag", "1" }, { "fieldValue", name } });
    };
    logIn("tulo_demo");
    const auto seeded = nickname();
    ASSERT_FALSE(seeded.empty());
    ASSERT_TRUE(succeeded(choose("小演的新名字")));
    logIn("buyer01");
    const auto own = nickname();
    struct Row {
        std::string name;
        bool isTaken;
    };
    const Row rows[] = { { "小演的新名字", true }, { "途洛达人", true }, { own, false }, { seeded, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto before = nickname();
        auto reply = choose(row.name);
        EXPECT_EQ(succeeded(reply), !row.isTaken) << reply.dump();
        EXPECT_EQ(nickname(), row.isTaken ? before : row.name);
        if (row.isTaken) {
            EXPECT_EQ(reply.value("failCode", ""), "E002");
        }
    }
    // tulo_demo gave up its first name, which buyer01 now holds: tulo_demo cannot take it back.
    logIn("tulo_demo");
    EXPECT_FALSE(succeeded(choose(seeded)));
}
