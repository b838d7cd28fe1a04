#include "demo/store/routes/DemoCatalogue.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

class FavouriteRoutesTest : public DemoStoreRunTest {
protected:
    static Json goodsPage(const Json& filters)
    {
        Json params = { { "currentPage", "1" }, { "pageSize", "10" } };
        for (auto& [key, value] : filters.items())
            params[key] = value;
        return call("/profile/userCollectionList.jsp", params);
    }

    static std::vector<std::string> skus(const Json& reply)
    {
        std::vector<std::string> found;
        for (auto& goods : reply.value("goodsList", Json::array()))
            found.push_back(goods.value("skuID", ""));
        return found;
    }
};

}

TEST_F(FavouriteRoutesTest, GoodsAreFilteredPagedAndCounted)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    struct Case {
        const char* name;
        Json filters;
        long long total;
    };
    const Case cases[] = {
        { "all", Json::object(), 13 },
        { "second page", { { "currentPage", "2" } }, 13 },
        { "one category", { { "thirdCatId", "C01" } }, 2 },
        { "in stock", { { "spotGoods", "Y" } }, 11 },
        { "own goods", { { "isSelfSupport", "Y" } }, 12 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto reply = goodsPage(row.filters);
        EXPECT_EQ(reply.value("isSuccess", ""), "Y");
        EXPECT_EQ(reply.value("totalCount", 0LL), row.total);
        auto page = row.filters.value("currentPage", "1") == "2" ? row.total - 10 : std::min(row.total, 10LL);
        EXPECT_EQ(static_cast<long long>(skus(reply).size()), page);
        auto categories = reply.value("thirdCatList", Json::array());
        ASSERT_FALSE(categories.empty());
        EXPECT_EQ(categories[0],
            (Json { { "id", "sum" }, { "name", "总数" }, { "total", "13" },
                { "isSelected", row.filters.contains("thirdCatId") ? "N" : "Y" } }));
    }
    auto first = goodsPage(Json::object())["goodsList"][0];
    EXPECT_EQ(first.value("reducePrice", ""), "12.5");
    EXPECT_EQ(first.value("isBbc", ""), "N");
}

TEST_F(FavouriteRoutesTest, RemovalsAndAddsChangeTheRunsFavourites)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    Json removal = { { "delCollectionList",
        Json::array({ { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "id", "FAV1" } },
            { { "goodsNo", "P1012" }, { "skuID", "1012001" } } }) } };
    auto removed = call("/profile/deleteUserCollection.jsp", removal);
    EXPECT_EQ(removed.value("result", ""), "Y");
    EXPECT_EQ(goodsPage(Json::object()).value("totalCount", 0LL), 11);
    EXPECT_EQ(call("/profile/deleteUserCollection.jsp", removal).value("failCode", ""), "E004");

    EXPECT_EQ(call("/profile/addUserCollection.jsp", { { "goodsNo", "P1001" }, { "skuID", "1001005" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(skus(goodsPage(Json::object())).front(), "1001005") << "the newest favourite first";
}

// The favourite shops are shops of the store: each row names the shop as its home does and shows the goods whose
// goods pages name it, so that each opens at the price shown; a member's shops kept before, under ids of their own,
// read as the store's shops of their places.
TEST_F(FavouriteRoutesTest, ShopsAreTheStoresShopsWithTheirOwnGoodsPagedAndRemovedByTheirIds)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto page = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } });
    ASSERT_EQ(page.value("shopsList", Json::array()).size(), 5u);
    EXPECT_EQ(page.value("totalCount", ""), "6");
    for (const auto& shop : page["shopsList"]) {
        auto id = shop.value("merchantId", "");
        SCOPED_TRACE(id);
        EXPECT_EQ(shop.value("merchantName", ""), DemoCatalogue::shopName(id));
        EXPECT_FALSE(shop.value("merchantName", "").empty());
        auto own = DemoCatalogue::shopGoods(id);
        auto goods = shop.value("shopGoodsList", Json::array());
        EXPECT_EQ(goods.size(), std::min<size_t>(own.size(), 5));
        for (const auto& item : goods) {
            EXPECT_EQ(DemoCatalogue::goodsPageShopId(item.value("productId", "")), id) << item.dump();
            const auto* sku = DemoCatalogue::cartGoodsOfSku(item.value("skuId", ""));
            ASSERT_NE(sku, nullptr) << item.dump();
            EXPECT_EQ(item.value("price", ""), sku->value("price", ""));
        }
    }
    EXPECT_FALSE(page["shopsList"][0]["shopGoodsList"].empty()) << "the goods page's marketplace shop has goods";

    EXPECT_EQ(call("/profile/mall/shopCollection.jsp", { { "merchantIds", "80001,80003" }, { "isDelFlag", "Y" } })
                  .value("isSuccess", ""),
        "Y");
    auto after = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } });
    EXPECT_EQ(after.value("totalCount", ""), "4");
    EXPECT_EQ(after["shopsList"][0].value("merchantId", ""), "80002");

    // As an earlier run kept them.
    store->changeState([](DemoState& state) {
        state.section("favourites")["shops"]["tulo_demo"]
            = Json::array({ { { "merchantId", "M101" }, { "merchantName", "途洛数码旗舰店" },
                { "shopGoodsList", Json::array({ { { "productId", "S2001" } } }) } } });
    });
    auto older = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } });
    ASSERT_EQ(older.value("shopsList", Json::array()).size(), 1u);
    EXPECT_EQ(older["shopsList"][0].value("merchantId", ""), "80001");
    EXPECT_EQ(older["shopsList"][0].value("merchantName", ""), DemoCatalogue::shopName("80001"));
}
