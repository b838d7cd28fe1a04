#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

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
        { "one category", { { "thirdCatId", "c101" } }, 4 },
        { "in stock", { { "spotGoods", "Y" } }, 11 },
        { "own goods", { { "isSelfSupport", "Y" } }, 11 },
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

TEST_F(FavouriteRoutesTest, ShopsArePagedAndRemovedByTheirIds)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto page = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "1" } });
    ASSERT_EQ(page.value("shopsList", Json::array()).size(), 1u);
    EXPECT_EQ(page.value("totalCount", ""), "2");
    EXPECT_EQ(page["shopsList"][0].value("merchantId", ""), "80001");
    EXPECT_EQ(page["shopsList"][0]["shopGoodsList"].size(), 5u);
    auto second = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "2" }, { "pageSize", "1" } });
    EXPECT_EQ(second.value(Json::json_pointer("/shopsList/0/merchantId"), ""), "90001");

    EXPECT_EQ(call("/profile/mall/shopCollection.jsp", { { "merchantIds", "80001,M103" }, { "isDelFlag", "Y" } })
                  .value("isSuccess", ""),
        "Y");
    auto after = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } });
    EXPECT_EQ(after.value("totalCount", ""), "1");
    EXPECT_EQ(after.value(Json::json_pointer("/shopsList/0/merchantId"), ""), "90001");
}
