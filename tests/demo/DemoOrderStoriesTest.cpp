// What the demo store tells of an order comes from the order's own state on the app's clock: its tracking ends where
// its state is (received, on its way, at the pick-up store, nowhere yet), the cinema list's amount is what its detail
// says the order came to, the member's level takes off what returns paid back, and the message centre writes every
// one of its times one way.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/net/FormEncoding.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>

namespace {

class DemoOrderStoriesTest : public DemoShopFixture {
protected:
    DemoOrderStoriesTest()
        : DemoShopFixture("demo-order-stories.sqlite3")
    {
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm("https://mobile.tulo.example/mobile" + path, body, session);
    }
    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }
    // The order's tracking as its detail and tracking screen read it, oldest first.
    Json tracking(const std::string& orderId, const std::string& groupId = "")
    {
        Json body { { "orderId", orderId } };
        if (!groupId.empty())
            body["shippingGroupId"] = groupId;
        return call("/profile/order/mainOrderViewShipping.jsp", body).value("orderHistories", Json::array());
    }
    std::string stateOf(const std::string& orderId, const std::string& groupId = "")
    {
        Json body { { "orderId", orderId } };
        if (!groupId.empty())
            body["shippingGroupId"] = groupId;
        return call("/profile/order/mainOrderViewBasic.jsp", body)
            .value(Json::json_pointer("/headInfo/orderHeadInfo/state"), "");
    }
    // Changes the member's kept order record of that number.
    void changeOrder(const std::string& orderId, const std::function<void(Json&)>& change)
    {
        store->changeState([&](DemoState& state) {
            for (auto& order : state.section("orderlist")["tulo_demo"])
                if (order.value("orderId", "") == orderId)
                    change(order);
        });
    }
    Json cinema(const std::string& method, Json params)
    {
        auto reply = postForm("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), "D100000001"), session);
        EXPECT_EQ(reply.value("isSuccess", ""), "Y") << method << ": " << reply.dump();
        return Json::parse(reply.value("data", "null"), nullptr, false);
    }

    std::string session;
};

}

TEST_F(DemoOrderStoriesTest, EveryOrdersTrackingEndsWhereItsStateIs)
{
    logIn();
    tracking("5100000101");
    auto deliveryStep = std::string(DemoOrderList::shippingSteps[std::size(DemoOrderList::shippingSteps) - 1].text);
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::string orderId;
        std::string groupId;
        std::string state;
        std::string lastStep;
    };
    const Row rows[] = {
        { "a received order (its goods since refunded) was signed for after its courier came", [] {}, "5100000109", "",
            "已退款", DemoOrderList::signedForText },
        { "an order on its way is with its courier", [] {}, "5100000111", "", "已出库", deliveryStep },
        { "a shipment of a split order on its way is with its courier", [] {}, "5100000104", "6100000105", "已出库",
            deliveryStep },
        { "a received shipment of a split order was signed for while the others are on their way", [] {}, "5100000201",
            "6100000201", "已完成", DemoOrderList::signedForText },
        { "a shipment of that order still on its way is with its courier", [] {}, "5100000201", "6100000202", "已出库",
            deliveryStep },
        { "a received order collected at its pick-up store (its goods since refunded) was picked up there",
            [&] { changeOrder("5100000106", [](Json& order) {
                      order["delivery"] = { { "method", "门店自提" } };
                  }); },
            "5100000106", "", "已退款", DemoOrderList::pickedUpText },
        { "a pick-up order on its way waits at its store",
            [&] { changeOrder("5100000111", [](Json& order) {
                      order["delivery"] = { { "method", "门店自提" } };
                  }); },
            "5100000111", "", "已出库", DemoOrderList::pickUpArrivedText },
        { "an unpaid order has gone nowhere", [] {}, "5100000103", "", "待支付", "" },
        { "a cancelled order has gone nowhere", [] {}, "5100000110", "", "已取消", "" },
        { "the unpaid order its detail says is picked up, paid, waits at that store",
            [&] {
                store->changeState([](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "5100000101"); });
                Clock::advance(static_cast<double>(DemoOrderList::pickUpArrivedAfterSeconds) + 60);
            },
            "5100000101", "", "已出库", DemoOrderList::pickUpArrivedText },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        EXPECT_EQ(stateOf(row.orderId, row.groupId), row.state);
        auto steps = tracking(row.orderId, row.groupId);
        EXPECT_EQ(steps.empty() ? std::string() : steps.back().value("orderHistoryInfo", ""), row.lastStep)
            << steps.dump();
        for (size_t index = 1; index < steps.size(); ++index)
            EXPECT_LE(steps[index - 1].value("orderHistoryTime", ""), steps[index].value("orderHistoryTime", ""));
        EXPECT_LE(steps.empty() ? std::string() : steps.back().value("orderHistoryTime", ""),
            DemoClock::text("%Y-%m-%d %H:%M:%S"));
    }
}

// A receipt confirmed before the courier came ends the way there and then, and stays dated by it.
TEST_F(DemoOrderStoriesTest, AReceiptEndsItsOrdersWayWhenItIsConfirmed)
{
    logIn();
    tracking("5100000111");
    // Paid three hours ago: past the sorting centre, before the station sent it on.
    changeOrder("5100000111", [](Json& order) {
        order["paidAt"] = static_cast<long long>(Clock::now()) - 3 * 3600;
        order["state"] = "shipped";
    });
    ASSERT_EQ(tracking("5100000111").size(), 2U);
    ASSERT_EQ(postForm("https://mobile.tulo.example/mobile/order/orderprocessing/confirmReceiveOrderNew.jsp",
                  { { "orderId", "5100000111" } }, session)
                  .value("isSuccess", ""),
        "Y");
    auto confirmedAt = DemoClock::text("%Y-%m-%d %H:%M:%S");
    Clock::advance(24 * 3600);
    auto steps = tracking("5100000111");
    ASSERT_EQ(steps.size(), 3U) << steps.dump();
    EXPECT_EQ(steps.back().value("orderHistoryInfo", ""), DemoOrderList::signedForText);
    EXPECT_EQ(steps.back().value("orderHistoryTime", ""), confirmedAt);
}

// The cinema's seat order list shows one amount of an order, "productTotal": what its detail says it came to after the
// showtime's activity cut.
TEST_F(DemoOrderStoriesTest, ACinemaOrdersListedAmountIsWhatItsDetailSaysItCameTo)
{
    logIn();
    auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
    // The second showtime of a day is sold at the activity price.
    auto foretellID = programme.value(Json::json_pointer("/list/2/foretellList/1/foretellID"), "");
    auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0305" } });
    auto number = locked.value("siteOrderNo", "");
    ASSERT_FALSE(number.empty()) << programme.dump() << locked.dump();
    Json products = Json::array({ { { "productID", foretellID }, { "productQuantity", "1" }, { "seatID", "S0305" } } });
    auto saved = cinema("user_order_save",
        { { "orderType", "2" }, { "siteOrderNo", number }, { "productList", products.dump() },
            { "mobile", "13800138000" } });
    auto orderID = saved.value("orderID", "");
    ASSERT_FALSE(orderID.empty()) << saved.dump();
    auto detail = cinema("order_get", { { "orderID", orderID } });
    ASSERT_NE(detail.value("discountTotal", "0.00"), "0.00") << "an activity showtime: " << detail.dump();
    Json listed;
    for (const auto& order :
        cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }).value("list", Json::array()))
        if (order.value("orderID", "") == orderID)
            listed = order;
    ASSERT_TRUE(listed.is_object());
    auto money = [](const Json& order, const char* key) { return Decimal::fromString(order.value(key, "0")); };
    EXPECT_EQ(money(listed, "productTotal").toString(),
        (money(detail, "productTotal") - money(detail, "discountTotal")).toString());
    EXPECT_EQ(money(listed, "productTotal").toString(), money(detail, "total").toString()) << "nothing else took part";
}

// A received order counts towards the level at what it cost, less what its returns paid back.
TEST_F(DemoOrderStoriesTest, TheLevelTakesOffWhatReturnsPaidBack)
{
    logIn();
    auto missing = [&] { return Decimal::fromString(call("/profile/userProfileA.jsp").value("upgradeAmount", "0")); };
    tracking("5200000302");
    auto before = missing();
    // Received, one of the member's older orders counts at what it cost.
    changeOrder("5200000302", [](Json& order) { order["paidTotal"] = "300.00"; });
    auto received = missing();
    EXPECT_EQ((before - received).toString(), Decimal::fromString("300").toString());
    auto returnOf = [](const char* id, const char* type, const char* amount) {
        return Json { { "returnRequestId", id }, { "orderId", "5200000302" }, { "returnType", type },
            { "state", "退款成功" }, { "checkedAt", Clock::now() - 60 }, { "refund", { { "refundAmount", amount } } } };
    };
    store->changeState([&](DemoState& state) {
        auto& applications = state.section("returns")["tulo_demo"]["applications"];
        if (!applications.is_array())
            applications = Json::array();
        applications.push_back(returnOf("6299999998", "1", "100.00"));
        // An exchange gives the goods again and pays nothing back.
        applications.push_back(returnOf("6299999999", "2", "50.00"));
    });
    EXPECT_EQ((missing() - received).toString(), Decimal::fromString("100").toString());
}

// The message centre's rows and the promotion list they lead to write every time month to minute.
TEST_F(DemoOrderStoriesTest, TheMessageCentreWritesEveryTimeOneWay)
{
    logIn();
    std::regex shape("\\d\\d-\\d\\d \\d\\d:\\d\\d");
    auto summary = call("/profile/userMsgCenter.jsp");
    for (const char* key : { "shippingMesTime", "newestNoticeTime", "consultTime" }) {
        auto time = summary.value(key, "");
        EXPECT_TRUE(time.empty() || std::regex_match(time, shape)) << key << " " << time;
    }
    EXPECT_FALSE(summary.value("shippingMesTime", "").empty());
    HTTPTransfer transfer { .URL = "https://mobile.tulo.example/Messagepush/messagelist.ashx?"
            + FormEncoding::urlEncoded({ { "body", Json { { "token", "T1" }, { "pageindex", 1 } }.dump() } }),
        .method = "GET" };
    auto promotions = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
    auto items = promotions.value(Json::json_pointer("/reply/data"), Json::array());
    ASSERT_FALSE(items.empty()) << promotions.dump();
    for (const auto& item : items)
        EXPECT_TRUE(std::regex_match(item.value("time", ""), shape)) << item.dump();
    EXPECT_EQ(DemoClock::listTime("2026-12-31 10:00:00"), "12-31 10:00");
    EXPECT_EQ(DemoClock::listTime("12-31 09:00"), "12-31 09:00");
}

// Each order of the member's list, and each shipment of a split one, says on its detail what its row says: its state,
// and the same offers of paying, cancelling, receiving and reviewing (a refunded order's goods wait for no review).
TEST_F(DemoOrderStoriesTest, EveryOrdersDetailOffersWhatItsListRowOffers)
{
    for (const char* member : { "tulo_demo", "tulo_fresh" }) {
        SCOPED_TRACE(member);
        logIn(member);
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        auto rows = list.value("orderlist", Json::array());
        if (std::string(member) == "tulo_demo") {
            ASSERT_GE(rows.size(), 10U) << list.dump();
        }
        auto offers = [](const Json& buttons) {
            std::set<std::string> codes;
            for (const auto& button : buttons)
                codes.insert(button.value("buttonCode", ""));
            return codes;
        };
        auto compare = [&](const std::string& orderId, const std::string& groupId, const std::string& status,
                           const std::set<std::string>& codes) {
            SCOPED_TRACE(orderId + " " + groupId);
            Json body { { "orderId", orderId } };
            if (!groupId.empty())
                body["shippingGroupId"] = groupId;
            auto head = call("/profile/order/mainOrderViewBasic.jsp", body)
                            .value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object());
            EXPECT_EQ(head.value("state", ""), status);
            EXPECT_EQ(head.value("appraisal", false), codes.contains("btn_ars"));
            EXPECT_EQ(head.value("orderConfirm", false), codes.contains("btn_cfm"));
            EXPECT_EQ(head.value("payOrderNow", false),
                codes.contains("btn_pay") || codes.contains("btn_fpay") || codes.contains("btn_dpay"));
        };
        for (const auto& row : rows) {
            auto orderId = row.value("orderId", "");
            if (row.value("isShip", "N") == "Y")
                for (const auto& ship : row.value("ships", Json::array()))
                    compare(orderId, ship.value("shipId", ""), ship.value("shipStatus", ""),
                        offers(ship.value("shipButtons", Json::array())));
            else
                compare(orderId, "", row.value("orderStatus", ""), offers(row.value("orderButtons", Json::array())));
        }
    }
}

// The change page of an unpaid order starts from the delivery days its detail shows: those its fill order chose, or
// the store's own for its seeded orders.
TEST_F(DemoOrderStoriesTest, AnOrdersChangeStartsFromTheDeliveryDaysItsDetailShows)
{
    logIn();
    tracking("5100000103");
    auto shown = [&] {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000103" } })
            .value(Json::json_pointer("/deliveryInfo/userDeliveryType"), "");
    };
    auto options = [&] {
        return call("/profile/order/queryOrderForModify.jsp", { { "orderId", "5100000103" } })
            .value(Json::json_pointer("/orderEditInfo/deliverTimeOptions"), Json::array());
    };
    auto selected = [&] {
        std::string label;
        for (const auto& option : options())
            if (option.value("selected", false))
                label = option.value("label", "");
        return label;
    };
    // A dated slot of same-day delivery is one of the page's options too.
    auto slot = DemoClock::shownDay(1) + " 09:00-15:00";
    for (std::string chosen :
        { std::string(), std::string("只工作日送货"), std::string("工作日、双休日与节假日均可送货"), slot }) {
        SCOPED_TRACE(chosen);
        changeOrder("5100000103", [&](Json& order) { order["delivery"] = { { "time", chosen } }; });
        if (!chosen.empty()) {
            EXPECT_EQ(shown(), chosen);
        }
        EXPECT_EQ(selected(), shown());
    }
    // Changed to a kind of days, the detail shows the change, and the page still offers the slot chosen first.
    auto info = call("/profile/order/queryOrderForModify.jsp", { { "orderId", "5100000103" } })
                    .value("orderEditInfo", Json::object());
    auto mobile
        = TLBCommonCrypto::desEncrypt(info.value("mobileNumber", ""), TLBCommonCrypto::keyOfPhone()).value_or("");
    ASSERT_EQ(call("/profile/order/orderModify.jsp",
                  { { "orderId", "5100000103" }, { "name", info.value("name", "") }, { "mobileNumber", mobile },
                      { "address", info.value("address", "") }, { "needInvoice", "Y" }, { "deliverTimeOption", "3" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(shown(), "只工作日送货");
    EXPECT_EQ(selected(), "只工作日送货");
    EXPECT_EQ(options().back().value("label", ""), slot);
}

// A completed order whose goods went back stays completed in its lists and on its detail, and its detail says what
// came back.
// An order whose goods all came back is named refunded alike by its list rows, the older list and its detail; one
// whose goods came back only in part stays completed, its detail saying what was paid back.
TEST_F(DemoOrderStoriesTest, ARefundedOrderIsNamedOneWayByItsRowsAndItsDetail)
{
    logIn();
    tracking("5200000302");
    // One goods of two pieces back; an exchange pays nothing back.
    store->changeState([&](DemoState& state) {
        auto& applications = state.section("returns")["tulo_demo"]["applications"];
        if (!applications.is_array())
            applications = Json::array();
        for (const auto& [id, type] : { std::pair { "6299999998", "1" }, std::pair { "6299999999", "2" } })
            applications.push_back({ { "returnRequestId", id }, { "orderId", "5200000301" }, { "returnType", type },
                { "state", "退款成功" }, { "checkedAt", Clock::now() - 60 },
                { "refund", { { "refundAmount", "100.00" } } } });
    });
    const struct {
        const char* orderId;
        const char* state;
        const char* tip;
    } rows[] = {
        { "5100000109", "已退款", "已退款¥3299.00，详情请在“退款/售后”中查看" },
        { "5100000106", "已退款", "已退款¥499.00，详情请在“退款/售后”中查看" },
        // Its refund still under way.
        { "5100000112", "已完成", "已退款¥99.00，详情请在“退款/售后”中查看" },
        { "5200000303", "已完成", "已退款¥99.00，详情请在“退款/售后”中查看" },
        { "5200000301", "已完成", "已退款¥100.00，详情请在“退款/售后”中查看" },
        { "5200000302", "已完成", "" },
    };
    // The after-sales list of orders open to an application.
    std::set<std::string> open;
    for (long long page = 1, pages = 1; page <= pages; ++page) {
        auto reply = call("/profile/return/newReturnApplyRecords.jsp",
            { { "currentPage", std::to_string(page) }, { "duration", "0" } });
        pages = std::atoll(reply.value("totalPage", "0").c_str());
        for (const auto& order : reply.value("returnOrderList", Json::array()))
            open.insert(order.value("returnOrderId", ""));
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.orderId);
        auto head = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", row.orderId } })
                        .value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object());
        EXPECT_EQ(head.value("state", ""), row.state);
        EXPECT_EQ(open.contains(row.orderId), row.state == std::string("已完成"));
        EXPECT_EQ(head.value("orderStatusTip", ""), row.tip);
        if (row.state == std::string("已退款")) {
            EXPECT_FALSE(head.value("showReturnBtn", true)) << "nothing of it is left to apply for";
        }
        // The all-orders and completed tabs, then the older list, name it as its detail does.
        for (const auto& [path, status] : { std::pair { "/profile/order/newUserOrderListView.jsp", 1 },
                 std::pair { "/profile/order/newUserOrderListView.jsp", 5 },
                 std::pair { "/profile/order/userOrderListView.jsp", 1 } }) {
            std::string shown = "(not listed)";
            for (const auto& order : call(path, { { "orderType", 1 }, { "orderStatus", status }, { "pageSize", 100 } })
                                         .value("orderlist", Json::array()))
                if (order.value("orderId", "") == row.orderId)
                    shown = order.value("orderStatus", "");
            EXPECT_EQ(shown, row.state) << path << " " << status;
        }
    }
}

// Goods for a pick-up wait at their store until the member collects them, whatever the courier's calendar says: one
// collected is picked up when the member says so, one left there past the store's keeping time is cancelled by the
// store and what it was paid online comes back as a cancellation's refund.
TEST_F(DemoOrderStoriesTest, APickUpOrderWaitsAtItsStoreUntilCollectedOrItsKeepingTimeEnds)
{
    logIn();
    tracking("5100000107");
    auto paidAt = static_cast<long long>(Clock::now()) - 3 * 3600;
    for (const char* orderId : { "5100000107", "5100000111" })
        changeOrder(orderId, [&](Json& order) {
            order["delivery"] = { { "method", "门店自提" } };
            order["state"] = "shipped";
            order["paidAt"] = paidAt;
        });
    auto refundOf = [&](const char* orderId) {
        std::string amount;
        for (const auto& record : call("/profile/return/newRefundRecordList.jsp",
                 { { "currentPage",
                     "1" } }).value("refundOrderResult", Json::array()))
            if (record.value("associatedOrderId", "") == orderId)
                amount += record["refundOrderHistory"].value("refundType", "") + " "
                    + record["refundOrderHistory"].value("refundAmmount", "");
        return amount;
    };
    // Three days on, the member collects one of them.
    Clock::advance(3 * 86400.0);
    ASSERT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", "5100000111" } })
                  .value("isSuccess", ""),
        "Y");
    auto collectedAt = DemoClock::text("%Y-%m-%d %H:%M:%S");
    struct Row {
        const char* moment;
        double after; // Seconds since the payment.
        const char* orderId;
        const char* state;
        std::string lastStep;
        std::string refund;
    };
    const auto keptUntil
        = static_cast<double>(DemoOrderList::pickUpArrivedAfterSeconds + DemoOrderList::pickUpKeptDays * 86400);
    const auto received = static_cast<double>(DemoOrderList::autoReceivedAfterSeconds);
    const Row rows[] = {
        { "uncollected, a minute before the store's keeping time ends", keptUntil - 60, "5100000107", "已出库",
            DemoOrderList::pickUpArrivedText, "" },
        { "collected", keptUntil - 60, "5100000111", "已完成", DemoOrderList::pickedUpText, "" },
        { "uncollected, a minute after", keptUntil + 60, "5100000107", "已取消", "", "取消订单退款 159.90" },
        { "collected, past the courier's confirm period", received + 60, "5100000111", "已完成",
            DemoOrderList::pickedUpText, "" },
        { "uncollected, past the courier's confirm period", received + 60, "5100000107", "已取消", "",
            "取消订单退款 159.90" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.moment) + " " + row.orderId);
        Clock::advance(std::max(0.0, static_cast<double>(paidAt) + row.after - Clock::now()));
        EXPECT_EQ(stateOf(row.orderId), row.state);
        auto steps = tracking(row.orderId);
        EXPECT_EQ(steps.empty() ? std::string() : steps.back().value("orderHistoryInfo", ""), row.lastStep);
        if (row.orderId == std::string("5100000111")) {
            EXPECT_EQ(steps.back().value("orderHistoryTime", ""), collectedAt);
        }
        EXPECT_EQ(refundOf(row.orderId), row.refund);
    }
    EXPECT_EQ(call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", "5100000107" } })
                  .value(Json::json_pointer("/headInfo/orderHeadInfo/orderStatusTip"), ""),
        "商品在门店保留7天未提货，订单已取消，已付款项已原路退回");
}

// A run's order gives the 闪星 its detail promises once it is received, by the member or by itself, and only once; one
// cancelled gives none. The account tab's figure moves by exactly that.
TEST_F(DemoOrderStoriesTest, AReceivedOrderGivesTheMemberThePointsItsDetailPromised)
{
    logIn();
    auto placeOrder = [&](const char* skuID, bool isPaid) {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"]
                = { { "lines", Json::array({ { { "skuID", skuID }, { "count", 1 }, { "selected", true } } }) } };
            state.section("checkout").erase("tulo_demo");
        });
        EXPECT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto orderId = call("/order/checkout/submitOrder.jsp").value("orderId", "");
        EXPECT_FALSE(orderId.empty());
        if (isPaid)
            store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        return orderId;
    };
    auto points = [&] { return std::atoll(call("/profile/userProfileA.jsp").value("shanxingAmount", "0").c_str()); };
    auto promised = [&](const std::string& orderId) {
        return call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
            .value(Json::json_pointer("/headInfo/orderHeadInfo/tuloBeanSendCount"), 0LL);
    };
    auto confirmed = placeOrder("1000004", true);
    auto byItself = placeOrder("2000001", true);
    auto cancelled = placeOrder("1000004", false);
    ASSERT_EQ(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", cancelled } }).value("isSuccess", ""), "Y");
    auto held = points();
    ASSERT_GT(promised(confirmed), 0);
    ASSERT_GT(promised(byItself), 0);
    Clock::advance(static_cast<double>(DemoOrderList::shippedAfterSeconds) + 60);
    EXPECT_EQ(points(), held) << "nothing is given while the goods are on their way";
    ASSERT_EQ(
        call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", confirmed } }).value("isSuccess", ""),
        "Y");
    EXPECT_EQ(points(), held + promised(confirmed));
    Clock::advance(static_cast<double>(DemoOrderList::autoReceivedAfterSeconds));
    EXPECT_EQ(stateOf(byItself), "已完成");
    EXPECT_EQ(points(), held + promised(confirmed) + promised(byItself));
    EXPECT_EQ(points(), held + promised(confirmed) + promised(byItself)) << "given once";
}

// Goods for a pick-up cannot be collected before they reach the store, whole order or parcel, and nothing changes
// when it is asked; a split order's pick-up parcel left uncollected its keeping time is called off alone, its list row
// and detail saying so and its part refunded, while the order's other parcels go on.
TEST_F(DemoOrderStoriesTest, APickUpParcelIsCollectedOnlyAtItsStoreAndCancelledAloneWhenLeftThere)
{
    logIn();
    tracking("5100000104");
    auto paidAt = static_cast<long long>(Clock::now()) - 3 * 3600;
    changeOrder("5100000104", [&](Json& order) {
        for (auto& ship : order["ships"]) {
            if (ship.value("shipId", "") == "6100000105")
                ship["delivery"] = { { "method", "门店自提" } };
            ship["paidAt"] = paidAt;
        }
    });
    changeOrder("5100000111", [&](Json& order) {
        order["delivery"] = { { "method", "门店自提" } };
        order["state"] = "shipped";
        order["paidAt"] = paidAt;
    });
    auto listRow = [&](const std::string& shipId) {
        for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderType", 1 }, { "orderStatus", 1 }, { "pageSize", 100 } })
                                     .value("orderlist", Json::array()))
            for (const auto& ship : order.value("ships", Json::array()))
                if (ship.value("shipId", "") == shipId)
                    return ship;
        return Json::object();
    };
    auto parcelAmount = listRow("6100000105").value("shipamout", "");
    ASSERT_FALSE(parcelAmount.empty());
    auto refundOf = [&](const char* orderId) {
        std::string amount;
        for (const auto& record : call("/profile/return/newRefundRecordList.jsp",
                 { { "currentPage",
                     "1" } }).value("refundOrderResult", Json::array()))
            if (record.value("associatedOrderId", "") == orderId)
                amount += record["refundOrderHistory"].value("refundType", "") + " "
                    + record["refundOrderHistory"].value("refundAmmount", "");
        return amount;
    };
    auto confirm = [&](const char* orderId, const char* groupId) {
        auto reply = call(
            "/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId }, { "sgId", groupId } });
        return reply.value("isSuccess", "") == "Y" ? std::string("Y") : reply.value("failReason", reply.dump());
    };
    const std::string notThere = "商品尚未到达自提门店，请在收到到店短信后提货";
    const struct {
        const char* what;
        const char* orderId;
        const char* groupId;
    } early[] = {
        { "a whole pick-up order on its way", "5100000111", "" },
        { "its pick-up parcel on its way", "5100000104", "6100000105" },
        { "the whole order, a parcel of it on its way to the store", "5100000104", "" },
    };
    for (const auto& row : early) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(confirm(row.orderId, row.groupId), notThere);
        EXPECT_EQ(stateOf(row.orderId, *row.groupId ? row.groupId : ""), "已出库");
    }
    EXPECT_EQ(stateOf("5100000104", "6100000104"), "已出库") << "the courier's parcel is left as it was";

    const auto keptUntil
        = static_cast<double>(DemoOrderList::pickUpArrivedAfterSeconds + DemoOrderList::pickUpKeptDays * 86400);
    const struct {
        const char* moment;
        double after; // Seconds since the payment.
        const char* state;
        const char* refund;
    } rows[] = {
        { "a minute before its keeping time ends", keptUntil - 60, "已出库", "" },
        { "a minute after", keptUntil + 60, "已取消", "cancelled" },
        { "after a restart", keptUntil + 120, "已取消", "cancelled" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.moment);
        Clock::advance(std::max(0.0, static_cast<double>(paidAt) + row.after - Clock::now()));
        if (row.after == keptUntil + 120) {
            start();
            logIn();
        }
        EXPECT_EQ(stateOf("5100000104", "6100000105"), row.state);
        EXPECT_EQ(listRow("6100000105").value("shipStatus", ""), row.state);
        EXPECT_EQ(refundOf("5100000104"), *row.refund ? "取消订单退款 " + parcelAmount : "");
    }
    EXPECT_EQ(call("/profile/order/mainOrderViewBasic.jsp",
                  { { "orderId", "5100000104" }, { "shippingGroupId", "6100000105" } })
                  .value(Json::json_pointer("/headInfo/orderHeadInfo/orderStatusTip"), ""),
        "商品在门店保留7天未提货，订单已取消，已付款项已原路退回");
    EXPECT_EQ(confirm("5100000104", "6100000105"), "该订单当前状态不能确认收货");
    // The courier's parcel still goes on, and the order is received with it.
    EXPECT_EQ(confirm("5100000104", "6100000104"), "Y");
    EXPECT_EQ(stateOf("5100000104", "6100000104"), "已完成");
    store->changeState([&](DemoState& state) {
        for (const auto& order : state.section("orderlist")["tulo_demo"])
            if (order.value("orderId", "") == "5100000104") {
                EXPECT_EQ(order.value("state", ""), "completed");
            }
    });
}

// The store's own unpaid orders say they were placed when their time to pay began: the submission time their list
// row, detail and chat card show and the countdown their detail gives are one record on the app's clock, also for a
// list kept when they all said they were placed days before.
TEST_F(DemoOrderStoriesTest, AnUnpaidOrderWasPlacedWhenItsTimeToPayBegan)
{
    logIn();
    const char* unpaid[] = { "5100000101", "5100000103", "5100000108", "5100000115" };
    // The chat's list has pages of its own size: every page is read.
    auto rowOf = [&](const char* path, const std::string& orderId) {
        for (long long page = 1;; ++page) {
            auto reply = call(
                path, { { "orderType", 1 }, { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", page } });
            for (const auto& order : reply.value("orderlist", Json::array()))
                if (order.value("orderId", "") == orderId)
                    return order;
            if (page >= DemoJson::integer(reply.value("pageInfo", Json::object()), "pagecount", 1LL))
                return Json::object();
        }
    };
    const struct {
        const char* what;
        bool isKeptDated;
        double later;
    } rows[] = {
        { "as first shown", false, 0 },
        { "half a minute on", false, 30 },
        { "a list kept with the seeds' common time", true, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.isKeptDated) {
            for (const auto* orderId : unpaid)
                changeOrder(orderId, [](Json& order) { order["submitTime"] = "2025-12-30 10:00:00"; });
            restartFromEarlierRun();
            logIn();
        }
        Clock::advance(row.later);
        for (const auto* orderId : unpaid) {
            SCOPED_TRACE(orderId);
            auto head = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } })
                            .value(Json::json_pointer("/headInfo/orderHeadInfo"), Json::object());
            auto remaining = std::stoll(head.value("remainingPayTime", "0"));
            ASSERT_GT(remaining, 0);
            auto placed = DemoClock::fullTime(
                std::floor(Clock::now()) + static_cast<double>(remaining - DemoOrderList::paySeconds));
            EXPECT_EQ(head.value("submittedTime", ""), placed);
            EXPECT_EQ(rowOf("/profile/order/newUserOrderListView.jsp", orderId).value("submitTime", ""), placed);
            EXPECT_EQ(rowOf("/profile/order/getCSCOrderList.jsp", orderId).value("submitTime", ""), placed);
        }
    }
}

// A split order is in one state as a whole and each parcel in its own, whichever list or detail reads it: the whole
// order's detail (opened without a parcel) says what its list row says, never its first parcel's state, also as the
// clock receives its parcels, as the older list shows an order and as the order list does.
TEST_F(DemoOrderStoriesTest, ASplitOrderIsInOneStateWholeAndEachParcelInItsOwn)
{
    logIn();
    auto rowOf = [&](const char* path, const std::string& orderId) {
        for (const auto& order : call(path, { { "orderType", 1 }, { "orderStatus", 1 }, { "pageSize", 100 } })
                                     .value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json::object();
    };
    rowOf("/profile/order/newUserOrderListView.jsp", "5100000104");
    changeOrder("5100000104", [](Json& order) { order["ships"][0]["state"] = "completed"; });
    const struct {
        const char* what;
        double later;
        const char* whole;
    } rows[] = {
        { "a parcel received, the others on their way", 0, "已出库" },
        { "past the confirm period", static_cast<double>(DemoOrderList::autoReceivedAfterSeconds), "已完成" },
    };
    const std::pair<const char*, const char*> orders[] = { { "5100000201", "/profile/order/userOrderListView.jsp" },
        { "5100000104", "/profile/order/newUserOrderListView.jsp" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Clock::advance(row.later);
        for (const auto& [orderId, path] : orders) {
            SCOPED_TRACE(orderId);
            auto listed = rowOf(path, orderId);
            auto ships = listed.value("ships", Json::array());
            ASSERT_GE(ships.size(), 2u) << listed.dump();
            EXPECT_EQ(stateOf(orderId), row.whole);
            EXPECT_EQ(listed.value("orderStatus", ""), row.whole);
            EXPECT_EQ(stateOf(orderId, ships[0].value("shipId", "")), "已完成");
            for (const auto& ship : ships)
                EXPECT_EQ(stateOf(orderId, ship.value("shipId", "")), ship.value("shipStatus", ""));
        }
    }
}

// The three-package order is one of the member's orders wherever orders are listed or counted: the order list, the
// older list, the chat's order cards (one per package) and the account tab's count of orders to receive, also from a
// file of an earlier run that kept it among the older list's own (as it stood there) or before the older list was
// opened; one deleted for good stays gone. The older list's binned orders stay in the bin.
TEST_F(DemoOrderStoriesTest, TheThreePackageOrderIsInEveryListAndCounter)
{
    logIn();
    const std::string orderId = "5100000201";
    auto pages = [&](const char* path, long long status) {
        Json all = Json::array();
        for (long long page = 1;; ++page) {
            auto reply = call(
                path, { { "orderType", 1 }, { "orderStatus", status }, { "pageSize", 100 }, { "currentPage", page } });
            for (auto& order : reply.value("orderlist", Json::array()))
                all.push_back(order);
            if (page >= DemoJson::integer(reply.value("pageInfo", Json::object()), "pagecount", 1LL))
                return all;
        }
    };
    auto countOf = [&](const Json& rows) {
        return std::count_if(
            rows.begin(), rows.end(), [&](const Json& row) { return row.value("orderId", "") == orderId; });
    };
    pages("/profile/order/userOrderListView.jsp", 1);
    Json kept;
    store->changeState([&](DemoState& state) {
        kept = { { "list", state.section("orderlist")["tulo_demo"] },
            { "older", state.section("olderorderlist")["tulo_demo"] } };
    });
    Json seed;
    for (const auto& order : kept["list"])
        if (order.value("orderId", "") == orderId)
            seed = order;
    ASSERT_TRUE(seed.is_object()) << "the order list holds it from the start";
    auto without = [&](Json list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&](const Json& order) { return order.value("orderId", "") == orderId; }),
            list.end());
        return list;
    };
    auto keptOlder = seed;
    keptOlder["ships"][1]["state"] = "completed";
    auto olderWithIt = kept["older"];
    olderWithIt.insert(olderWithIt.begin(), keptOlder);
    const struct {
        const char* what;
        Json list;
        Json older;
        bool isListed;
        const char* secondPackage;
    } rows[] = {
        { "a new store", kept["list"], kept["older"], true, "已出库" },
        { "kept among the older list's own", without(kept["list"]), olderWithIt, true, "已完成" },
        { "kept before the older list was opened", without(kept["list"]), Json(), true, "已出库" },
        { "deleted for good from the older list", without(kept["list"]), Json::array(), false, "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        store->changeState([&](DemoState& state) {
            state.section("orderlist")["tulo_demo"] = row.list;
            if (row.older.is_null())
                state.section("olderorderlist").erase("tulo_demo");
            else
                state.section("olderorderlist")["tulo_demo"] = row.older;
        });
        restartFromEarlierRun();
        auto listed = pages("/profile/order/newUserOrderListView.jsp", 1);
        auto expected = row.isListed ? 1 : 0;
        EXPECT_EQ(countOf(listed), expected);
        EXPECT_EQ(countOf(pages("/profile/order/userOrderListView.jsp", 1)), expected);
        EXPECT_EQ(countOf(pages("/profile/order/getCSCOrderList.jsp", 1)), 3 * expected);
        auto toReceive = pages("/profile/order/newUserOrderListView.jsp", 3);
        EXPECT_EQ(countOf(toReceive), expected);
        EXPECT_EQ(
            call("/profile/userProfileB.jsp").value("readyConfirmOrderNum", ""), std::to_string(toReceive.size()));
        if (row.isListed) {
            EXPECT_EQ(stateOf(orderId, "6100000202"), row.secondPackage);
        }
        if (!row.older.is_array() || !row.older.empty()) {
            auto binned = call("/profile/order/recycleOrderList.jsp").value("recycleOrderList", Json::array());
            std::set<std::string> ids;
            for (const auto& order : binned)
                ids.insert(order.value("orderId", ""));
            EXPECT_EQ(ids, (std::set<std::string> { "5100000211", "5100000212" }));
        }
    }
}

// A split order is listed whole in every tab one of its packages belongs to: the package received already shows
// under 待收货 beside the ones on their way, and one still on its way under 已完成 beside the received one. The account
// tab's counters count the orders those tabs list. For both seeded members, each under its own numbers.
TEST_F(DemoOrderStoriesTest, ASplitOrderShowsAllItsPackagesInEveryTabOneOfThemBelongsTo)
{
    struct Row {
        const char* what;
        const char* seed;
        std::set<long long> tabs; // The new list's tabs (1 全部, 2 待支付, 3 待收货, 5 已完成) that list it.
        size_t packages;
    };
    const Row rows[] = {
        { "three packages, one received", "5100000201", { 1, 3, 5 }, 3 },
        { "two packages on their way", "5100000104", { 1, 3 }, 2 },
        { "two packages, one received now", "5100000104", { 1, 3, 5 }, 2 },
    };
    for (const char* member : { "tulo_demo", "buyer01" }) {
        logIn(member);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(member) + ": " + row.what);
            std::string orderId;
            store->changeState([&](DemoState& state) { orderId = DemoOrderList::seedNumber(state, member, row.seed); });
            if (std::string(row.what).ends_with("received now")) {
                auto first
                    = call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", 3 }, { "pageSize", 100 } });
                std::string shipId;
                for (const auto& order : first.value("orderlist", Json::array()))
                    if (order.value("orderId", "") == orderId)
                        shipId = order["ships"][0].value("shipId", "");
                ASSERT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp",
                              { { "orderId", orderId }, { "sgId", shipId } })
                              .value("isSuccess", ""),
                    "Y");
            }
            for (long long tab : { 1, 2, 3, 5 }) {
                auto page
                    = call("/profile/order/newUserOrderListView.jsp", { { "orderStatus", tab }, { "pageSize", 100 } });
                const Json* listed = nullptr;
                for (const auto& order : page["orderlist"])
                    if (order.value("orderId", "") == orderId)
                        listed = &order;
                EXPECT_EQ(listed != nullptr, row.tabs.contains(tab)) << "tab " << tab;
                if (listed) {
                    EXPECT_EQ(listed->value("ships", Json::array()).size(), row.packages) << "tab " << tab;
                }
                auto counters = call("/profile/userProfileB.jsp");
                auto total = std::to_string(page["orderlist"].size());
                if (tab == 2) {
                    EXPECT_EQ(counters.value("waitPayOrderNum", ""), total);
                }
                if (tab == 3) {
                    EXPECT_EQ(counters.value("readyConfirmOrderNum", ""), total);
                }
            }
            // The older list shows it whole in the same tabs.
            for (long long tab : { 3, 5 }) {
                auto page
                    = call("/profile/order/userOrderListView.jsp", { { "orderStatus", tab }, { "pageSize", 100 } });
                size_t packages = 0;
                for (const auto& order : page.value("orderlist", Json::array()))
                    if (order.value("orderId", "") == orderId)
                        packages = order.value("ships", Json::array()).size();
                EXPECT_EQ(packages, row.tabs.contains(tab) ? row.packages : 0) << "older tab " << tab;
            }
        }
    }
}

// The time left to pay reads in hours and minutes, never as thousands of minutes (a presale balance has days to go).
TEST(DemoOrderListPayWindow, TheTimeLeftReadsInHoursAndMinutes)
{
    struct Row {
        long long seconds;
        const char* text;
    } rows[] = { { 0, "0分钟" }, { 1, "1分钟" }, { 3000, "50分钟" }, { 3540, "59分钟" }, { 3541, "1小时" },
        { 3600, "1小时" }, { 3601, "1小时1分钟" }, { 4318 * 60, "71小时58分钟" }, { 72 * 3600, "72小时" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(DemoOrderList::payWindowText(row.seconds), row.text);
    }
}
