// A rush sale opens and closes on the store's clock: its list, its goods page and its single cart name one state at
// every moment, across a restart, and a goods whose sale is over is no longer sold.

#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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
        for (const auto& goods : call("/activities/rushbuyActivityGoods.jsp", { { "currentPage", 1 } })
                                     .value("rushBuyGoodsList", Json::array()))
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
};

TEST_F(DemoRushBuyClockTest, AnActivityRushSaleOpensAndClosesOnTheStoresClockEverywhere)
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
        { 70, "AR-1", 1 },
        { 70, "AR-10", 3 },
        { 3610, "AR-2", 3 },
        { 3610, "AR-1", 1 },
        { 3700, "AR-1", 3 },
        { 3700, "AR-3", 2 },
    };
    const char* refusals[] = { "该商品尚未开始，敬请期待", "", "该商品已抢光", "您参与的抢购活动已结束，请重新选择" };
    double now = 0;
    for (const auto& row : rows) {
        if (row.at > now) {
            Clock::advance(row.at - now);
            now = row.at;
            // The sale's times are the store's, kept over a restart.
            start();
        }
        SCOPED_TRACE(std::to_string(row.at) + " " + row.item);
        auto goods = listed(row.item);
        EXPECT_EQ(goods.value("rushBuyState", -1LL), row.state);
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", row.item } })
                        .value(Json::json_pointer("/skuList/0"), Json::object());
        EXPECT_EQ(page.value("saleState", -1LL), row.state);
        // The list and the page count down to one moment: the start while it comes, the end while it runs.
        if (row.state == 0)
            EXPECT_EQ(page.value("toBeginTime", -1LL), goods.value("delayTime", -2LL));
        if (row.state == 1)
            EXPECT_EQ(page.value("ramainTime", -1LL), goods.value("delayTime", -2LL));
        EXPECT_EQ(addRefusal(page, row.item), refusals[row.state]);
    }
}

}
