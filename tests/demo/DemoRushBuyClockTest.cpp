// A rush sale opens and closes on the store's clock: its list, its goods page and its single cart name one state at
// every moment, across a restart, and a goods whose sale is over is no longer sold.

#include "tests/demo/DemoShopFixture.h"

#include "demo/store/DemoClock.h"
#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

class DemoRushBuyClockTest : public DemoShopMemberFixture {
protected:
    DemoRushBuyClockTest()
        : DemoShopMemberFixture("demo-rush-clock.sqlite3")
    {
    }

    // The state and countdown the activity list gives the item.
    Json listed(const std::string& item)
    {
        for (const auto& goods : call("/activities/rushbuyActivityGoods.jsp",
                 { { "currentPage",
                     1 } }).value("rushBuyGoodsList", Json::array()))
            if (goods.value("rushBuyItemId", "") == item)
                return goods;
        return Json::object();
    }
    // The store's words on putting the item in the single cart: "" where it is taken.
    std::string addRefusal(const Json& page, const std::string& item)
    {
        auto added = call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", 3 }, { "skuID", page.value("skuID", "") }, { "goodsNo", page.value("goodsNo", "") },
                { "salePromoItem", item }, { "buyCount", 1 } });
        return succeeded(added) ? std::string() : added.value("failReason", added.dump());
    }
    // Moves the clock on to `at` seconds after the first ask when a row is later than `now`, and restarts the store
    // there: the sale's times are the store's, kept over a restart.
    void stepTo(double at, double& now)
    {
        if (at <= now)
            return;
        Clock::advance(at - now);
        now = at;
        start();
    }
};

TEST_F(DemoRushBuyClockTest, ARushSaleOpensAndClosesOnTheStoresClockEverywhere)
{
    logIn();
    listed("AR-1");
    struct Row {
        double at; // Seconds after the list's first ask.
        const char* item;
        long long state; // 0 coming, 1 on sale, 2 sold out, 3 ended.
    };
    const Row rows[] = {
        { 0, "AR-1", 0 },
        { 0, "AR-2", 1 },
        { 0, "AR-3", 2 },
        { 0, "AR-4", 3 },
        { 0, "AR-10", 1 },
        { 0, "QG2", 0 },
        { 0, "QG3", 2 },
        { 0, "QG6", 1 },
        { 70, "AR-1", 1 },
        { 70, "AR-10", 3 },
        { 3610, "AR-2", 3 },
        { 3610, "AR-1", 1 },
        { 3610, "QG2", 1 },
        { 3700, "AR-1", 3 },
        { 3700, "AR-3", 2 },
        { 3700, "QG1", 3 },
        { 3700, "QG2", 3 },
        { 3700, "QG3", 3 },
        { 3700, "QG6", 3 },
    };
    const char* refusals[] = { "该商品尚未开始，敬请期待", "", "该商品已抢光", "您参与的抢购活动已结束，请重新选择" };
    double now = 0;
    for (const auto& row : rows) {
        stepTo(row.at, now);
        SCOPED_TRACE(std::to_string(row.at) + " " + row.item);
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", row.item } })
                        .value(Json::json_pointer("/skuList/0"), Json::object());
        EXPECT_EQ(page.value("saleState", -1LL), row.state);
        if (std::string(row.item).starts_with("AR-")) {
            auto goods = listed(row.item);
            EXPECT_EQ(goods.value("rushBuyState", -1LL), row.state);
            // The list and the page count down to one moment: the start while it comes, the end while it runs.
            if (row.state == 0) {
                EXPECT_EQ(page.value("toBeginTime", -1LL), goods.value("delayTime", -2LL));
            }
            if (row.state == 1) {
                EXPECT_EQ(page.value("ramainTime", -1LL), goods.value("delayTime", -2LL));
            }
        }
        EXPECT_EQ(addRefusal(page, row.item), refusals[row.state]);
    }
}

// A brand sale of the rush-buy channel runs its window on the store's clock: its list moves it from coming to running
// to gone, its countdown falls, and its goods are sold only while it runs.
TEST_F(DemoRushBuyClockTest, ABrandSaleRunsItsWindowOnTheStoresClock)
{
    logIn();
    call("/promotion/promscms/promscms.jsp", { { "keyProms", "channelrushLbuyBN89" } });
    auto brands = [&](long long status) {
        std::map<std::string, long long> found;
        for (long long page = 1; page <= 3; ++page)
            for (const auto& brand :
                call("/promotion/brandlist/brandlist.jsp", { { "brandStatus", status }, { "pageNo", page } })
                    .value("brandList", Json::array()))
                found[brand.value("key", "")] = std::atoll(brand.value("remainingTime", "-1").c_str());
        return found;
    };
    struct Row {
        double at; // Seconds after the channel's first ask.
        const char* key;
        long long listedIn; // 1 running, 2 coming, 0 neither.
        long long remaining;
        const char* refusal; // Of its first goods in the single cart; "" where it is taken.
    };
    const Row rows[] = {
        { 0, "qgBrand1-0", 1, 95, "" },
        { 0, "qgBrand1-1", 1, 90061, "" },
        { 0, "qgBrand2-0", 2, 95, "该商品尚未开始，敬请期待" },
        { 100, "qgBrand1-0", 0, 0, "您参与的抢购活动已结束，请重新选择" },
        { 100, "qgBrand1-1", 1, 89961, "" },
        { 100, "qgBrand2-0", 1, 2 * 86400 - 5, "" },
        { 100, "qgBrand2-1", 2, 89961, "该商品尚未开始，敬请期待" },
    };
    double now = 0;
    for (const auto& row : rows) {
        stepTo(row.at, now);
        SCOPED_TRACE(std::to_string(row.at) + " " + row.key);
        auto running = brands(1);
        auto coming = brands(2);
        auto* listed = row.listedIn == 1 ? &running : row.listedIn == 2 ? &coming : nullptr;
        EXPECT_EQ(running.count(row.key) + coming.count(row.key), listed ? 1u : 0u);
        if (listed) {
            EXPECT_NEAR(static_cast<double>((*listed)[row.key]), static_cast<double>(row.remaining), 2);
        }
        std::string item = std::string("R-") + row.key + "-g1";
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", item } })
                        .value(Json::json_pointer("/skuList/0"), Json::object());
        EXPECT_EQ(addRefusal(page, item), row.refusal);
    }
}

// A reserved goods' rush sells each member who reserved it one piece, whichever road asks: what its cart holds and its
// orders hold count, a cancelled order gives its piece back, and a refused call leaves the cart as it was.
TEST_F(DemoRushBuyClockTest, AReservedGoodsRushSellsEachMemberItsOnePiece)
{
    logIn();
    Clock::advance(3601);
    std::string orderId;
    auto cartPieces = [&] {
        long long pieces = 0;
        store->changeState([&](DemoState& state) {
            auto cart = state.section("cart").value(Json::json_pointer("/users/tulo_demo/lines"), Json::array());
            for (const auto& line : cart)
                if (line.value("skuID", "") == "1000003")
                    pieces += line.value("count", 0LL);
        });
        return pieces;
    };
    auto cartOnly = [&](long long count) {
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines",
                Json::array({ { { "skuID", "1000003" }, { "count", count }, { "selected", true } } }) } };
            state.section("checkout").erase("tulo_demo");
        });
    };
    auto add = [&](long long number = 1) {
        auto added = call("/order/cart/cartAdd.jsp", { { "skuID", "1000003" }, { "number", number } });
        return added.value("isSubmit", "") == "Y" ? std::string() : added.value("failReason", added.dump());
    };
    auto gift = [&](long long count) {
        auto checked = call("/gift/checkout/sendGiftCheck.jsp",
            { { "skuID", "1000003" }, { "goodsNo", "A1000003" }, { "buyCount", count } });
        return succeeded(checked) ? std::string() : checked.value("failReason", checked.dump());
    };
    auto checkOut = [&] {
        auto moved = call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } });
        if (!succeeded(moved))
            return moved.value("failReason", moved.dump());
        auto submitted = call("/order/checkout/submitOrder.jsp");
        orderId = submitted.value("orderId", "");
        return orderId.empty() ? submitted.dump() : std::string();
    };
    struct Row {
        const char* name;
        std::function<std::string()> step; // The store's refusal, "" where it takes the call.
        const char* refusal;
        long long cartAfter; // The pieces of the goods in the cart afterwards.
    };
    const Row rows[] = {
        { "the seeded cart's piece is the member's one", [&] { return add(); }, "每人限购1件", 1 },
        { "an empty cart takes no two at once",
            [&] {
                store->changeState([&](DemoState& state) {
                    state.section("cart")["users"]["tulo_demo"] = { { "lines", Json::array() } };
                });
                return add(2);
            },
            "每人限购1件", 0 },
        { "nor is sent two as a gift", [&] { return gift(2); }, "每人限购1件", 0 },
        { "but takes the one", [&] { return add(); }, "", 1 },
        { "that piece is bought", checkOut, "", 0 },
        { "the ordered piece counts", [&] { return add(); }, "每人限购1件", 0 },
        { "cancelling gives it back",
            [&] {
                return succeeded(call("/order/orderprocessing/cancelOrder.jsp", { { "orderId", orderId } }))
                    ? add()
                    : std::string("not cancelled");
            },
            "", 1 },
        { "a cart of two is not checked out",
            [&] {
                cartOnly(2);
                return checkOut();
            },
            "每人限购1件", 2 },
        { "nor sent as a gift beside the cart's",
            [&] { return gift(1); },
            "每人限购1件", 2 },
        { "once the rush is over the goods sells as any other",
            [&] {
                Clock::advance(3600);
                return add();
            },
            "", 3 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.step(), row.refusal);
        EXPECT_EQ(cartPieces(), row.cartAfter);
    }
}

// The home page's limited-time buy follows the store's clock: the current group is the last whose hour has passed
// (yesterday's last before today's first), its goods sell until the next group's hour, the groups ahead are coming
// and count down to their own hour, and those before it today are over.
TEST_F(DemoRushBuyClockTest, TheHomesLimitedTimeGroupsFollowTheStoresClock)
{
    struct Row {
        int hour; // The next time of day the clock is moved to, a minute past the hour.
        const char* current;
        const char* states; // Each group's goods: 0 coming, 1 on sale (or 2 sold out), 3 over.
    };
    const Row rows[] = {
        { 3, "20:00", "0001" },
        { 9, "08:00", "1000" },
        { 13, "12:00", "3100" },
        { 21, "20:00", "3331" },
    };
    const int hours[] = { 8, 12, 16, 20 };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hour);
        auto now = Clock::now();
        auto target = DemoClock::dayStart() + row.hour * 3600 + 60;
        Clock::advance((target > now ? target : target + DemoClock::daySeconds) - now);
        auto at = static_cast<long long>(Clock::now());
        auto today = static_cast<long long>(DemoClock::dayStart());
        auto home = call("/promotion/homepagelimitbuy/homePageLimitbuy.jsp");
        auto groups = home.value("timeGroupList", Json::array());
        ASSERT_EQ(groups.size(), 4U) << home.dump();
        for (size_t index = 0; index < groups.size(); ++index) {
            const auto& group = groups[index];
            SCOPED_TRACE(group.value("timeGroupName", ""));
            bool isCurrent = group.value("timeGroupName", "") == row.current;
            EXPECT_EQ(group.value("isCurrTimeGroup", ""), isCurrent ? "Y" : "N");
            auto goods = call("/promotion/homepagelimitbuy/homePageLimitbuy.jsp",
                { { "timeGroupID", group.value("timeGroupID", "") } })
                             .value(Json::json_pointer("/timeGroupList/" + std::to_string(index) + "/rushBuyGoodsList"),
                                 Json::array());
            ASSERT_EQ(goods.size(), 3U);
            long long expected = row.states[index] - '0';
            long long start = today + hours[index] * 3600LL;
            long long end = index + 1 < 4 ? today + hours[index + 1] * 3600LL : today + 86400 + 8 * 3600;
            if (index == 3 && row.hour < 8) {
                start -= 86400;
                end -= 86400;
            }
            for (const auto& each : goods) {
                auto state = each.value("rushBuyState", -1LL);
                EXPECT_EQ(state == 2 ? 1 : state, expected) << each.dump();
                // Its countdown is to its group's hour while it comes, to the next group's while it sells.
                if (expected == 0) {
                    EXPECT_EQ(each.value("delayTime", -1LL), start - at);
                }
                if (state == 1) {
                    EXPECT_EQ(each.value("delayTime", -1LL), end - at);
                }
                // Its own page says the same (a goods the list gives no item id opens none).
                if (!each.contains("rushBuyItemId"))
                    continue;
                auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", each["rushBuyItemId"] } })
                                .value(Json::json_pointer("/skuList/0"), Json::object());
                EXPECT_EQ(page.value("saleState", -1LL), state);
            }
        }
    }
}

}
