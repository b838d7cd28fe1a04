// The promotion pages tell what the goods pages they open tell.

#include "demo/store/DemoClock.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "tests/demo/DemoShopFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPTransferEngine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class DemoPromotionPagesTest : public DemoShopFixture {
protected:
    DemoPromotionPagesTest()
        : DemoShopFixture("demo-promotion-pages.sqlite3")
    {
    }

    Json call(const std::string& path, const Json& body = Json::object())
    {
        return postForm("https://mobile.tulo.example/mobile" + path, body, session);
    }
    void logIn(const std::string& user)
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
    }

    // The text at the JSON pointer; "" when there is none.
    static std::string at(const Json& reply, const char* pointer)
    {
        auto value = reply.value(Json::json_pointer(pointer), Json());
        return value.is_string() ? value.get<std::string>() : std::string();
    }
    // The goods page's inventory reply of that SKU.
    Json goodsPage(const std::string& goodsNo, const std::string& skuID)
    {
        return call("/product/newInventoryInquiry.jsp",
            { { "goodsList", Json::array({ { { "goodsNo", goodsNo }, { "skuID", skuID } } }) } });
    }

    std::string session;
};

}

// Each promotion page shows a goods at what its goods page shows: its price (or, where the page sells it below, the
// goods page's price as its list price and the discount between them) and only the promotions the goods page carries.
TEST_F(DemoPromotionPagesTest, EveryPromotionPageShowsWhatItsGoodsPageShows)
{
    auto promotionsOf = [](const Json& list) {
        std::set<std::string> named;
        for (const auto& promotion : list)
            named.insert(promotion.value("promId", "") + " " + promotion.value("promType", Json(0)).dump() + " "
                + promotion.value("promDesc", ""));
        return named;
    };
    struct Shown {
        std::string goodsNo;
        std::string skuID;
        std::string price; // The price the page sells it at.
        std::string listPrice; // The list price it shows beside; "" where it shows none.
        std::string discount;
        std::optional<std::set<std::string>> promotions {}; // Where the page shows promotions.
        std::optional<std::string> priceText {}; // Where the page writes its price as a text of its own.
    };
    struct Row {
        const char* page;
        std::function<std::vector<Shown>()> shown;
    };
    const Row rows[] = {
        { "the hot deals",
            [&] {
                std::vector<Shown> shown;
                for (int page : { 1, 2 })
                    for (const auto& deal : call("/hotPromos/newHotPromotions.jsp",
                             { { "currentPage",
                                 page } }).value("goodsList", Json::array()))
                        shown.push_back({ deal.value("goodsNo", ""), deal.value("skuID", ""),
                            deal.value("promPrice", ""), "", "", promotionsOf(deal.value("promList", Json::array())) });
                return shown;
            } },
        { "the flash sale's T-shirt in both colours",
            [&] {
                std::vector<Shown> shown;
                for (const auto& entry : call("/rushbuy/rushBuyGoodsDisplay.jsp",
                         { { "salePromoItemId",
                             "QG1" } }).value("skuList", Json::array())) {
                    auto listPrice = entry.value("skuOriginalPrice", "");
                    shown.push_back({ entry.value("goodsNo", ""), entry.value("skuID", ""),
                        entry.value("skuGrouponBuyPrice", ""), listPrice.substr(std::min(listPrice.size(), size_t(2))),
                        entry.value("priceDiscount", ""), std::nullopt });
                }
                return shown;
            } },
        { "the brand selection's rush buys and goods",
            [&] {
                std::vector<Shown> shown;
                for (int page : { 1, 2 })
                    for (const auto& goods : call(
                             "/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp",
                             { { "currentPage",
                                 page } }).value("bestTuloGoodsList", Json::array())) {
                        auto discount = goods.value("discountRate", "");
                        shown.push_back({ goods.value("goodsNo", ""), goods.value("skuID", ""),
                            goods.value("skuPromoPrice", ""), goods.value("skuOriginalPrice", ""),
                            discount.empty() ? discount : discount + "折", std::nullopt });
                        EXPECT_TRUE(goods.value("skuReducePrice", "0.00") == "0.00") << goods.dump();
                    }
                return shown;
            } },
        { "an activity's goods",
            [&] {
                std::vector<Shown> shown;
                for (int page : { 1, 2 })
                    for (const auto& goods : call("/activities/generalActivityGoods.jsp",
                             { { "activityId", "A1" }, { "currentPage", page } })
                                                 .value("goodsList", Json::array()))
                        shown.push_back({ goods.value("goodsNo", ""), goods.value("skuID", ""),
                            goods.value("promPrice", ""), goods.value("originalPrice", ""), "",
                            promotionsOf(goods.value("promList", Json::array())) });
                return shown;
            } },
        { "every brand of the brand sale's channels",
            [&] {
                std::vector<Shown> shown;
                for (const auto& channel :
                    call("/promotion/videdoz/vipChannels.jsp").value("channelsList", Json::array()))
                    for (const auto& brand :
                        call("/promotion/videdoz/vipBrand.jsp", { { "keyword", channel.value("keyword", "") } })
                            .value("activityList", Json::array()))
                        for (const auto& goods :
                            call("/promotion/videdoz/vipGoods.jsp", { { "activityId", brand.value("activityId", "") } })
                                .value("goodsList", Json::array()))
                            shown.push_back({ goods.value("goodsNo", ""), goods.value("skuID", ""),
                                goods.value("promPrice", ""), goods.value("originalPrice", ""), "",
                                promotionsOf(goods.value("promList", Json::array())) });
                return shown;
            } },
        { "the home's floors, the mobile-exclusive channel and its tags, the shop floors",
            [&] {
                std::vector<Shown> shown;
                std::function<void(const Json&)> collect = [&](const Json& value) {
                    // The rush-buy channel's goods open the channel, at its price.
                    if (value.is_object() && value.contains("priceBean")
                        && !value["priceBean"].contains("rushBuyItemId")) {
                        // No page shows a website price to claim a saving over.
                        EXPECT_EQ(at(value, "/priceBean/skuSalePrice"), at(value, "/priceBean/skuPrice"))
                            << value.dump();
                        shown.push_back(
                            { value.value("productID", ""), value.value("skuID", ""), at(value, "/priceBean/skuPrice"),
                                "", "", std::nullopt, at(value, "/priceBean/skuPriceDesc") });
                    }
                    if (value.is_structured())
                        for (const auto& child : value)
                            collect(child);
                };
                for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" })
                    collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
                for (const char* module : { "M1", "M2", "M3" })
                    collect(call("/promotion/promscms/pagePromscms.jsp", { { "moduleId", module } }));
                collect(call("/promotion/promscms/shopRecommendation.jsp"));
                return shown;
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        auto shown = row.shown();
        ASSERT_FALSE(shown.empty());
        size_t promoted = 0;
        for (const auto& goods : shown) {
            SCOPED_TRACE(goods.goodsNo + " " + goods.skuID);
            auto page = goodsPage(goods.goodsNo, goods.skuID);
            auto pagePrice = page.value(Json::json_pointer("/data/itemInfo/skuPrice"), "");
            ASSERT_FALSE(pagePrice.empty());
            if (goods.listPrice.empty() || goods.listPrice == goods.price) {
                EXPECT_EQ(DemoCatalogue::moneyText(Decimal::fromString(goods.price)), pagePrice);
            } else {
                EXPECT_EQ(goods.listPrice, pagePrice);
                auto price = Decimal::fromString(goods.price);
                auto list = Decimal::fromString(pagePrice);
                EXPECT_TRUE(price < list) << "a promotion dearer than its goods page";
                EXPECT_EQ(goods.discount, DemoCatalogue::discountText(price, list));
            }
            if (goods.priceText) {
                EXPECT_EQ(*goods.priceText, page.value(Json::json_pointer("/data/itemInfo/skuPriceDesc"), ""));
            }
            if (goods.promotions) {
                EXPECT_EQ(
                    *goods.promotions, promotionsOf(page.value(Json::json_pointer("/data/promList"), Json::array())));
                promoted += goods.promotions->empty() ? 0 : 1;
            }
        }
        if (row.page == std::string("the hot deals")) {
            EXPECT_GT(promoted, 0u) << "no goods on promotion";
        }
    }
}

// A brand of the brand sale opens its own goods, of its channel's kind, and its label claims no discount its goods do
// not make; a search row marks only the promotions its goods page carries.
TEST_F(DemoPromotionPagesTest, ABrandAndASearchRowPromiseOnlyWhatTheirGoodsPagesHave)
{
    const std::pair<const char*, const char*> channels[] = { { "fushi", "服饰鞋包" }, { "shouji", "手机通讯" } };
    for (const auto& [keyword, category] : channels) {
        SCOPED_TRACE(keyword);
        auto brands
            = call("/promotion/videdoz/vipBrand.jsp", { { "keyword", keyword } }).value("activityList", Json::array());
        ASSERT_FALSE(brands.empty());
        std::set<std::string> ids;
        for (const auto& brand : brands) {
            ids.insert(brand.value("activityId", ""));
            auto goods = call("/promotion/videdoz/vipGoods.jsp", { { "activityId", brand.value("activityId", "") } })
                             .value("goodsList", Json::array());
            ASSERT_FALSE(goods.empty()) << brand.dump();
            for (const auto& row : goods) {
                auto page = call("/product/newProductShow.jsp", { { "goodsNo", row.value("goodsNo", "") } });
                EXPECT_EQ(category, at(page, "/data/itemInfo/firstCategoryName")) << row.dump();
                // The store keeps no list price above a goods page's price: no brand claims a discount.
                EXPECT_EQ(row.value("promPrice", ""), row.value("originalPrice", ""));
            }
            EXPECT_FALSE(brand.contains("discountRate")) << brand.dump();
        }
        EXPECT_EQ(brands.size(), ids.size()) << "two brands open one sale";
    }

    size_t marked = 0;
    for (int page : { 1, 2, 3 }) {
        auto rows = postForm("https://search.tulo.example/p/wapSearch?from=searchEngineService",
            { { "currentPage", page }, { "pageSize", 20 } }, "")
                        .value("goodsList", Json::array());
        for (const auto& row : rows) {
            auto skuID = row.value("skuID", "");
            if (skuID.empty())
                continue;
            SCOPED_TRACE(row.value("goodsNo", "") + " " + skuID);
            auto shown
                = goodsPage(row.value("goodsNo", ""), skuID).value(Json::json_pointer("/data/promList"), Json::array());
            std::set<std::string> expected;
            std::set<std::string> listed;
            for (const auto& promotion : shown)
                expected.insert(promotion.value("promType", Json(0)).dump() + " " + promotion.value("promDesc", ""));
            for (const auto& promotion : row.value("promList", Json::array()))
                listed.insert(promotion.value("promType", Json(0)).dump() + " " + promotion.value("promDesc", ""));
            EXPECT_EQ(expected, listed);
            marked += listed.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(marked, 0u) << "no row on promotion";
}

// The marketplace shop's follower figure is one: its goods page's shop row and the favourite shops list read it,
// and a member giving the shop up takes one off both.
TEST_F(DemoPromotionPagesTest, AShopsFollowersAreOneFigureOnItsGoodsPageAndInTheFavourites)
{
    auto heat = [&] {
        return at(call("/product/newProductShow.jsp", { { "goodsNo", "P1002" } }), "/data/bbcShopInfo/shopHeat");
    };
    logIn("tulo_demo");
    auto shops = call("/profile/mall/shopUserCollectionList.jsp").value("shopsList", Json::array());
    auto kept = std::find_if(
        shops.begin(), shops.end(), [](const Json& shop) { return shop.value("merchantId", "") == "80001"; });
    ASSERT_NE(kept, shops.end()) << shops.dump();
    auto before = heat();
    EXPECT_EQ(kept->value("collectionAmount", ""), before);
    call("/profile/mall/shopCollection.jsp", { { "isDelFlag", "Y" }, { "merchantIds", "80001" } });
    EXPECT_EQ(std::to_string(std::stoll(before) - 1), heat());
}

// A reservation's list and its goods page count its phases from one start, whichever showed it first, kept across a
// restart, and both show the member's booking; the cart refuses the goods until the phase both show ends.
TEST_F(DemoPromotionPagesTest, AReservationsListAndGoodsPageCountItsPhasesFromOneStart)
{
    auto listed = [&](const std::string& skuID) {
        for (const auto& goods : call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
                 { { "currentPage", 1 }, { "pageSize", 20 } })
                                     .value("goodsList", Json::array()))
            if (goods.value("skuID", "") == skuID)
                return goods;
        return Json::object();
    };
    // Seconds left of the reservation and of the rush as the goods page shows them.
    auto pageLeft = [&](const std::string& goodsNo, const std::string& skuID) {
        auto reserve
            = goodsPage(goodsNo, skuID).value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json::object());
        auto now = reserve.value("reserveRushBuyServerDate", 0LL);
        return std::pair { std::max(0LL, reserve.value("reserveDelayEndTime", 0LL) - now),
            std::max(0LL, reserve.value("rushBuyDelayEndTime", 0LL) - now) };
    };
    auto listLeft = [&](const std::string& skuID) {
        auto goods = listed(skuID);
        return std::pair { goods.value("reserveDelayEndTime", -1LL), goods.value("rushBuyDelayEndTime", -1LL) };
    };
    logIn("tulo_demo");
    // One reservation first seen on its list, one on its goods page, half an hour before the other shows it.
    EXPECT_EQ(listLeft("1071001"), std::pair(3600LL, 7200LL));
    EXPECT_EQ(pageLeft("P1072", "1072001"), std::pair(0LL, 3600LL));
    Clock::advance(1800);
    EXPECT_EQ(pageLeft("P1071", "1071001"), listLeft("1071001"));
    EXPECT_EQ(listLeft("1072001"), pageLeft("P1072", "1072001"));
    EXPECT_EQ(listLeft("1071001"), std::pair(1800LL, 5400LL));
    // Booked on its list, it is the member's on its goods page too.
    auto userState = [&] {
        return goodsPage("P1071", "1071001")
            .value(Json::json_pointer("/data/itemInfo/reserveInfo/userReserveState"), -1);
    };
    EXPECT_EQ(userState(), 0);
    EXPECT_EQ(call("/profile/reserve/reserveCheck.jsp", { { "skuID", "1071001" } }).value("isSuccess", ""), "Y");
    EXPECT_EQ(userState(), 1);
    EXPECT_EQ(listed("1071001").value("userReserveState", ""), "1");
    auto refusal = call("/order/cart/cartAdd.jsp", { { "skuID", "1071001" }, { "number", 1 } });
    EXPECT_EQ(refusal.value("failReason", ""), "预约成功，开抢后可购买") << refusal.dump();
    start();
    Clock::advance(1801);
    EXPECT_EQ(listLeft("1071001"), std::pair(0LL, 3599LL));
    EXPECT_EQ(pageLeft("P1071", "1071001"), listLeft("1071001"));
    EXPECT_EQ(listed("1071001").value("reserveState", ""), "2");
    auto added = call("/order/cart/cartAdd.jsp", { { "skuID", "1071001" }, { "number", 1 } });
    EXPECT_EQ(added.value("failReason", ""), "") << added.dump();
}

// Each picture block of the discovery tab (new products, gift shopping, the discovery story) shows catalogue goods at
// their goods pages' pictures (and the new products at their prices), the story its own wide picture of its goods, and
// the page it opens shows that picture and leads to each of those goods pages: the gift guide's as gifts, which the
// gift check takes.
TEST_F(DemoPromotionPagesTest, EachDiscoveryBlockShowsTheGoodsItsPageOpens)
{
    const struct {
        const char* block;
        const char* pictures; // Where the block's data holds its pictures.
        const char* picture;
        const char* linkPrefix;
        bool isGoodsPicture; // The goods page's own picture, not the block's picture of its goods.
    } rows[] = {
        { "xpsf", "", "promImg", "product-", true },
        { "lwt", "/goods", "skuThumbImgUrl", "gift_product-", true },
        { "fxx", "", "skuThumbImgUrl", "product-", false },
    };
    logIn("tulo_demo");
    auto channel = call("/activities/jxpd/jxpdNewDiscovery.jsp");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.block);
        auto block = channel.value(Json::json_pointer(std::string("/subChannels/") + row.block), Json());
        ASSERT_TRUE(block.is_object());
        HTTPTransfer transfer { .URL = block.value("url", ""), .method = "GET" };
        auto reply = HTTPTransferEngine::shared().performSynchronously(transfer);
        ASSERT_EQ(reply.response.statusCode, 200) << transfer.URL;
        const auto& page = reply.body;
        auto items = block.value(Json::json_pointer(std::string("/data") + row.pictures), Json());
        if (items.is_object())
            items = Json::array({ items });
        ASSERT_TRUE(items.is_array() && !items.empty()) << block.dump();
        for (const auto& item : items) {
            SCOPED_TRACE(item.dump());
            auto picture = item.value(row.picture, "");
            ASSERT_FALSE(picture.empty());
            // The page shows the goods by its picture and links its goods page, whose price the item shows.
            auto shownAt = page.find(picture);
            ASSERT_NE(shownAt, std::string::npos) << page;
            auto link = page.find(std::string("/") + row.linkPrefix, shownAt);
            ASSERT_NE(link, std::string::npos) << page;
            link += 1 + std::string(row.linkPrefix).size();
            auto numbers = Text::componentsSeparatedByString(page.substr(link, page.find(".html", link) - link), "-");
            ASSERT_GE(numbers.size(), 2u);
            const auto& goodsNo = numbers[0];
            const auto& skuID = numbers[1];
            auto shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
            if (row.isGoodsPicture) {
                EXPECT_EQ(DemoCatalogue::pictureOf(shown), picture);
            }
            auto inventory = goodsPage(goodsNo, skuID);
            auto presale = at(inventory, "/data/itemInfo/preSellInfo/prePrice");
            auto price = presale.empty() ? at(inventory, "/data/itemInfo/skuPrice") : presale;
            EXPECT_NE(page.find(DemoJson::string(shown, "name") + " ￥" + price, link), std::string::npos) << page;
            if (item.contains("promPrice")) {
                EXPECT_EQ(item.value("promPrice", ""), price);
            }
            if (std::string(row.block) == "lwt") {
                ASSERT_EQ(numbers.size(), 3u);
                EXPECT_EQ(call("/promotion/sendgift/validateProduct.jsp", { { "modelId", numbers[2] } })
                              .value("isGiftProduct", ""),
                    "Y");
                auto checked = call("/gift/checkout/sendGiftCheck.jsp", { { "skuID", skuID }, { "goodsNo", goodsNo } });
                EXPECT_EQ(checked.value("isSuccess", ""), "Y") << checked.dump();
            }
        }
    }
}

// Every rush list's discount is its rush price over the list price beside it.
TEST_F(DemoPromotionPagesTest, EveryRushListsDiscountIsItsPriceOverItsListPrice)
{
    struct Row {
        const char* list;
        Json goods;
    };
    // The home page lists the goods of its current group.
    Json current = Json::array();
    for (const auto& group :
        call("/promotion/homepagelimitbuy/homePageLimitbuy.jsp").value("timeGroupList", Json::array()))
        if (group.value("isCurrTimeGroup", "") == "Y")
            current = group.value("rushBuyGoodsList", Json::array());
    const Row rows[] = {
        { "the activity rush buys",
            call("/activities/rushbuyActivityGoods.jsp", { { "currentPage", 1 } })
                .value("rushBuyGoodsList", Json::array()) },
        { "the home's limited-time buy",
            current },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        size_t discounted = 0;
        for (const auto& goods : row.goods) {
            if (!goods.contains("discountRate"))
                continue;
            SCOPED_TRACE(goods.dump());
            EXPECT_EQ(goods.value("discountRate", "") + "折",
                DemoCatalogue::discountText(Decimal::fromString(goods.value("skuRushBuyPrice", "")),
                    Decimal::fromString(goods.value("skuOriginalPrice", ""))));
            ++discounted;
        }
        EXPECT_GT(discounted, 1u);
    }
}

// An activity page's rules state the per-person limit that each of its goods' pages shows (and the add refuses
// beyond).
TEST_F(DemoPromotionPagesTest, AnActivitysRulesStateTheLimitItsGoodsPagesShow)
{
    struct Row {
        const char* activity;
        std::string rules;
        std::vector<std::pair<std::string, Json>> pages; // Each listed goods' item id and its page's entry.
    };
    auto limitBuy = call("/promotion/homepagelimitbuy/homePageLimitbuy.jsp");
    auto flashPage = [&](const std::string& item) {
        return call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", item } })
            .value(Json::json_pointer("/skuList/0"), Json::object());
    };
    auto groupPage = [&](const std::string& item) {
        return call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp", { { "salePromoItemId", item } })
            .value(Json::json_pointer("/skuList/0"), Json::object());
    };
    std::vector<Row> rows;
    Row limited { "the home's limited-time buy", at(limitBuy, "/activityInfo/activityDesc"), {} };
    for (const auto& group : limitBuy.value("timeGroupList", Json::array()))
        for (const auto& goods : group.value("rushBuyGoodsList", Json::array()))
            if (auto item = goods.value("rushBuyItemId", ""); !item.empty())
                limited.pages.emplace_back(item, flashPage(item));
    rows.push_back(limited);
    for (const char* activity : { "GB10", "GB11" }) {
        auto page = call("/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp",
            { { "activityId", activity }, { "currentPage", 1 }, { "pageSize", 50 } });
        Row row { activity, at(page, "/activityInfo/activityTextDesc"), {} };
        for (const auto& goods : page.value("grouponBuyList", Json::array()))
            row.pages.emplace_back(goods.value("salePromoItemId", ""), groupPage(goods.value("salePromoItemId", "")));
        rows.push_back(row);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.activity);
        EXPECT_FALSE(row.pages.empty());
        for (const auto& [item, page] : row.pages) {
            SCOPED_TRACE(item);
            auto limit = page.value("everyoneLimitBuyNum", 0LL);
            ASSERT_GT(limit, 0);
            EXPECT_NE(row.rules.find("限购" + std::to_string(limit) + "件"), std::string::npos) << row.rules;
        }
    }
}

// The reservation list holds only goods whose goods pages carry a reservation, each in the phase its page shows, at
// every moment of the phases.
TEST_F(DemoPromotionPagesTest, TheReservationListHoldsTheGoodsPagesReservationsInTheirPhases)
{
    logIn("tulo_demo");
    for (long long step : { 0LL, 1800LL, 1801LL, 3600LL, 90000LL }) {
        Clock::advance(static_cast<double>(step));
        auto list = call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
            { { "currentPage", 1 }, { "pageSize", 20 } })
                        .value("goodsList", Json::array());
        EXPECT_FALSE(list.empty());
        for (const auto& goods : list) {
            SCOPED_TRACE(goods.value("goodsNo", "") + " after " + std::to_string(step));
            auto reserve = goodsPage(goods.value("goodsNo", ""), goods.value("skuID", ""))
                               .value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json());
            ASSERT_TRUE(reserve.is_object()) << "the list reserves a goods its page sells plainly";
            auto now = reserve.value("reserveRushBuyServerDate", 0LL);
            auto reserveLeft = reserve.value("reserveDelayEndTime", 0LL) - now;
            auto rushLeft = reserve.value("rushBuyDelayEndTime", 0LL) - now;
            EXPECT_EQ(goods.value("reserveState", ""), reserveLeft > 0 ? "1" : rushLeft > 0 ? "2" : "3");
            EXPECT_EQ(std::to_string(reserve.value("reserveState", 0)), goods.value("reserveState", ""));
            EXPECT_EQ(goods.value("reserveDelayEndTime", -1LL), std::max(0LL, reserveLeft));
            EXPECT_EQ(goods.value("rushBuyDelayEndTime", -1LL), std::max(0LL, rushLeft));
        }
        // The member's 我的预约 holds goods of the list only, each in the list's phase and with its rush's start.
        auto mine = call("/profile/reserve/userReserveGoodsList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } })
                        .value("goodsList", Json::array());
        EXPECT_FALSE(mine.empty());
        for (const auto& reserved : mine) {
            SCOPED_TRACE(reserved.value("productId", "") + " after " + std::to_string(step));
            auto listed = std::find_if(list.begin(), list.end(),
                [&](const Json& goods) { return goods.value("skuID", "") == reserved.value("skuId", ""); });
            ASSERT_NE(listed, list.end());
            EXPECT_EQ(reserved.value("reserveState", ""), listed->value("reserveState", ""));
            EXPECT_EQ(reserved.value("rushbuyStartTime", ""), std::to_string(listed->value("rushbuyStartTime", 0LL)));
            EXPECT_EQ(listed->value("userReserveState", ""), reserved.value("userReserveState", ""));
        }
    }
}

// Each rush row of the brand selection is its flash-sale item: its state, its countdown (to the start of one coming,
// to the end of one running or sold out, none for one ended) and its stock, as the clock moves.
TEST_F(DemoPromotionPagesTest, EachBrandSelectionRushRowIsItsFlashSaleItemOnTheStoresClock)
{
    for (long long step : { 0LL, 60LL, 3000LL }) {
        Clock::advance(static_cast<double>(step));
        size_t rows = 0;
        for (const auto& row : call("/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp",
                 { { "currentPage",
                     1 } }).value("bestTuloGoodsList", Json::array())) {
            if (row.value("goodType", 0) != 1)
                continue;
            auto item = row.value("salePromoItemId", "");
            SCOPED_TRACE(item + " after " + std::to_string(step));
            auto sold = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", item } })
                            .value(Json::json_pointer("/skuList/0"), Json::object());
            auto state = sold.value("saleState", -1LL);
            EXPECT_EQ(row.value("saleState", -2LL), state);
            auto countdown = state == 0 ? sold.value("toBeginTime", -1LL)
                : state == 3            ? 0
                                        : sold.value("ramainTime", -1LL);
            EXPECT_EQ(row.value("delayTime", ""), std::to_string(countdown));
            EXPECT_EQ(row.value("remainNum", ""),
                std::to_string(std::max(0LL, sold.value("totalNum", 0LL) - sold.value("boughtNum", 0LL))));
            ++rows;
        }
        EXPECT_EQ(rows, 5u);
    }
}

// Only a goods under a reservation is booked, and only while its reservation runs; a refused booking keeps nothing,
// and a booking shows on the reservation list, the goods page and the member's 我的预约 alike.
TEST_F(DemoPromotionPagesTest, OnlyAGoodsUnderAReservationIsBookedAndItShowsBookedEverywhere)
{
    logIn("tulo_demo");
    // Off a whole minute, wherever the clock started.
    Clock::advance(60 - static_cast<long long>(Clock::now()) % 60 + 9);
    struct Row {
        const char* name;
        const char* goodsNo;
        const char* skuID;
        const char* refusal; // "" where it is booked.
    };
    const Row rows[] = {
        { "a goods its page sells plainly", "P1001", "1001001", "该商品暂无预约活动" },
        { "a SKU the store does not sell", "P9999", "9999999", "该商品暂无预约活动" },
        { "a goods whose rush has begun", "P1072", "1072001", "该商品预约已结束" },
        { "a goods in its reservation", "P1071", "1071001", "" },
    };
    auto listed = [&](const std::string& skuID) {
        for (const auto& goods : call("/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp",
                 { { "currentPage", 1 }, { "pageSize", 20 } })
                                     .value("goodsList", Json::array()))
            if (goods.value("skuID", "") == skuID)
                return goods.value("boughtNum", "") + " " + goods.value("userReserveState", "");
        return std::string();
    };
    auto mine = [&] {
        std::set<std::string> skus;
        for (const auto& goods :
            call("/profile/reserve/userReserveGoodsList.jsp", { { "currentPage", 1 }, { "pageSize", 20 } })
                .value("goodsList", Json::array()))
            skus.insert(goods.value("skuId", ""));
        return skus;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto before = listed(row.skuID);
        auto mineBefore = mine();
        auto reply = call("/profile/reserve/reserveCheck.jsp",
            { { "goodsNo", row.goodsNo }, { "skuID", row.skuID }, { "reserveMobile", "13800138000" },
                { "verifyCode", "123456" } });
        auto pageState = goodsPage(row.goodsNo, row.skuID)
                             .value(Json::json_pointer("/data/itemInfo/reserveInfo/userReserveState"), Json());
        if (*row.refusal) {
            EXPECT_EQ(reply.value("isSuccess", ""), "N");
            EXPECT_EQ(reply.value("failReason", ""), row.refusal);
            EXPECT_EQ(listed(row.skuID), before);
            EXPECT_EQ(mine(), mineBefore);
            EXPECT_NE(pageState, Json(1));
            continue;
        }
        ASSERT_EQ(reply.value("isSuccess", ""), "Y") << reply.dump();
        auto record = goodsPage(row.goodsNo, row.skuID).value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json());
        EXPECT_EQ(reply.value("rushbuyStartTime", 0LL), record.value("reserveDelayEndTime", -1LL));
        // The booking writes the rush's start to the second, the lists to the minute: it opens on a whole minute.
        EXPECT_EQ(reply.value("rushbuyStartTime", 1LL) % 60, 0);
        EXPECT_EQ(pageState, Json(1));
        EXPECT_EQ(listed(row.skuID).substr(listed(row.skuID).find(' ')), " 1");
        EXPECT_TRUE(mine().contains(row.skuID));
    }
}

// Each category, brand and colour of a search's filters counts the goods the search lists once it is chosen, the
// other filters kept, and none is offered that would list nothing.
TEST_F(DemoPromotionPagesTest, EachSearchFilterCountsTheGoodsItsChoiceLists)
{
    auto search = [&](const Json& body) {
        auto asked = body;
        asked["pageSize"] = 200;
        return postForm("https://search.tulo.example/p/wapSearch?from=searchEngineService", asked, "");
    };
    auto total = [&](const Json& body) { return search(body).value(Json::json_pointer("/pageBar/totalCount"), -1L); };
    // The body with that condition's values replaced by that one, its other conditions kept.
    auto withValue = [](Json body, const std::string& condition, const std::string& value) {
        Json conditions = Json::array();
        for (const auto& kept : body.value("filterConList", Json::array()))
            if (kept.value("filterConId", "") != condition)
                conditions.push_back(kept);
        conditions.push_back(
            { { "filterConId", condition }, { "filterValList", Json::array({ { { "filterVal", value } } }) } });
        body["filterConList"] = conditions;
        return body;
    };
    const std::pair<const char*, Json> rows[] = {
        { "a word", { { "keyWord", "手机" } } },
        { "a word, the store's own goods", { { "keyWord", "手机" }, { "deliveryType", 1 } } },
        { "a category chosen", { { "catId", "c200" } } },
        { "a colour chosen", withValue(Json { { "keyWord", "配件" } }, "color", "black") },
        { "a word whose goods all cost more than 99", { { "keyWord", "笔记本" } } },
        { "a word whose goods all cost less than 500", { { "keyWord", "茶叶" } } },
        { "a word of televisions", { { "keyWord", "电视" } } },
    };
    for (const auto& [name, body] : rows) {
        SCOPED_TRACE(name);
        auto reply = search(body);
        long counted = 0;
        for (const auto& category : reply.value("filterCatList", Json::array())) {
            auto chosen = body;
            chosen["catId"] = category.value("catId", "");
            EXPECT_EQ(category.value("count", -1L), total(chosen)) << category.value("catName", "");
            EXPECT_GT(category.value("count", 0L), 0);
            counted += category.value("count", 0L);
            long subCounted = 0;
            for (const auto& sub : category.value("catList", Json::array())) {
                chosen["catId"] = sub.value("catId", "");
                EXPECT_EQ(sub.value("count", -1L), total(chosen)) << sub.value("catName", "");
                subCounted += sub.value("count", 0L);
            }
            EXPECT_EQ(subCounted, category.value("count", -1L)) << category.value("catName", "");
        }
        // Unless a category is already chosen (another then replaces it), the categories hold every goods listed.
        if (!body.contains("catId")) {
            EXPECT_EQ(counted, total(body));
        }
        EXPECT_GT(counted, 0);
        for (const auto& condition : reply.value("filterConList", Json::array())) {
            auto id = condition.value("filterConId", "");
            // A price range shows no count, but lists some goods.
            if (id == "1001") {
                for (const auto& value : condition.value("filterValList", Json::array()))
                    EXPECT_GT(total(withValue(body, id, value.value("filterVal", ""))), 0)
                        << value.value("filterValName", "");
                continue;
            }
            for (const auto& value : condition.value("filterValList", Json::array())) {
                EXPECT_EQ(value.value("count", -1L), total(withValue(body, id, value.value("filterVal", ""))))
                    << id << " " << value.value("filterValName", "");
                EXPECT_GT(value.value("count", 0L), 0);
            }
        }
    }
}

// The freight a goods page shows for one piece is what the fill order of that piece alone charges: the store's one
// rule for its own goods, nothing for a marketplace shop's until a delivery is chosen, as the page's words say.
TEST_F(DemoPromotionPagesTest, AGoodsPagesFreightIsWhatItsFillOrderCharges)
{
    struct Row {
        const char* name;
        const char* goodsNo;
        const char* skuID;
        const char* freight;
        bool byShop; // Sent by a marketplace shop.
    };
    const Row rows[] = {
        { "the store's own, below the free mark", "P1500", "1500001", "10.00", false },
        { "the store's own, above it", "P1501", "1501001", "0.00", false },
        { "a marketplace shop's, below it", "P1502", "1502001", "0.00", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto user = std::string("tulo_freight_") + row.skuID;
        store->changeState([&](DemoState& state) { state.section("registration")["accounts"][user] = Json::object(); });
        logIn(user);
        auto shown = goodsPage(row.goodsNo, row.skuID).value(Json::json_pointer("/data/expressInfo/fee"), "");
        EXPECT_EQ(shown, row.freight);
        auto added = call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } });
        ASSERT_EQ(added.value("isSuccess", ""), "Y") << added.dump();
        EXPECT_EQ(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("freight", ""), shown);
        // The page's freight words name the marketplace shop's delivery its fill order starts with, not the store's
        // threshold.
        auto words = goodsPage(row.goodsNo, row.skuID).value(Json::json_pointer("/data/expressInfo/feeDesc"), "");
        int shopWays = 0;
        for (const auto& group :
            call("/order/checkout/orderShippingInfo.jsp").value("shopCartDeliverInfoList", Json::array()))
            for (const auto& way : group.value("shippingMethodArray", Json::array()))
                if (group.value("isTulo", "") == "N" && way.value("selected", "") == "Y") {
                    ++shopWays;
                    EXPECT_EQ(words, way.value("shippingMethodName", ""));
                }
        EXPECT_EQ(shopWays, row.byShop ? 1 : 0);
    }
}

// A goods in its rush is sold to the members who reserved it, before the run or in it, and its goods page shows each
// member its own reservation; anyone else is refused by the cart as the goods page refuses them.
TEST_F(DemoPromotionPagesTest, AGoodsInItsRushIsSoldOnlyToTheMembersWhoReservedIt)
{
    // The demo member's cart starts without the piece it seeds of its reserved goods, which its one piece would be.
    store->changeState([](DemoState& state) {
        state.section("registration")["accounts"]["tulo_rush_new"] = Json::object();
        state.section("cart")["users"]["tulo_demo"] = { { "lines", Json::array() } };
    });
    logIn("tulo_rush_new");
    ASSERT_EQ(call("/profile/reserve/reserveCheck.jsp", { { "skuID", "1071001" } }).value("isSuccess", ""), "Y");
    Clock::advance(3601);
    struct Row {
        const char* name;
        const char* user;
        const char* goodsNo;
        const char* skuID;
        bool isTheirs;
    };
    const Row rows[] = {
        { "reserved before the run by the demo member", "tulo_demo", "A1000003", "1000003", true },
        { "not by a new account", "tulo_rush_new", "A1000003", "1000003", false },
        { "booked by the new account in the run", "tulo_rush_new", "P1071", "1071001", true },
        { "not booked by the demo member", "tulo_demo", "P1071", "1071001", false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn(row.user);
        auto reserve
            = goodsPage(row.goodsNo, row.skuID).value(Json::json_pointer("/data/itemInfo/reserveInfo"), Json());
        EXPECT_EQ(reserve.value("reserveState", 0), 2);
        EXPECT_EQ(reserve.value("userReserveState", -1), row.isTheirs ? 1 : 0);
        auto added = call("/order/cart/cartAdd.jsp", { { "skuID", row.skuID }, { "number", 1 } });
        EXPECT_EQ(added.value("isSubmit", ""), row.isTheirs ? "Y" : "N") << added.dump();
        EXPECT_EQ(added.value("failReason", ""), row.isTheirs ? "" : "您没有预约过此商品，不能购买");
    }
}

// The search bar's keyword and a word of the home's floor goods find those goods, each at its goods page's price and
// shop, and the word's hint counts what the search lists.
TEST_F(DemoPromotionPagesTest, ASearchFindsTheGoodsTheHomesFloorsSell)
{
    auto keyword = call("/product/defaultKeywords.jsp").value(Json::json_pointer("/keywordsList/0/keyword"), "");
    for (const auto& word : { keyword, std::string("护手霜") }) {
        SCOPED_TRACE(word);
        auto reply = postForm("https://search.tulo.example/p/wapSearch?from=searchEngineService",
            { { "keyWord", word }, { "pageSize", 100 } }, "");
        auto found = reply.value("goodsList", Json::array());
        ASSERT_FALSE(found.empty());
        for (const auto& goods : found) {
            SCOPED_TRACE(goods.value("goodsNo", ""));
            auto page = goodsPage(goods.value("goodsNo", ""), goods.value("skuID", ""));
            EXPECT_EQ(goods.value("lowestSalePrice", Json()).dump(),
                Json(page.value(Json::json_pointer("/data/itemInfo/skuPrice"), "?")).dump());
            auto shown = call("/product/newProductShow.jsp",
                { { "goodsNo", goods.value("goodsNo", "") }, { "skuID", goods.value("skuID", "") } });
            EXPECT_EQ(goods.value("isBbc", ""), at(shown, "/data/itemInfo/isBbc"));
        }
        std::string hinted;
        for (const auto& hint :
            call("/product/keywordsPrompt.jsp", { { "keyword", word } }).value("keywordsList", Json::array()))
            if (hint.value("keyword", "") == word && !hint.contains("catList"))
                hinted = hint.value("count", "");
        EXPECT_EQ(hinted, std::to_string(found.size()));
    }
}

// A word finds the goods whose names hold it, the goods listed only in their category too, and the promotion heading
// the list narrows to the goods that promotion covers, each one the cart counts towards it.
TEST_F(DemoPromotionPagesTest, APromotionsHeadingListsTheGoodsItsCartReductionCounts)
{
    struct Row {
        const char* word;
        const char* goodsNo; // A goods the word finds and the promotion covers; "" for none.
    };
    for (const auto& row : { Row { "T恤", "P1001" }, Row { "奶粉", "" }, Row { "耳机", "" } }) {
        SCOPED_TRACE(row.word);
        auto search = [&](const std::string& promotion) {
            Json body { { "keyWord", row.word }, { "pageSize", 100 } };
            if (!promotion.empty())
                body["bigPromo"] = promotion;
            return postForm("https://search.tulo.example/p/wapSearch?from=searchEngineService", body, "");
        };
        auto all = search("");
        auto promotion = all.value(Json::json_pointer("/promoInfo/0/id"), "");
        ASSERT_FALSE(promotion.empty());
        auto covered = search(promotion).value("goodsList", Json::array());
        std::set<std::string> named;
        for (const auto& goods : all.value("goodsList", Json::array())) {
            const auto* sold = DemoCatalogue::cartGoodsOfSku(goods.value("skuID", ""));
            ASSERT_NE(sold, nullptr) << goods.value("goodsNo", "");
            auto carried = DemoCatalogue::promotionsOf(*sold);
            bool counts = std::any_of(carried.begin(), carried.end(),
                [&](const DemoCatalogue::Promotion* one) { return promotion == one->id; });
            bool listed = std::any_of(covered.begin(), covered.end(),
                [&](const Json& one) { return one.value("goodsNo", "") == goods.value("goodsNo", ""); });
            EXPECT_EQ(listed, counts) << goods.value("goodsNo", "");
            if (counts)
                named.insert(goods.value("goodsNo", ""));
        }
        EXPECT_EQ(covered.size(), named.size());
        if (*row.goodsNo) {
            EXPECT_TRUE(named.contains(row.goodsNo));
        }
    }
}

// A goods page's price comparison saves what each other site's price is above the goods page's own, and that saving
// is the site's share of the goods' own price: a cable saves cents where a television saves tens of yuan. A
// marketplace goods has no comparison.
TEST_F(DemoPromotionPagesTest, APriceComparisonSavesEachSitesShareOfTheGoodsOwnPrice)
{
    struct Row {
        const char* goodsNo;
        const char* skuID;
        std::vector<const char*> shares; // Per compared site, its share of the price.
    };
    const Row rows[] = {
        { "P1001", "1001001", { "0.05", "0.03" } },
        { "P1011", "1011001", { "0.05", "0.03" } },
        { "P1518", "1518001", { "0.05", "0.03" } },
        { "H1002", "HS1002", { "0.05", "0.03" } },
        { "P1002", "1002001", {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.goodsNo);
        auto price = Decimal::fromString(
            goodsPage(row.goodsNo, row.skuID).value(Json::json_pointer("/data/itemInfo/skuPrice"), std::string("?")));
        ASSERT_FALSE(price.isNaN());
        auto sites = call("/product/smartBuy.jsp", { { "skuID", row.skuID } }).value("smartBuyList", Json::array());
        ASSERT_EQ(sites.size(), row.shares.size()) << sites.dump();
        std::set<std::string> savings;
        for (size_t index = 0; index < sites.size(); ++index) {
            const auto& site = sites[index];
            auto saving = Decimal::fromString(site.value("sbReducePrice", ""));
            EXPECT_EQ(Decimal::fromString(site.value("sbOriginPrice", "")) - price, saving) << site.dump();
            EXPECT_EQ((price * Decimal::fromString(row.shares[index])).roundedToScale(2, RoundingMode::Down), saving)
                << site.dump();
            EXPECT_EQ(site.value("sbReducePriceDesc", ""), "￥" + site.value("sbReducePrice", ""));
            savings.insert(site.value("sbReducePrice", ""));
        }
        EXPECT_EQ(savings.count("10.00") + savings.count("5.50"), 0u) << "a fixed pair whatever the price";
    }
}

// Every promotion is one of the store's set: each goods page lists the promotions of its goods and no other, the cart
// groups and saves by them, the fill order takes off what they take, and the home, the search, the cart's banner and
// the messages name the store's own one by its rule.
TEST_F(DemoPromotionPagesTest, EachPromotionIsShownAndDeductedByItsOneRule)
{
    struct Line {
        const char* goodsNo;
        const char* skuID;
        long long count;
        const char* chosen; // The promotion the cart line chose; "" its full reduction.
    };
    struct Row {
        const char* name;
        std::vector<Line> lines;
        std::vector<std::vector<std::string>> carried; // Per line, the promotions its goods page lists.
        const char* deduction; // The cart's saving and the fill order's promotion deduction.
        const char* shopDiscounts; // Each shop's discount in the cart, in its order ("tulo bbc").
    };
    const std::vector<std::string> ownShop { "P1001" };
    const std::vector<std::string> television { "PM6", "PM20", "PM61", "PM21" };
    const std::vector<std::string> marketplace { "P3001", "P3002", "P3003" };
    const Row rows[] = {
        { "the store's own goods reach its reduction", { { "P1001", "1001001", 4, "" } }, { ownShop }, "30.00",
            "30.00" },
        { "and below it take nothing", { { "P1001", "1001001", 3, "" } }, { ownShop }, "0.00", "0.00" },
        { "a goods under reductions of its own counts towards them, not its shop's",
            { { "P1011", "1011001", 1, "" }, { "P1001", "1001001", 3, "" } }, { television, ownShop }, "200.00",
            "200.00" },
        { "of its own tiers the larger reached", { { "P1011", "1011001", 2, "" } }, { television }, "500.00",
            "500.00" },
        { "a goods under an exchange-buy of its own and its shop's reduction", { { "A1000001", "1000001", 1, "" } },
            { { "P2001", "P1001" } }, "30.00", "30.00" },
        { "the marketplace shop's reduction on its goods",
            { { "B2000001", "2000001", 1, "" }, { "P1001", "1001001", 3, "" } }, { marketplace, ownShop }, "20.00",
            "0.00 20.00" },
        { "a line that chose the second piece's discount", { { "B2000001", "2000001", 3, "P3002" } }, { marketplace },
            "99.80", "99.80" },
    };
    logIn("tulo_demo");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Json lines = Json::array();
        for (const auto& line : row.lines) {
            lines.push_back({ { "skuID", line.skuID }, { "count", line.count }, { "selected", true } });
            if (*line.chosen)
                lines.back()["promId"] = line.chosen;
        }
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines", lines } };
            state.section("checkout").erase("tulo_demo");
        });
        for (size_t index = 0; index < row.lines.size(); ++index) {
            std::vector<std::string> listed;
            for (const auto& promotion : goodsPage(row.lines[index].goodsNo, row.lines[index].skuID)
                                             .value(Json::json_pointer("/data/promList"), Json::array())) {
                listed.push_back(promotion.value("promId", ""));
                const auto* known = DemoCatalogue::promotionOf(listed.back());
                ASSERT_NE(known, nullptr);
                EXPECT_EQ(promotion.value("promDesc", ""),
                    listed.back() == "PM6" ? std::string("满3000减200，满5000减500") : std::string(known->desc));
            }
            // The television's two full-reduction tiers are one entry of its page, under the first tier's id.
            auto paged = row.carried[index];
            std::erase(paged, std::string("PM61"));
            EXPECT_EQ(listed, paged) << row.lines[index].goodsNo;
        }
        auto cart = call("/order/cart/cartQueryV2.jsp");
        EXPECT_EQ(cart.value("cartDiscountAmount", ""), row.deduction);
        std::string discounts;
        for (const auto& shop : cart["shopCartInfoList"]) {
            discounts += (discounts.empty() ? "" : " ") + shop.value("shopDiscount", "");
            // Each group's promotions are carried by every goods in it.
            for (const auto& group : shop["normalCartGroups"])
                for (const auto& promotion : group.value("generalPromotions", Json::array()))
                    for (const auto& item : group["itemList"]) {
                        const auto& carried = row.carried[static_cast<size_t>(
                            std::find_if(row.lines.begin(), row.lines.end(),
                                [&](const Line& line) { return item.value("skuID", "") == line.skuID; })
                            - row.lines.begin())];
                        EXPECT_NE(
                            std::find(carried.begin(), carried.end(), promotion.value("promId", "")), carried.end())
                            << promotion.dump();
                    }
            // A line marks only promotions its goods page carries.
            for (const auto& group : shop["normalCartGroups"])
                for (const auto& item : group["itemList"]) {
                    auto at = std::find_if(row.lines.begin(), row.lines.end(),
                        [&](const Line& line) { return item.value("skuID", "") == line.skuID; });
                    ASSERT_NE(at, row.lines.end());
                    std::set<std::string> carried;
                    for (const auto& id : row.carried[static_cast<size_t>(at - row.lines.begin())])
                        carried.insert(DemoCatalogue::promotionOf(id)->desc);
                    for (const auto& marked : item.value("itemPromList", Json::array()))
                        EXPECT_TRUE(carried.contains(marked.value("promDesc", ""))) << marked.dump();
                }
            // The shop's own reduction is named only over goods that count towards it.
            for (const auto& promotion : shop.value("shopPromList", Json::array()))
                EXPECT_TRUE(promotion.value("promId", "") == "P1001" || promotion.value("promId", "") == "P3001");
        }
        EXPECT_EQ(discounts, row.shopDiscounts);
        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        EXPECT_EQ(call("/order/checkoutV2/mobileCheckoutDetailV2.jsp").value("promDiscount", ""), row.deduction);
    }

    // The screens that announce the store's own reduction write its rule.
    const std::string rule = DemoCatalogue::storePromotion().desc;
    auto words = call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } }).dump();
    EXPECT_NE(words.find(rule + "，途洛自营商品"), std::string::npos);
    auto search
        = postForm("https://search.tulo.example/p/wapSearch?from=searchEngineService", { { "keyWord", "手机" } }, "");
    EXPECT_EQ(at(search, "/promoInfo/0/id"), "P1001");
    EXPECT_EQ(at(search, "/promoInfo/0/text").rfind(rule, 0), 0u);
    EXPECT_NE(at(call("/order/cart/cartRecommend.jsp"), "/markedWords").find(rule), std::string::npos);
    auto sales = call("/activities/activitiesList.jsp", { { "currentPage", 1 } });
    EXPECT_EQ(at(sales, "/activityList/0/activityTag"), "全场" + rule);
    for (const char* banned : { "满199减100", "满199减20", "满199减30" }) {
        EXPECT_EQ(sales.dump().find(banned), std::string::npos) << banned;
        EXPECT_EQ(words.find(banned), std::string::npos) << banned;
        EXPECT_EQ(at(call("/order/cart/cartRecommend.jsp"), "/markedWords").find(banned), std::string::npos);
    }
}

// The add-on search of a full reduction lists goods the cart counts towards it: its first goods bought up to the
// threshold, the add-on progress says it is reached and the cart takes off what the progress says.
TEST_F(DemoPromotionPagesTest, AnAddOnSearchsGoodsReachTheirPromotionInTheCart)
{
    logIn("tulo_demo");
    size_t checked = 0;
    for (const auto& promotion : DemoCatalogue::promotions()) {
        if (promotion.kind != DemoCatalogue::Promotion::Kind::FullReduction)
            continue;
        SCOPED_TRACE(promotion.id);
        auto listed = postForm("https://search.tulo.example/p/wapSearch?from=coudan",
            { { "shoppingCartActivityId", promotion.id } }, "")
                          .value("goodsList", Json::array());
        ASSERT_FALSE(listed.empty());
        auto price = Decimal::fromString(listed[0].value("lowestSalePrice", ""));
        long long count = 1;
        while (price * Decimal::fromInteger(count) < Decimal::fromString(promotion.threshold))
            ++count;
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines",
                Json::array({ { { "skuID", listed[0].value("skuID", "") }, { "count", count }, { "selected", true } } }) } };
        });
        auto progress = call("/order/cart/JoinSingleAdd.jsp", { { "promotionId", promotion.id } });
        auto taken = call("/order/cart/cartQueryV2.jsp").value("cartDiscountAmount", "");
        EXPECT_EQ(progress.value("discount", ""), "已减: ￥" + taken);
        EXPECT_NE(taken, "0.00");
        ++checked;
    }
    EXPECT_EQ(checked, 4u);
}

// A gift promotion gives what it promises once its goods reach it: the cart says what they still lack, the fill order
// lists its gifts at nothing under the goods that reached it, and the order carries them as lines of their own without
// charging for them.
TEST_F(DemoPromotionPagesTest, AGiftPromotionReachedPutsItsGiftsOnTheFillOrderAndTheOrder)
{
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, long long>> lines; // skuID, count
        const char* shopText; // The marketplace shop's gift promotion in the cart; "" when it has no goods there.
        const char* televisionText; // The television's own one in its group; "" when it is not in the cart.
        std::vector<std::string> fillGifts; // "skuID 赠品 gift" rows of the fill order's goods list, sorted.
        std::vector<std::string> orderGifts; // The order's ¥0 lines.
    };
    const Row rows[] = {
        { "the television reaches its own", { { "1011001", 1 } }, "", "满2000赠好礼",
            { "1011001 赠品 保温杯 ×1", "1011001 赠品 数据线 ×1" }, { "保温杯", "数据线" } },
        { "below the marketplace shop's, the cart says what is missing", { { "2000001", 1 } },
            "满500元赠好礼，还差1.00元", "", {}, {} },
        { "reached by the shop's goods together",
            { { "2000001", 2 }, { "1011001", 1 } }, "满500元赠好礼", "满2000赠好礼",
            { "1011001 赠品 保温杯 ×1", "1011001 赠品 数据线 ×1", "2000001 赠品 数据线 ×1",
                "2000001 赠品 蓝牙音箱 ×1" },
            { "保温杯", "数据线", "蓝牙音箱", "数据线" } },
    };
    logIn("tulo_demo");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Json lines = Json::array();
        for (const auto& [skuID, count] : row.lines)
            lines.push_back({ { "skuID", skuID }, { "count", count }, { "selected", true } });
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines", lines } };
            state.section("checkout").erase("tulo_demo");
        });
        std::string shopText;
        std::string televisionText;
        auto cart = call("/order/cart/cartQueryV2.jsp");
        for (const auto& shop : cart["shopCartInfoList"]) {
            for (const auto& promotion : shop.value("shopOrderPromList", Json::array())) {
                shopText = promotion.value("promDesc", "");
                EXPECT_EQ(promotion["shopGiftList"].size(), 2u);
            }
            for (const auto& group : shop["normalCartGroups"])
                for (const auto& promotion : group.value("generalPromotions", Json::array()))
                    if (promotion.value("promId", "") == "PM20")
                        televisionText = promotion.value("promDesc", "");
        }
        EXPECT_EQ(shopText, row.shopText);
        EXPECT_EQ(televisionText, row.televisionText);

        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        std::vector<std::string> fillGifts;
        for (const auto& shop : fill["shopCartInfoList"])
            for (const auto& goods : shop["shopGoodsList"])
                for (const auto& promotion : goods.value("itemPromList", Json::array()))
                    if (promotion.value("promType", 0) == 5)
                        fillGifts.push_back(goods.value("skuID", "") + " " + promotion.value("promLabel", "") + " "
                            + promotion.value("promDesc", ""));
        std::sort(fillGifts.begin(), fillGifts.end());
        EXPECT_EQ(fillGifts, row.fillGifts);

        auto submitted = call("/order/checkout/submitOrder.jsp");
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        Json listed;
        for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                     .value("orderlist", Json::array()))
            if (order.value("orderId", "") == orderId)
                listed = order;
        ASSERT_TRUE(listed.is_object());
        std::vector<std::string> orderGifts;
        for (const auto& product : listed["orderProducts"])
            if (product.value("itemType", 0) == 2) {
                orderGifts.push_back(product.value("prodName", ""));
                EXPECT_EQ(product.value("salePrice", ""), "0.00");
            }
        EXPECT_EQ(orderGifts, row.orderGifts);
        EXPECT_EQ(listed.value("orderTotalAmount", ""), fill.value("payAmount", ""));
        auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        size_t detailGifts = 0;
        for (const auto& goods : detail.value(Json::json_pointer("/orderDetailInfoModel/productInfos"), Json::array()))
            detailGifts += goods.value("freeGiftForItem", Json::array()).size();
        EXPECT_EQ(detailGifts, row.orderGifts.size());
        EXPECT_EQ(at(detail, "/headInfo/orderHeadInfo/total"), fill.value("payAmount", ""));

        // Received, the order waits for reviews of its goods, not of gifts that are no goods of the store.
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", orderId); });
        Clock::advance(20 * 3600);
        ASSERT_EQ(call("/order/orderprocessing/confirmReceiveOrderNew.jsp", { { "orderId", orderId } })
                      .value("isSuccess", ""),
            "Y");
        std::multiset<std::string> waiting;
        for (const auto& goods : call("/profile/unEvaluationPartsList.jsp").value("goodsList", Json::array()))
            if (goods.value("orderID", "") == orderId)
                waiting.insert(goods.value("skuID", ""));
        std::multiset<std::string> bought;
        for (const auto& [skuID, count] : row.lines)
            bought.insert(skuID);
        EXPECT_EQ(waiting, bought);
    }
}

// An exchange-buy promotion a goods carries heads that goods' cart group with its goods on offer; the one chosen joins
// the group at the promotion's price, and the fill order and the order sell it at that price.
TEST_F(DemoPromotionPagesTest, AnExchangeBuyOffersItsGoodsAndSellsTheChosenAtItsPrice)
{
    for (const auto& promotion : DemoCatalogue::promotions())
        if (promotion.kind == DemoCatalogue::Promotion::Kind::ExchangeBuy) {
            EXPECT_FALSE(promotion.exchanges.empty()) << promotion.id << " offers nothing";
        }
    struct Row {
        const char* name;
        const char* skuID; // The goods under the promotion, one in the cart.
        const char* promId;
        const char* goodsNo; // The exchange goods chosen.
        const char* exchangeSku;
        const char* price;
    };
    const Row rows[] = {
        { "the 65-inch television's", "1011001", "PM21", "A91011", "9100011", "99.00" },
        { "the 55-inch television's", "1000001", "P2001", "A91001", "9100001", "19.90" },
    };
    logIn("tulo_demo");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"]
                = { { "lines", Json::array({ { { "skuID", row.skuID }, { "count", 1 }, { "selected", true } } }) } };
            state.section("checkout").erase("tulo_demo");
        });
        // The promotion of the goods' group, and the skus of that group's lines.
        auto groupOf = [&](const Json& cart) {
            std::pair<Json, std::set<std::string>> found;
            for (const auto& shop : cart["shopCartInfoList"])
                for (const auto& group : shop["normalCartGroups"]) {
                    std::set<std::string> skus;
                    for (const auto& item : group["itemList"])
                        skus.insert(item.value("skuID", ""));
                    if (!skus.count(row.skuID))
                        continue;
                    found.second = skus;
                    // The cart shows a group's first promotion alone.
                    auto heading = group.value(Json::json_pointer("/generalPromotions/0"), Json());
                    if (heading.is_object() && heading.value("promId", "") == row.promId)
                        found.first = heading;
                }
            return found;
        };
        auto [offer, before] = groupOf(call("/order/cart/cartQueryV2.jsp"));
        ASSERT_TRUE(offer.is_object()) << "its group is not headed by it";
        Json offered;
        for (const auto& goods : offer.value("huangouLists", Json::array()))
            if (goods.value("skuId", "") == row.exchangeSku)
                offered = goods;
        ASSERT_TRUE(offered.is_object()) << offer.dump();
        EXPECT_EQ(offered.value("price", ""), row.price);

        auto added = call("/order/cart/cartAdd.jsp", { { "prdAndSkus", std::string(row.goodsNo) + "_" + row.exchangeSku },
                                                         { "goodsType", "4" }, { "pId", row.promId } });
        ASSERT_EQ(added.value("isSuccess", ""), "Y") << added.dump();
        auto cart = call("/order/cart/cartQueryV2.jsp");
        auto [chosen, after] = groupOf(cart);
        EXPECT_EQ(after, (std::set<std::string> { row.skuID, row.exchangeSku }));
        EXPECT_EQ(chosen.value("selectNum", ""), "1");

        ASSERT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "Y");
        auto fill = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp");
        std::set<std::string> filled;
        for (const auto& shop : fill["shopCartInfoList"])
            for (const auto& goods : shop["shopGoodsList"])
                filled.insert(goods.value("skuID", ""));
        EXPECT_EQ(filled, after);
        auto submitted = call("/order/checkout/submitOrder.jsp");
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        Json listed;
        for (const auto& order : call("/profile/order/newUserOrderListView.jsp",
                 { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } })
                                     .value("orderlist", Json::array()))
            if (order.value("orderId", "") == submitted.value("orderId", ""))
                listed = order;
        ASSERT_TRUE(listed.is_object());
        EXPECT_EQ(listed.value("orderTotalAmount", ""), fill.value("payAmount", ""));
        std::string sold;
        for (const auto& product : listed["orderProducts"])
            if (product.value("skuid", "") == row.exchangeSku)
                sold = product.value("salePrice", "");
        EXPECT_EQ(sold, row.price) << listed.dump();

        // Without the goods that reach its threshold the promotion sells nothing: its goods cannot be ticked.
        store->changeState([&](DemoState& state) {
            state.section("cart")["users"]["tulo_demo"] = { { "lines",
                Json::array({ { { "skuID", row.skuID }, { "count", 1 }, { "selected", false } },
                    { { "skuID", row.exchangeSku }, { "count", 1 }, { "selected", true } } }) } };
        });
        Json alone;
        auto withoutIt = call("/order/cart/cartQueryV2.jsp");
        for (const auto& shop : withoutIt["shopCartInfoList"])
            for (const auto& group : shop["normalCartGroups"])
                for (const auto& item : group["itemList"])
                    if (item.value("skuID", "") == row.exchangeSku)
                        alone = item;
        ASSERT_TRUE(alone.is_object()) << withoutIt.dump();
        EXPECT_EQ(alone.value("canSelect", ""), "N");
        EXPECT_EQ(alone.value("goodIsSelected", ""), "N");
        EXPECT_EQ(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } }).value("isSuccess", ""), "N");
    }
}

// The goods page's coupon sheet offers its shop's coupons, and each collected is the coupon the sheet showed.
TEST_F(DemoPromotionPagesTest, AGoodsPageOffersItsShopsCouponsAndEachCollectedIsTheOneShown)
{
    logIn("tulo_demo");
    auto sheet = [&](int productType) {
        return call("/product/canGetTickets.jsp", { { "productType", productType } }).value("tickets", Json::array());
    };
    for (int productType : { 0, 1 }) {
        SCOPED_TRACE(productType);
        auto tickets = sheet(productType);
        ASSERT_FALSE(tickets.empty());
        for (const auto& ticket : tickets) {
            const auto* coupon = DemoCatalogue::shopCouponOf(ticket.value("code", ""));
            ASSERT_NE(coupon, nullptr);
            EXPECT_EQ(std::string(coupon->shop), productType == 1 ? "bbc" : "tulo");
            EXPECT_EQ(ticket.value("denomination", ""), coupon->amount);
            EXPECT_EQ(ticket.value("limitprice", ""), std::string("满") + coupon->threshold + "减" + coupon->amount);
            EXPECT_EQ(ticket.value("ticketState", -1), coupon->isGone ? 1 : 0);
        }
    }
    auto taken = call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C202" } });
    ASSERT_EQ(taken.value("status", ""), "Y");
    auto wallet = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", 1 } });
    EXPECT_NE(wallet.dump().find("途洛自营商品满999元可用"), std::string::npos) << wallet.dump().substr(0, 400);
    auto collected = sheet(0);
    auto shown = std::find_if(
        collected.begin(), collected.end(), [](const Json& ticket) { return ticket.value("code", "") == "C202"; });
    ASSERT_NE(shown, collected.end());
    EXPECT_EQ(shown->value("ticketState", -1), 2);
    EXPECT_EQ(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C203" } }).value("isReceive", -1), 3);
    EXPECT_EQ(call("/promotion/takeUpAllCoupon.jsp", { { "couponParam", "C999" } }).value("isSuccess", ""), "N");
}

// A sale's window is a fact of the sale: the activity list and every brand channel give each sale the same start and
// end after the clock has passed midnight, and its countdown has run down by the time passed.
TEST_F(DemoPromotionPagesTest, ABrandSalesWindowStaysPutAsTheClockPassesMidnight)
{
    struct Listing {
        const char* path;
        Json body;
    };
    const std::vector<Listing> listings { { "/activities/activitiesList.jsp", { { "currentPage", 1 } } },
        { "/activities/activitiesList.jsp", { { "currentPage", 2 } } },
        { "/promotion/videdoz/vipBrand.jsp", { { "keyword", "fushi" } } },
        { "/promotion/videdoz/vipBrand.jsp", { { "keyword", "shouji" } } } };
    auto windows = [&] {
        std::vector<std::pair<std::string, long long>> found;
        for (const auto& listing : listings)
            for (const auto& sale : call(listing.path, listing.body).value("activityList", Json::array()))
                found.push_back({ sale.value("activityId", "") + " " + sale.value("startDate", "") + " 至 "
                        + sale.value("endDate", ""),
                    sale.value("delayEndTime", -1LL) });
        return found;
    };
    auto before = windows();
    ASSERT_GT(before.size(), 10u);
    // To one o'clock of the next day in the store's zone.
    auto passed = DemoClock::dayStart(1) + 3600 - DemoClock::now();
    Clock::advance(passed);
    auto after = windows();
    ASSERT_EQ(after.size(), before.size());
    for (size_t index = 0; index < before.size(); ++index) {
        EXPECT_EQ(after[index].first, before[index].first);
        if (before[index].second > 0) {
            EXPECT_NEAR(static_cast<double>(after[index].second),
                std::max(0.0, static_cast<double>(before[index].second) - passed), 1.0)
                << before[index].first;
        }
    }
}
