// The store points (门店积分) a member holds are one figure: the account tab's, the exchange page's and the sum of the
// points detail, whose rows are the member's own movements and the store's history of the member, also after a
// restart; the exchange page offers only what the member's points buy.

#include "demo/store/DemoStore.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class DemoStorePointsTest : public DemoShopMemberFixture {
protected:
    DemoStorePointsTest()
        : DemoShopMemberFixture("demo-store-points.sqlite3")
    {
    }
    long long onTab() { return std::atoll(call("/profile/userProfileA.jsp").value("storePoints", "x").c_str()); }
    Json exchangePage() { return call("/profile/point/pointConvertCouponList.jsp"); }
    // Every row of the points detail, page by page as the screen pulls them.
    Json detail()
    {
        Json rows = Json::array();
        for (long long page = 1;; ++page) {
            auto shown = call("/profile/point/pointDetail.jsp",
                { { "pageSize", 20 }, { "currentPage", page }, { "pointType", 1 }, { "isConvert", 1 } })
                             .value("pointDetail", Json::array());
            for (const auto& row : shown)
                rows.push_back(row);
            if (shown.size() < 20)
                return rows;
        }
    }
    static long long sumOf(const Json& rows)
    {
        long long sum = 0;
        for (const auto& row : rows)
            sum += std::atoll(row.value("point", "0").c_str());
        return sum;
    }
    static std::string head(const Json& rows)
    {
        return rows.empty() ? std::string() : rows[0].value("pointSource", "") + rows[0].value("point", "");
    }
    // An order of the television from a fill order that converted `points` store points: its number.
    std::string orderConverting(const std::string& user, long long points)
    {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"][user]
                = { { "lines", Json::array({ { { "skuID", "1000001" }, { "count", 1 }, { "selected", true } } }) },
                      { "ownOnly", true } };
            state.section("checkout").erase(user);
        });
        EXPECT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
        EXPECT_TRUE(succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "amount", std::to_string(points) } })));
        auto submitted = call("/order/checkout/submitOrder.jsp",
            { { "payPassword", TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("") } });
        EXPECT_TRUE(succeeded(submitted)) << submitted.dump();
        return submitted.value("orderId", "");
    }
};

}

// Each road that moves the store points, for the demo member, one that starts empty and a record an earlier run kept
// without the store's history: the tab, the exchange page and the detail's sum tell one figure, and the detail's top
// row names the movement, before and after a restart.
TEST_F(DemoStorePointsTest, EveryRoadMovesTheFigureTheDetailAddsUpTo)
{
    struct Row {
        const char* member;
        const char* road;
        std::function<void()> move;
        long long held;
        const char* top; // The detail's first row, source and points.
    };
    const Row rows[] = {
        { "tulo_demo", "nothing yet", [] {}, 300, "门店购物赠送积分+85" },
        { "tulo_fresh", "nothing yet", [] {}, 0, "" },
        { "tulo_demo", "an exchange",
            [&] {
                EXPECT_TRUE(succeeded(call("/profile/point/pointConvert.jsp", { { "amount", "100" } })));
            },
            200, "积分兑换红券-100" },
        { "tulo_demo", "a fill order's conversion", [&] { orderConverting("tulo_demo", 50); }, 150, "订单使用积分-50" },
        { "tulo_demo", "its order cancelled",
            [&] {
                auto orderId = orderConverting("tulo_demo", 50);
                EXPECT_TRUE(succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } })));
            },
            150, "订单取消退回积分+50" },
        { "tulo_demo", "a record kept before the history was",
            [&] {
                store->changeState([](DemoState& state) {
                    auto& record = state.section("funds")["members"]["tulo_demo"];
                    record.erase("pointHistorySeeded");
                    record["pointRecords"] = Json::array(
                        { { { "pointSource", "积分兑换红券" }, { "pointDate", "2026-12-30" }, { "point", "-100" } } });
                    record["storePoints"] = "200";
                });
            },
            200, "积分兑换红券-100" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.member) + ": " + row.road);
        logIn(row.member);
        row.move();
        for (bool restarted : { false, true }) {
            SCOPED_TRACE(restarted ? "after a restart" : "in the run");
            if (restarted)
                start();
            auto rows = detail();
            EXPECT_EQ(onTab(), row.held);
            EXPECT_EQ(exchangePage().value("storePoints", ""), std::to_string(row.held));
            EXPECT_EQ(sumOf(rows), row.held) << rows.dump();
            EXPECT_EQ(head(rows), row.top);
        }
    }
}

// A coupon the exchange page offers is one the member's points buy, and one it offers disabled is refused.
TEST_F(DemoStorePointsTest, TheExchangePageOffersWhatThePointsBuy)
{
    for (const char* member : { "tulo_demo", "tulo_fresh" }) {
        SCOPED_TRACE(member);
        logIn(member);
        for (size_t index = 0;; ++index) {
            auto tiles = exchangePage().value("storeTicketList", Json::array());
            if (index >= tiles.size())
                break;
            const auto& tile = tiles[index];
            SCOPED_TRACE(tile.dump());
            auto exchanged = call("/profile/point/pointConvert.jsp", { { "amount", tile.value("ticketAmount", "") } });
            EXPECT_EQ(succeeded(exchanged), tile.value("isAllowedSelect", "") == "Y");
        }
        // The demo member's 300 bought the 100 and the 200; the empty member bought nothing.
        EXPECT_EQ(onTab(), 0);
    }
}
