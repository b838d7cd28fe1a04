/*
 * Checks the actions a goods row offers: the four items of its menu (same brand, same price range,
 * favourite, cart) and the tap that opens the product page. The fixture fills the list with three
 * fixed goods, and useItem opens a row's menu, passes the item number to the list and waits for
 * the outcome. Results are read from the recorded request bodies, the favourites file, the badge
 * numbers and the messages on screen. The last test calls the price range check directly on the
 * shared query.
 */
#include "tests/catalog/GoodListScreenFixture.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/favourites/TLFavoritesListModel.h"
#include "src/catalog/goodslist/TLFMoreItem.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListCell.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

namespace {

// The list's goods: a plain one, one without a SKU and an overseas one whose flag is a number.
Json itemActionGoods()
{
    // Rows of section 1 follow this order. The second entry also has its prices as text and no
    // brandIds, so the same rows cover both number formats and goods without a brand.
    return Json::array({
        { { "goodsNo", "A1" }, { "skuID", "K1" }, { "goodsName", "甲" }, { "lowestSalePrice", 100 },
            { "highestSalePrice", 100 }, { "brandIds", "b1" } },
        { { "goodsNo", "A2" }, { "skuID", "" }, { "goodsName", "乙" }, { "lowestSalePrice", "99.9" },
            { "highestSalePrice", "99.9" } },
        { { "goodsNo", "A3" }, { "skuID", "K3" }, { "goodsName", "丙" }, { "lowestSalePrice", 50 },
            { "highestSalePrice", 50 }, { "marketTag", 1 } },
    });
}

class GoodListItemActionsTest : public GoodListScreenTest {
protected:
    void SetUp() override
    {
        GoodListScreenTest::SetUp();
        // The product page is replaced by a recording screen; its log shows which of these
        // properties were set and in what order.
        ScreenStandIns::registerScreen(
            "TLFPTGoodsDetailController", { "goodsNo", "skuId", "strRecommendPostion", "prop27" });
        // The brand condition contains b1, the brand of the first goods, so the same-brand action
        // has a value to select. It must be in place before openList sends its search.
        setSearch({ .extras = { { "filterConList",
                        Json::array({ { { "filterConId", "brand" }, { "filterConName", "品牌" }, { "filterType", 1 },
                            { "filterValList",
                                Json::array({ { { "filterVal", "b1" }, { "filterValName", "途洛" } } }) } } }) } },
            .goods = itemActionGoods() });
        list = openList(std::nullopt, std::string("手机"));
    }

    // Opens the row's menu and taps its item.
    void useItem(long row, std::int32_t item)
    {
        auto cell
            = std::dynamic_pointer_cast<TLGoodListCell>(list->tableView->cellForRowAtIndexPath(NSIndexPath(1, row)));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(tapped(cell->moreBtn));
        ASSERT_NE(list->viewMore, nullptr);
        // The choice goes straight to the list's handler instead of through a tap on the menu.
        // Item 0 is same brand, 1 same price, 2 favourite and 3 cart.
        list->moreView(*list->viewMore, item);
        // Every reply, and the login sheet once shown, takes the menu away; an action without a request leaves it.
        for (int turn = 0; turn < 40 && list->viewMore; ++turn) {
            TestSupport::runUntil([&] { return list->viewMore == nullptr; }, 0.05);
            Clock::advance(0.05);
        }
        settle(list);
    }

    void logIn() { TLFBaseUserInfo::shared()->isLogined = true; }

    static bool isLocalFavourite(const std::string& sku, const std::string& goods)
    {
        // A new model reads the file again, so the answer reflects what was saved and not what the
        // list holds in memory.
        auto favourites = std::make_shared<TLFavoritesListModel>();
        favourites->readFile();
        return favourites->isFavoriteWithSkuID(sku, goods);
    }

    Json lastBodyAt(const std::string& path) const
    {
        auto requests = requestsTo(path);
        // No request gives a null value, and a body that cannot be parsed gives a discarded one
        // instead of an exception, so the comparison in the test fails cleanly.
        return requests.empty() ? Json() : Json::parse(requests.back().field("body").value_or("null"), nullptr, false);
    }

    Ref<TLGoodListVC> list;
};

}

TEST_F(GoodListItemActionsTest, SamePriceRangeTakesEightyFiveToOneHundredFifteenPercent)
{
    // A price of 100 gives 85 and 115.
    useItem(0, 1);
    EXPECT_EQ(searchBodies().back().value("price", ""), "85x115");
    EXPECT_EQ(searchBodies().back().value("priceTag", 0), 1);
    useItem(1, 1);
    // 99.9 gives 84.915 and 114.885, which become 85 and 115; cutting off the decimals would give
    // 84x114.
    EXPECT_EQ(searchBodies().back().value("price", ""), "85x115") << "99.9 gives the same range";
    EXPECT_EQ(query()->strLowestPrice, "85");

    // No price: nothing is asked for.
    auto asked = searchBodies().size();
    // Zero, a word and null each count as no price. Only highestSalePrice is changed while the
    // lowest stays 100, so the range depends on the highest price.
    for (auto price : { Json(0), Json("abc"), Json() }) {
        auto goods = itemActionGoods();
        goods[0]["highestSalePrice"] = price;
        list->viewMore = nullptr;
        auto cell
            = std::dynamic_pointer_cast<TLGoodListCell>(list->tableView->cellForRowAtIndexPath(NSIndexPath(1, 0)));
        // Called directly, because the row's own goods do have a price; the edited copy is handed
        // over in their place.
        list->callMoreFunction(*cell, goods[0]);
        list->moreView(*list->viewMore, 1);
        settle(list);
    }
    EXPECT_EQ(searchBodies().size(), asked);
}

TEST_F(GoodListItemActionsTest, SameBrandSelectsTheBrandOfTheGoods)
{
    useItem(0, 0);
    // The null fallback has size 0, so a body without conditions stops at the next assertion
    // before anything is indexed.
    auto conditions = searchBodies().back().value("filterConList", Json());
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0]["filterConId"], "brand");
    EXPECT_EQ(conditions[0]["filterValList"][0]["filterVal"], "b1");
    // Goods without brands ask for nothing more.
    auto asked = searchBodies().size();
    useItem(1, 0);
    EXPECT_EQ(searchBodies().size(), asked);
}

TEST_F(GoodListItemActionsTest, FavouriteNeedsALoginAndFollowsTheServer)
{
    useItem(0, 2);
    auto sheet = std::dynamic_pointer_cast<UINavigationController>(list->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(std::string(sheet->topViewController()->className()), "TLFLoginVC");
    EXPECT_EQ(list->viewMore, nullptr);
    EXPECT_TRUE(requestsTo("/mobile/profile/addUserCollection.jsp").empty());
    // The sheet is closed without a login, so the list is in front again for the next use of the
    // menu.
    list->dismissViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    logIn();
    backEnd.route("POST", "/mobile/profile/addUserCollection.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    useItem(0, 2);
    EXPECT_EQ(lastBodyAt("/mobile/profile/addUserCollection.jsp"), (Json { { "goodsNo", "A1" }, { "skuID", "K1" } }));
    EXPECT_TRUE(isLocalFavourite("K1", "A1"));
    EXPECT_NE(UIDriver::findByText(window(), "收藏成功"), nullptr);

    // A refused removal puts the goods back into the local list.
    backEnd.route("POST", "/mobile/profile/deleteUserCollection.jsp",
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E004","failReason":"商品已下架"})" });
    // The same item now removes, because the goods are in the local list after the first call.
    useItem(0, 2);
    EXPECT_EQ(lastBodyAt("/mobile/profile/deleteUserCollection.jsp"),
        Json::parse(R"({"delCollectionList":[{"goodsNo":"A1","skuID":"K1"}]})"));
    EXPECT_TRUE(isLocalFavourite("K1", "A1"));

    // A refused addition takes it out again.
    backEnd.route("POST", "/mobile/profile/addUserCollection.jsp",
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E003","failReason":"收藏已满"})" });
    useItem(2, 2);
    EXPECT_FALSE(isLocalFavourite("K3", "A3"));
    EXPECT_NE(UIDriver::findByText(window(), "收藏已满"), nullptr);
}

TEST_F(GoodListItemActionsTest, AddToCartSetsTheBadgeAndTakesTheOverseasPath)
{
    // One reply has the total as a number and the other as text; both must reach the badge as
    // plain digits.
    backEnd.route(
        "POST", "/mobile/order/cart/cartAdd.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":7})" });
    backEnd.route(
        "POST", "/mobile/haiwaigou/cart/cartAdd.jsp", FakeReply { .body = R"({"isSuccess":"Y","totalCount":"8"})" });
    useItem(0, 3);
    // The district code comes from the area that the base fixture stores.
    EXPECT_EQ(lastBodyAt("/mobile/order/cart/cartAdd.jsp"),
        Json::parse(R"({"skuID":"K1","goodsNo":"A1","number":1,"goodsType":0,"districtCode":"110105"})"));
    // The goods of row 2 carry marketTag 1, which sends them to the overseas cart.
    useItem(2, 3);
    EXPECT_EQ(requestsTo("/mobile/haiwaigou/cart/cartAdd.jsp").size(), 1u);
    EXPECT_EQ(appDelegate->badges, (std::vector<std::string> { "7", "8" }));
    EXPECT_NE(UIDriver::findByText(window(), "成功加入购物车"), nullptr);
}

TEST_F(GoodListItemActionsTest, ARowOpensItsProductPageAFractionOfASecondLater)
{
    ASSERT_TRUE(UIDriver::selectRow(list->tableView, NSIndexPath(1, 1)));
    // The page is due at 0.3: nothing may happen at 0.29, and the last 0.01 brings it.
    Clock::advance(0.29);
    EXPECT_TRUE(ScreenStandIns::log().empty());
    Clock::advance(0.01);
    drain();
    // No SKU: the goods number only.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=A2",
            "TLFPTGoodsDetailController.prop27=分类浏览" }));
    // The root, the list and the product page.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

TEST(TLGoodListVCPriceRange, LowestAndHighestBecomeTheRequestRange)
{
    // One case per row: the two input prices, then the range, its tag and both prices as the check
    // leaves them. Prices in the wrong order are swapped, a missing highest becomes "*", and a
    // missing lowest becomes "0" in the query too. A highest of "0" is cleared, and without a
    // usable price there is no range and the tag is 0.
    struct Row {
        std::optional<std::string> lowest;
        std::optional<std::string> highest;
        std::optional<std::string> price;
        std::int64_t priceTag;
        std::optional<std::string> lowestAfter;
        std::optional<std::string> highestAfter;
    } rows[] = {
        { "500", "100", "100x500", 1, "100", "500" },
        { "100", std::nullopt, "100x*", 1, "100", std::nullopt },
        { std::nullopt, "300", "0x300", 1, "0", "300" },
        { "0", "0", std::nullopt, 0, "0", std::nullopt },
        { "abc", "0", std::nullopt, 0, "abc", std::nullopt },
        { std::nullopt, std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.lowest.value_or("-") + " " + row.highest.value_or("-"));
        // The query is shared by the whole process, so each row starts by dropping the one the row
        // before has changed.
        TLGLParameterModel::destory();
        auto query = TLGLParameterModel::shared();
        query->strLowestPrice = row.lowest;
        query->strHighestPrice = row.highest;
        TLGoodListVC::checkLowestAndHighestPrice();
        EXPECT_EQ(query->price, row.price);
        EXPECT_EQ(query->priceTag, row.priceTag);
        EXPECT_EQ(query->strLowestPrice, row.lowestAfter);
        EXPECT_EQ(query->strHighestPrice, row.highestAfter);
    }
    TLGLParameterModel::destory();
}
