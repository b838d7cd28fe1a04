// The message centre answers from what each reader has read: a promotion is read on the device that opened its push,
// a shipping event once the member's list held it, and both stay so over a restart; the orders a scanned pay code
// makes are goods of the catalogue at its prices, numbered by the store, each member's own.

#include "demo/store/DemoClock.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"

#include <functional>
#include <map>
#include <set>

namespace {

class DemoMessageCentreTest : public DemoShopMemberFixture {
protected:
    DemoMessageCentreTest()
        : DemoShopMemberFixture("message-centre.sqlite3")
    {
    }
    void SetUp() override
    {
        Clock::useManual();
        DemoShopMemberFixture::SetUp();
    }

    // The promotion messages listed for the device of that push token, by id: whether each is unread.
    static std::map<std::string, bool> promotions(const std::string& token)
    {
        std::map<std::string, bool> unread;
        for (int page = 1; page <= 2; ++page) {
            HTTPTransfer transfer { .URL = "https://push.tulo.example/Messagepush/messagelist.ashx?"
                    + FormEncoding::urlEncoded(
                        { { "body", Json { { "token", token }, { "pageindex", page }, { "type", 1 } }.dump() } }),
                .method = "GET" };
            auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
            for (const auto& item : reply.value(Json::json_pointer("/reply/data"), Json::array())) {
                // Opening the message reports the id its payload carries.
                auto content = Json::parse(item.value("content", ""), nullptr, false);
                EXPECT_EQ(content.value("mId", ""), item.value("id", ""));
                unread[item.value("id", "")] = item.value("status", -1) == 0;
            }
        }
        return unread;
    }
    static void opened(const std::string& token, const std::string& messageId)
    {
        postForm("https://push.tulo.example/MessagePush/UpdateMessageHistory.ashx",
            { { "deviceSoleId", token }, { "isArrivedOrWatch", "3" }, { "messageId", messageId } }, "");
    }
    long long accountUnread() { return std::stoll(call("/profile/userProfileB.jsp").value("waitReadMessageNum", "-1")); }
};

}

TEST_F(DemoMessageCentreTest, APromotionIsReadOnlyOnTheDeviceThatOpenedIt)
{
    struct Case {
        const char* token;
        const char* messageId;
        std::set<std::string> readOnT1;
        std::set<std::string> readOnT2;
    };
    const Case cases[] = {
        { "", "", {}, {} },
        { "T1", "M1", { "M1" }, {} },
        { "T1", "M5", { "M1", "M5" }, {} },
        { "T2", "M5", { "M1", "M5" }, { "M5" } },
        // An id the store never sent, and one already read, change nothing.
        { "T2", "M99", { "M1", "M5" }, { "M5" } },
        { "T1", "M1", { "M1", "M5" }, { "M5" } },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.token) + " opens " + row.messageId);
        if (*row.token)
            opened(row.token, row.messageId);
        for (auto [token, read] : { std::pair { "T1", row.readOnT1 }, std::pair { "T2", row.readOnT2 } }) {
            auto listed = promotions(token);
            ASSERT_EQ(listed.size(), 6u);
            for (const auto& [id, isUnread] : listed)
                EXPECT_EQ(isUnread, !read.contains(id)) << token << " " << id;
        }
    }
    start();
    EXPECT_FALSE(promotions("T1")["M5"]) << "after a restart";
    EXPECT_TRUE(promotions("T1")["M2"]) << "after a restart";
}

// Reading the shipping list reads the events it held: a later event is the only one unread, for that member alone.
TEST_F(DemoMessageCentreTest, AShippingEventIsUnreadUntilTheListHoldingItIsRead)
{
    logIn("tulo_demo");
    auto events = [&] { return call("/profile/shippinglist.jsp").value("newShippingList", Json::array()); };
    auto readState = [&] { return call("/profile/userMsgCenter.jsp").value("shippingMesReadState", ""); };
    ASSERT_EQ(accountUnread(), 2);
    auto before = events();
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(accountUnread(), 0);
    EXPECT_EQ(readState(), "1");
    // Another member has not read its list.
    logIn("buyer01");
    auto buyerUnread = accountUnread();
    start();
    logIn("tulo_demo");
    EXPECT_EQ(accountUnread(), 0) << "after a restart";
    EXPECT_EQ(readState(), "1") << "after a restart";
    logIn("buyer01");
    EXPECT_EQ(accountUnread(), buyerUnread) << "another member's reading reads nothing of its own";
}

// A pay code scanned at a store's till names orders of the catalogue's goods: the list and the detail show those
// goods, each order costs what its goods do, the payment what its orders do, and each member that scans the code has
// orders of its own, named the same on a second scan and after a restart.
TEST_F(DemoMessageCentreTest, AScannedPayCodesOrdersAreTheCataloguesGoodsNumberedByTheStore)
{
    auto listed = [&](const std::string& orderId) {
        auto list = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 100 }, { "currentPage", 1 } });
        for (const auto& order : list.value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                return order;
        return Json();
    };
    // What the goods lines anywhere in the reply come to at their prices.
    auto goodsTotal = [](const Json& reply) {
        auto total = Decimal::zero();
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_object() && node.contains("skuid") && node.contains("salePrice"))
                total = total.add(Decimal::fromString(node.value("salePrice", ""))
                    * Decimal::fromInteger(node.value("quantity", 1LL)));
            if (node.is_structured())
                for (const auto& child : node)
                    walk(child);
        };
        walk(reply);
        return total;
    };
    struct Case {
        const char* member;
        const char* pentityId;
        size_t orders;
    };
    const Case cases[] = { { "tulo_demo", "PE2001", 2 }, { "buyer01", "PE2001", 2 }, { "tulo_demo", "PE4001", 4 } };
    std::set<std::string> numbers;
    std::map<std::string, Json> scannedBy;
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.member) + " " + row.pentityId);
        logIn(row.member);
        auto scanned = call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", row.pentityId } });
        ASSERT_TRUE(succeeded(scanned)) << scanned.dump();
        ASSERT_EQ(scanned["orderList"].size(), row.orders);
        auto sum = Decimal::zero();
        for (const auto& each : scanned["orderList"]) {
            auto orderId = each.get<std::string>();
            EXPECT_TRUE(numbers.insert(orderId).second) << orderId << " is another order's number";
            auto order = listed(orderId);
            ASSERT_TRUE(order.is_object()) << orderId;
            auto amount = Decimal::fromString(order.value("orderTotalAmount", ""));
            EXPECT_FALSE(goodsTotal(order).isZero()) << order.dump();
            EXPECT_EQ(goodsTotal(order).compare(amount), 0) << order.dump();
            auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
            EXPECT_EQ(detail.value(Json::json_pointer("/headInfo/orderHeadInfo/total"), ""),
                order.value("orderTotalAmount", ""))
                << detail.dump();
            for (const auto& goods : order.value("orderProducts", Json::array()))
                EXPECT_NE(detail.dump().find(goods.value("prodName", "?")), std::string::npos) << detail.dump();
            sum = sum.add(amount);
        }
        EXPECT_EQ(sum.compare(Decimal::fromString(scanned.value("orderAmount", ""))), 0);
        EXPECT_EQ(call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", row.pentityId } }), scanned);
        scannedBy[std::string(row.member) + row.pentityId] = scanned;
    }
    start();
    for (const auto& row : cases) {
        logIn(row.member);
        EXPECT_EQ(call("/pay/barcodepay/barcodePay.jsp", { { "pentityId", row.pentityId } }),
            scannedBy[std::string(row.member) + row.pentityId])
            << "after a restart";
    }
}

// A shipping event that came after the member read its list is the only one unread: the events read stay read, also
// as an earlier run's file kept them (the newest one read, as a text).
TEST_F(DemoMessageCentreTest, AnEventThatCameAfterTheReadIsTheOnlyOneUnread)
{
    logIn("tulo_demo");
    auto events = call("/profile/shippinglist.jsp").value("newShippingList", Json::array());
    ASSERT_EQ(events.size(), 2u);
    auto mark = [&](size_t index) {
        const auto& event = events[index];
        return event.value("orderId", "") + " " + event.value("shippingGroupId", "") + " " + event.value("time", "");
    };
    struct Case {
        const char* what;
        Json read;
        long long unread;
    };
    const Case cases[] = {
        { "both read", Json::array({ mark(0), mark(1) }), 0 },
        { "the second came later", Json::array({ mark(0) }), 1 },
        { "an earlier run's newest read", Json(mark(0)), 1 },
        { "a step of the first came later", Json::array({ mark(1) }), 1 },
        { "nothing read", Json(), 2 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        store->changeState([&](DemoState& state) {
            auto& read = state.section("messageCentre")["shippingRead"];
            if (row.read.is_null())
                read.erase("tulo_demo");
            else
                read["tulo_demo"] = row.read;
        });
        EXPECT_EQ(accountUnread(), row.unread);
        EXPECT_EQ(call("/profile/userMsgCenter.jsp").value("shippingMesReadState", ""), row.unread == 0 ? "1" : "0");
    }
}

// Each promotion message opens the notice its push names, and that notice tells the promotion the message promised.
TEST_F(DemoMessageCentreTest, APromotionsNoticeTellsThatPromotion)
{
    size_t checked = 0;
    for (int page = 1; page <= 2; ++page) {
        HTTPTransfer transfer { .URL = "https://push.tulo.example/Messagepush/messagelist.ashx?"
                + FormEncoding::urlEncoded(
                    { { "body", Json { { "token", "T1" }, { "pageindex", page }, { "type", 1 } }.dump() } }),
            .method = "GET" };
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        for (const auto& item : reply.value(Json::json_pointer("/reply/data"), Json::array())) {
            SCOPED_TRACE(item.value("id", ""));
            auto content = Json::parse(item.value("content", ""), nullptr, false);
            auto notice = call("/supplement/noticeDetail.jsp",
                { { "newsId", content.value(Json::json_pointer("/sP/id"), "") } });
            ASSERT_TRUE(succeeded(notice)) << notice.dump();
            EXPECT_NE(notice.value("annContent", "").find(item.value("body", "?")), std::string::npos)
                << notice.dump();
            EXPECT_EQ(notice.value("annSummary", ""), item.value("title", "?"));
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6u);
}
