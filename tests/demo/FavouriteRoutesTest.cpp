/*
 * Calls the demo store's routes for favourite goods and favourite shops and checks their JSON
 * replies, some against literal numbers and some against what the goods pages or DemoCatalogue
 * give for the same goods. Every test logs a member in first, and the requests after it name no
 * member, so they act for whoever logged in last. The literal totals (13 goods and 2 shops for
 * tulo_demo) hold only from the seeded state; a test that adds or removes a favourite changes what
 * its later calls read.
 */
#include "demo/store/routes/DemoCatalogue.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

class FavouriteRoutesTest : public DemoStoreRunTest {
protected:
    // Asks for page 1 with 10 rows unless the filters say otherwise: a key in them replaces the
    // default of that name, so { "pageSize", "20" } keeps page 1 but widens it.
    static Json goodsPage(const Json& filters)
    {
        Json params = { { "currentPage", "1" }, { "pageSize", "10" } };
        for (auto& [key, value] : filters.items())
            params[key] = value;
        return call("/profile/userCollectionList.jsp", params);
    }

    // Keeps the reply's order, which the check for the newest favourite needs. A row without a
    // skuID still adds an empty string, so the size is the number of rows; a reply without a list
    // gives an empty vector.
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
        // The rows on the page, not the total: 13 goods give 10 on page 1 and 13 - 10 = 3 on page
        // 2, while the four of one category all fit on the first page.
        auto page = row.filters.value("currentPage", "1") == "2" ? row.total - 10 : std::min(row.total, 10LL);
        EXPECT_EQ(static_cast<long long>(skus(reply).size()), page);
        auto categories = reply.value("thirdCatList", Json::array());
        ASSERT_FALSE(categories.empty());
        // The first entry sums up all favourites whatever the filter: with c101 the totalCount is
        // 4, yet this entry still says 13 and is merely no longer selected.
        EXPECT_EQ(categories[0],
            (Json { { "id", "sum" }, { "name", "总数" }, { "total", "13" },
                { "isSelected", row.filters.contains("thirdCatId") ? "N" : "Y" } }));
    }
    auto first = goodsPage(Json::object())["goodsList"][0];
    EXPECT_EQ(first.value("isBbc", ""), "N");
}

// A favourite shows what its goods page carries: the page's price and promotions (the list's mark of each kind it has
// one for), no mobile-exclusive price the page does not show, and a drop only against the price it was kept at.
TEST_F(FavouriteRoutesTest, AFavouriteShowsOnlyWhatItsGoodsPageCarries)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // One goods more than the seeded 13, hence the 14 rows below, which a page size of 20 returns
    // in one reply.
    ASSERT_EQ(call("/profile/addUserCollection.jsp", { { "goodsNo", "P1014" }, { "skuID", "1014001" } })
                  .value("isSuccess", ""),
        "Y");
    // The goods page names a promotion by its label, the favourites list by a code. A label that
    // is not a key here adds nothing to the expected set.
    const std::map<std::string, std::string> marks { { "满减", "20" }, { "满返", "21" }, { "满赠", "5" },
        { "满折", "2" } };
    // The television was kept when it cost 12.50 more; every other goods at the price it has now.
    const std::map<std::string, std::string> drops { { "1011001", "12.50" } };
    auto rows = goodsPage({ { "pageSize", "20" } }).value("goodsList", Json::array());
    ASSERT_EQ(rows.size(), 14u);
    size_t marked = 0;
    for (const auto& row : rows) {
        auto skuID = row.value("skuID", "");
        SCOPED_TRACE(skuID);
        auto inventory = call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", row.value("goodsNo", "") }, { "skuID", skuID } } }) } });
        // Sets, since the list shows one mark for each kind: two promotions of one label count
        // once, and their order does not matter.
        std::set<std::string> expected;
        for (const auto& promotion : inventory.value(Json::json_pointer("/data/promList"), Json::array()))
            if (auto mark = marks.find(promotion.value("promLabel", "")); mark != marks.end())
                expected.insert(mark->second);
        std::set<std::string> shown;
        for (const auto& promotion : row.value("promList", Json::array()))
            shown.insert(promotion.value("promType", ""));
        EXPECT_EQ(shown, expected);
        // Without this count the test would also pass if both sides were empty for every goods.
        marked += shown.empty() ? 0 : 1;
        EXPECT_EQ(row.value("isSkuPalmVipPrice", ""), "N");
        auto drop = drops.find(skuID);
        EXPECT_EQ(row.value("reducePrice", ""), drop == drops.end() ? "" : drop->second);
    }
    EXPECT_GT(marked, 1u) << "the store's own goods carry its reduction";
}

TEST_F(FavouriteRoutesTest, RemovalsAndAddsChangeTheRunsFavourites)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // The second entry has no id, and both are still removed: 13 - 2 leaves 11.
    Json removal = { { "delCollectionList",
        Json::array({ { { "goodsNo", "P1011" }, { "skuID", "1011001" }, { "id", "FAV1" } },
            { { "goodsNo", "P1012" }, { "skuID", "1012001" } } }) } };
    auto removed = call("/profile/deleteUserCollection.jsp", removal);
    EXPECT_EQ(removed.value("result", ""), "Y");
    EXPECT_EQ(goodsPage(Json::object()).value("totalCount", 0LL), 11);
    // The same request again finds neither goods among the favourites and is refused.
    EXPECT_EQ(call("/profile/deleteUserCollection.jsp", removal).value("failCode", ""), "E004");

    EXPECT_EQ(call("/profile/addUserCollection.jsp", { { "goodsNo", "P1001" }, { "skuID", "1001005" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(skus(goodsPage(Json::object())).front(), "1001005") << "the newest favourite first";
}

TEST_F(FavouriteRoutesTest, ShopsArePagedAndRemovedByTheirIds)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // One shop to a page, so the two favourite shops need two pages.
    auto page = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "1" } });
    ASSERT_EQ(page.value("shopsList", Json::array()).size(), 1u);
    // A string here, while the goods list's totalCount is a number; value() throws when the stored
    // type does not convert to that of its default.
    EXPECT_EQ(page.value("totalCount", ""), "2");
    EXPECT_EQ(page["shopsList"][0].value("merchantId", ""), "80001");
    EXPECT_EQ(page["shopsList"][0]["shopGoodsList"].size(), 5u);
    auto second = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "2" }, { "pageSize", "1" } });
    EXPECT_EQ(second.value(Json::json_pointer("/shopsList/0/merchantId"), ""), "90001");

    // The ids go in one comma-separated string. M103 is the merchantId of neither listed shop, and
    // the request still succeeds with one shop gone.
    EXPECT_EQ(call("/profile/mall/shopCollection.jsp", { { "merchantIds", "80001,M103" }, { "isDelFlag", "Y" } })
                  .value("isSuccess", ""),
        "Y");
    auto after = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } });
    EXPECT_EQ(after.value("totalCount", ""), "1");
    EXPECT_EQ(after.value(Json::json_pointer("/shopsList/0/merchantId"), ""), "90001");
}

// A shop's count of followers is the ones it had before the demo's members and the members keeping it: one member's
// keeping moves it.
TEST_F(FavouriteRoutesTest, EachShopCountsTheMembersThatKeepIt)
{
    // Leaves the member logged in, so the calls after it act for that member. It uses EXPECT_TRUE
    // because an ASSERT cannot stand in a lambda that returns a value.
    auto keepers = [](const char* member) {
        EXPECT_TRUE(logIn(member));
        std::map<std::string, std::string> counts;
        for (auto& shop : call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } })
                 .value("shopsList", Json::array()))
            counts[shop.value("merchantId", "")] = shop.value("collectionAmount", "");
        return counts;
    };
    // Read before buyer01 comes in; the order matters, as buyer01 keeps both shops and raises each
    // count by one.
    EXPECT_EQ(keepers("tulo_demo"), (std::map<std::string, std::string> { { "80001", "1287" }, { "90001", "1" } }));
    EXPECT_EQ(keepers("buyer01"), (std::map<std::string, std::string> { { "80001", "1288" }, { "90001", "2" } }));
    // Sent as buyer01, the last to log in: 80001 falls from 1288 to 1287, and 90001 stays at 2.
    ASSERT_EQ(call("/profile/mall/shopCollection.jsp", { { "merchantIds", "80001" }, { "isDelFlag", "Y" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(keepers("tulo_demo"), (std::map<std::string, std::string> { { "80001", "1287" }, { "90001", "2" } }));
}

// A favourite shop shows its own logo, the one its goods pages show, and no two shops show one logo.
TEST_F(FavouriteRoutesTest, EachShopShowsItsOwnLogoAsItsGoodsPagesDo)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto shops = call("/profile/mall/shopUserCollectionList.jsp", { { "currentPage", "1" }, { "pageSize", "5" } })
                     .value("shopsList", Json::array());
    // The list must hold every shop of the catalogue, so the check for repeated logos below covers
    // them all.
    ASSERT_EQ(shops.size(), DemoCatalogue::shops().size());
    std::set<std::string> logos;
    for (const auto& shop : shops) {
        auto shopId = shop.value("merchantId", "");
        SCOPED_TRACE(shopId);
        auto logo = shop.value("shopLogoURL", "");
        // The insertion fails when an earlier shop already gave the same logo.
        EXPECT_TRUE(logos.insert(logo).second) << logo;
        auto goods = DemoCatalogue::shopGoods(shopId);
        ASSERT_FALSE(goods.empty());
        auto page = call("/product/newProductShow.jsp",
            { { "goodsNo", DemoJson::string(goods.front()->entry, "goodsNo") },
                { "skuID", DemoJson::string(goods.front()->skus[0], "skuID") } });
        EXPECT_EQ(page.value(Json::json_pointer("/data/bbcShopInfo/bbcShopImgURL"), ""), logo);
    }
}

// A favourite goods carries the marks of its goods page: its type badge is the goods page's type.
TEST_F(FavouriteRoutesTest, AFavouriteGoodsShowsTheTypeItsGoodsPageCarries)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto goods = goodsPage({ { "pageSize", "50" } }).value("goodsList", Json::array());
    ASSERT_EQ(goods.size(), 13u);
    for (const auto& row : goods) {
        SCOPED_TRACE(row.value("skuID", ""));
        // Taken from the catalogue directly, not through a route, so the list is compared with the
        // data for that very SKU.
        auto page = DemoCatalogue::goodsPageSku(row.value("goodsNo", ""), row.value("skuID", ""));
        EXPECT_EQ(row.value("goodsType", ""), DemoJson::string(page, "goodsType"));
    }
}
