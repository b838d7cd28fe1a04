// The channel pages: the rush-buy channel's goods as its pages and its goods page show them (each goods of its own
// picture, the same on its list and its goods page, and a brand sale's previews the goods its page sells, at their
// price), and the promotion pages' own pictures.

#include "demo/store/routes/DemoCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Holds the store's lists against the goods pages they lead to: a test reads a channel, brand,
// activity or home page, follows the item ids in it and compares the name, price, picture or shop
// mark on both sides. Goods ids, prices and names mostly come from the replies themselves, so the
// tests check agreement between pages more than fixed values. One test signs in and carries goods
// from the cart request to the finished order, and another moves the store's clock. Loops over
// replies are paired with a count or a check for emptiness, because a loop over an empty list
// would pass without comparing anything.
class DemoChannelPagesTest : public DemoStoreRunTest {
protected:
    // The goods of a content page's goods floors, each its "goodsBean".
    static std::vector<Json> goodsOfPage(const std::string& keyProms)
    {
        std::vector<Json> goods;
        auto page = call("/promotion/promscms/promscms.jsp", { { "keyProms", keyProms } });
        // A floor without a goodsTemplet adds nothing, and a failed or empty reply gives an empty
        // vector, not an error. Callers have to check for themselves that goods were found.
        for (const auto& floor : page.value("templetList", Json::array())) {
            for (const auto& each : floor.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array()))
                goods.push_back(each.value("goodsBean", Json::object()));
        }
        return goods;
    }
};

}

TEST_F(DemoChannelPagesTest, EachGoodsShowsItsOwnPictureOnItsListAndItsGoodsPage)
{
    call("/promotion/promscms/promscms.jsp", { { "keyProms", "channelrushLbuyBN89" } });
    // Keyed by picture, not by name, so that a second goods using a picture already seen can be
    // caught.
    std::map<std::string, std::string> nameOfPicture;
    size_t checked = 0;
    for (const char* key : { "qgSlot1", "qgBrand1-0" }) {
        for (const auto& bean : goodsOfPage(key)) {
            auto name = bean.value("skuName", "");
            auto picture = bean.value("skuThumbImgUrl", "");
            SCOPED_TRACE(name + " " + picture);
            // emplace keeps the entry already there, so owner is the first goods seen with this
            // picture. The same goods met again on the brand page passes; a goods of another name
            // fails.
            auto [owner, isNew] = nameOfPicture.emplace(picture, name);
            EXPECT_EQ(owner->second, name) << "one picture, two goods";
            // The rushBuyItemId in the list's priceBean is what the goods page takes as
            // salePromoItemId.
            auto shown = call("/rushbuy/rushBuyGoodsDisplay.jsp",
                { { "salePromoItemId", bean.value(Json::json_pointer("/priceBean/rushBuyItemId"), "") } });
            EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuName"), ""), name);
            EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuThumbImgUrl"), ""), picture);
            ++checked;
        }
    }
    // At least 13 goods must be compared and at least 12 different pictures seen. The second bound
    // is lower, which leaves room for a goods that is listed twice.
    EXPECT_GT(checked, 12u);
    EXPECT_GT(nameOfPicture.size(), 11u);
}

TEST_F(DemoChannelPagesTest, ABrandSalePreviewsTheGoodsItsPageSellsAtTheirPrice)
{
    auto brands = call("/promotion/brandlist/brandlist.jsp", { { "brandStatus", 1 }, { "pageNo", 1 } })
                      .value("brandList", Json::array());
    size_t previewed = 0;
    for (const auto& brand : brands) {
        // The goods of the brand's page by skuID, built anew for each brand, so a preview cannot
        // be matched with a goods that only another brand sells. The brand's key serves as the
        // keyProms of its page.
        std::map<std::string, Json> sold;
        for (const auto& bean : goodsOfPage(brand.value("key", "")))
            sold[bean.value("skuID", "")] = bean;
        for (const auto& preview : brand.value("brandGoodsBeans", Json::array())) {
            SCOPED_TRACE(preview.dump());
            auto bean = sold.find(preview.value("skuID", ""));
            // Has to be an ASSERT, since the lines below read through the iterator.
            ASSERT_NE(bean, sold.end());
            EXPECT_EQ(
                preview.value("itemId", ""), bean->second.value(Json::json_pointer("/priceBean/rushBuyItemId"), ""));
            // Prices are compared as text, so they must agree in their format as well as in their
            // value.
            EXPECT_EQ(preview.value("skuRushBuyPrice", ""),
                bean->second.value(Json::json_pointer("/priceBean/skuRushBuyPrice"), ""));
            EXPECT_EQ(preview.value("skuThumbImgUrl", ""), bean->second.value("skuThumbImgUrl", ""));
            ++previewed;
        }
    }
    EXPECT_GT(previewed, 0u);
}

// A promotion page's background, banner and service icons are pictures of its own, not a goods' picture.
TEST_F(DemoChannelPagesTest, ThePromotionPagesShowTheirOwnPicturesNotAGoodsPicture)
{
    std::set<std::string> goodsPictures;
    for (const auto& goods : DemoCatalogue::cartGoods())
        goodsPictures.insert(DemoCatalogue::pictureOf(goods).substr(std::string("https://").size()));
    std::vector<std::string> shown;
    for (const char* activity : { "A1", "A2", "A3" }) {
        auto page = call("/activities/generalActivityGoods.jsp", { { "activityId", activity }, { "currentPage", 1 } });
        for (const char* key : { "bgImgUrl", "bananerImgUrl" })
            shown.push_back(page.value(Json::json_pointer(std::string("/activityExtendAttr/") + key), ""));
    }
    for (const auto& entry :
        call("/promotion/moreservices/newMoreServices.jsp", Json::object()).value("moreServicesList", Json::array()))
        shown.push_back(entry.value("moreServiceImg", ""));
    std::set<std::string> icons;
    size_t pictures = 0;
    for (const auto& picture : shown) {
        // An empty address is skipped and not counted, so a page may leave a picture out as long
        // as the total below is still reached.
        if (picture.empty())
            continue;
        ++pictures;
        SCOPED_TRACE(picture);
        auto host = picture.find("://");
        auto path = host == std::string::npos ? picture : picture.substr(picture.find('/', host + 3));
        // Matching by ending finds a goods' picture even when the page serves the same path from
        // another host.
        for (const auto& goods : goodsPictures)
            EXPECT_FALSE(goods.ends_with(path)) << "the picture of a goods";
        // Only addresses containing "service-" must differ from one another; the activity pages
        // may share a background or a banner.
        if (picture.find("service-") != std::string::npos) {
            EXPECT_TRUE(icons.insert(picture).second) << "two services, one icon";
        }
    }
    // The three activities give at most 3 x 2 = 6 pictures, so passing 6 takes at least one from
    // the services list as well.
    EXPECT_GT(pictures, 6u);
}

// A goods of the activity rush-buy lists opens its own goods page at the list's name, price and picture.
TEST_F(DemoChannelPagesTest, AnActivityRushBuyGoodsOpensAtItsListsNameAndPrice)
{
    // Gathers two sources, the activity's own list and the home page's time groups, so one goods
    // may be in it more than once.
    std::vector<Json> listed;
    for (const auto& goods :
        call("/activities/rushbuyActivityGoods.jsp", { { "currentPage", 1 } }).value("rushBuyGoodsList", Json::array()))
        listed.push_back(goods);
    for (const auto& group : call("/promotion/homepagelimitbuy/homePageLimitbuy.jsp", Json::object())
                                 .value("timeGroupList", Json::array())) {
        for (const auto& goods : group.value("rushBuyGoodsList", Json::array()))
            listed.push_back(goods);
    }
    std::set<std::string> names;
    std::set<std::string> pictures;
    size_t opened = 0;
    for (const auto& goods : listed) {
        auto itemId = goods.value("rushBuyItemId", "");
        // A goods without an item id has no page to open. It is left out of the count, so too many
        // of these would fail the bound below.
        if (itemId.empty())
            continue;
        SCOPED_TRACE(itemId);
        auto shown = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", itemId } });
        EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuName"), ""), goods.value("skuName", ""));
        // The same price has two names: skuRushBuyPrice in the list and skuGrouponBuyPrice on the
        // goods page.
        EXPECT_EQ(
            shown.value(Json::json_pointer("/skuList/0/skuGrouponBuyPrice"), ""), goods.value("skuRushBuyPrice", ""));
        EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuThumbImgUrl"), ""), goods.value("skuThumbImgUrl", ""));
        names.insert(goods.value("skuName", ""));
        pictures.insert(goods.value("skuThumbImgUrl", ""));
        ++opened;
    }
    EXPECT_GT(opened, 10u);
    // Sets drop the repeats between the two lists. Two goods of different names sharing one
    // picture would leave fewer pictures than names.
    EXPECT_EQ(pictures.size(), names.size()) << "each goods its own picture";
}

// A goods the rush-buy channel or the activity list sells is bought at the price, limit and stock its page shows,
// through the fill order to the order; one whose sale is not running is refused with the store's words.
TEST_F(DemoChannelPagesTest, AChannelGoodsIsBoughtAtItsPagesPriceOnlyWhileItsSaleRuns)
{
    ASSERT_TRUE(logIn());
    call("/promotion/promscms/promscms.jsp", { { "keyProms", "channelrushLbuyBN89" } });
    call("/activities/rushbuyActivityGoods.jsp", { { "currentPage", 1 } });
    struct Row {
        const char* item;
        long long count;
        const char* refusal; // "" where it is bought.
    };
    // The order of the rows matters, because pieces bought by one row count against the limit in
    // later ones. Two of R-qgSlot1-t2 use up the limit of 2, so one R-qgSlot1-g2 is then refused.
    // The other way round, the single g2 would be bought and the two of t2 would make 3 and be
    // refused.
    const Row rows[] = {
        { "R-qgSlot1-g3", 2, "" },
        { "R-qgSlot1-g4", 3, "每人限购2件" },
        { "R-qgBrand1-0-g1", 1, "" },
        { "AR-2", 1, "" },
        { "R-qgSlot1-t0", 1, "该商品已抢光" },
        // The slot's hot three are its list's first goods: their pieces count against one per-person limit.
        { "R-qgSlot1-t2", 2, "" },
        { "R-qgSlot1-g2", 1, "每人限购2件" },
        { "R-qgSlot0-g2", 1, "您参与的抢购活动已结束，请重新选择" },
        { "R-qgSlot2-g2", 1, "该商品尚未开始，敬请期待" },
        { "AR-1", 1, "该商品尚未开始，敬请期待" },
        { "AR-3", 1, "该商品已抢光" },
        { "AR-4", 1, "您参与的抢购活动已结束，请重新选择" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        auto page = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", row.item } })
                        .value(Json::json_pointer("/skuList/0"), Json::object());
        // The skuID and goodsNo sent are those the item's own page shows, so the purchase follows
        // the page and not numbers fixed in the table.
        auto skuID = page.value("skuID", "");
        auto added = call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", 3 }, { "skuID", skuID }, { "goodsNo", page.value("goodsNo", "") },
                { "salePromoItem", row.item }, { "buyCount", row.count } });
        // Tests the first character, so an empty refusal means that the row is to be bought.
        if (*row.refusal) {
            // Falls back from failReason to errorMessage and then to the whole reply, so a
            // purchase that is wrongly accepted fails with its reply shown. A refused row stops
            // here, having nothing to check out.
            EXPECT_EQ(added.value("failReason", added.value("errorMessage", added.dump())), row.refusal)
                << added.dump();
            continue;
        }
        ASSERT_EQ(added.value("isSuccess", ""), "Y") << added.dump();
        auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", 3 } });
        auto line = detail.value(Json::json_pointer("/shopGoodsList/0"), Json::object());
        EXPECT_EQ(line.value("skuName", ""), page.value("skuName", ""));
        EXPECT_EQ(line.value("originalPrice", ""), page.value("skuGrouponBuyPrice", ""));
        // The delivery screen describes the goods the fill order sells.
        auto shipping = call("/order/checkout/orderShippingInfo.jsp", { { "businessType", 3 } });
        // The fallback "?" matters: empty text would be found in any reply, and a missing name
        // would pass.
        EXPECT_NE(shipping.dump().find(page.value("skuName", "?")), std::string::npos) << shipping.dump();
        auto price = Decimal::fromString(page.value("skuGrouponBuyPrice", ""));
        // The total is worked out in Decimal, not floating point, and put into the store's own
        // money text before comparing. For R-qgSlot1-g3, bought by two, it must be twice the
        // page's price.
        EXPECT_EQ(detail.value("orderAmount", ""), DemoCatalogue::moneyText(price * Decimal::fromInteger(row.count)));
        // A flash-sale order carries the picture's code. DemoBuyNowTest takes that code from the
        // DemoStore.couponCaptcha setting, while here it is written out, so a change of the
        // setting has to be weighed against this line.
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", 3 }, { "captcha", "7364" } });
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        // From here on the fill order's payAmount is the reference: the cashier and the order must
        // both ask for exactly that.
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""), detail.value("payAmount", ""));
        auto order = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(order.value(Json::json_pointer("/headInfo/orderHeadInfo/total"), ""), detail.value("payAmount", ""));
        EXPECT_NE(order.dump().find(page.value("skuName", "?")), std::string::npos) << order.dump();
        // Orders of earlier rows are listed too, so the loop picks this one out by its id. The
        // page of 50 leaves ample room for the four orders this test places.
        auto listed = call("/profile/order/newUserOrderListView.jsp",
            { { "orderStatus", 1 }, { "pageSize", 50 }, { "currentPage", 1 } });
        for (const auto& each : listed.value("orderlist", Json::array())) {
            if (each.value("orderId", "") != orderId)
                continue;
            EXPECT_EQ(each.value(Json::json_pointer("/orderProducts/0/prodName"), ""), page.value("skuName", ""));
            EXPECT_EQ(
                each.value(Json::json_pointer("/orderProducts/0/imageurl"), ""), page.value("skuThumbImgUrl", ""));
        }
    }
}

// Every list marks a goods as sold by the shop its goods page names: the store's own ("N") or a marketplace shop's.
TEST_F(DemoChannelPagesTest, EveryListMarksAGoodsAsTheShopItsGoodsPageNames)
{
    struct Listed {
        std::string mark; // The list's "isBBC".
        std::string pageMark; // The goods page's "isBbc".
    };
    // The two kinds of goods page keep the mark in different places: the rush-buy page at the top
    // of its reply, the ordinary page under /data/itemInfo.
    auto rushPage = [](const std::string& itemId) {
        return call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", itemId } }).value("isBbc", "");
    };
    auto goodsPage = [](const std::string& goodsNo, const std::string& skuID) {
        return call("/product/newProductShow.jsp", { { "goodsNo", goodsNo }, { "skuID", skuID } })
            .value(Json::json_pointer("/data/itemInfo/isBbc"), "");
    };
    struct Row {
        const char* list;
        // A function and not a ready list, so the requests are made when the row's turn comes,
        // under its trace. The functions capture this test's locals by reference and must not
        // outlive it.
        std::function<std::vector<Listed>()> listed;
    };
    const Row rows[] = {
        { "the rush-buy channel's slot",
            [&] {
                std::vector<Listed> listed;
                // Walks the floors itself instead of using goodsOfPage, because the mark sits
                // beside the goodsBean and that helper returns the goodsBean alone.
                auto page = call("/promotion/promscms/promscms.jsp", { { "keyProms", "qgSlot1" } });
                for (const auto& floor : page.value("templetList", Json::array()))
                    for (const auto& goods : floor.value(Json::json_pointer("/goodsTemplet/goodsList"), Json::array()))
                        listed.push_back({ goods.value("isBBC", ""),
                            rushPage(goods.value(Json::json_pointer("/goodsBean/priceBean/rushBuyItemId"), "")) });
                return listed;
            } },
        { "the brand sales' previews",
            [&] {
                std::vector<Listed> listed;
                for (const auto& brand : call("/promotion/brandlist/brandlist.jsp",
                         { { "brandStatus",
                             1 } }).value("brandList", Json::array()))
                    for (const auto& preview : brand.value("brandGoodsBeans", Json::array()))
                        listed.push_back({ preview.value("isBBC", ""), rushPage(preview.value("itemId", "")) });
                return listed;
            } },
        { "the group-buy channel",
            [&] {
                std::vector<Listed> listed;
                auto page = call("/promotion/promscms/promscms.jsp", { { "keyProms", "ntwqcqsVoeaGv2Flbni1uM" } });
                // Searches the reply at any depth for objects holding both isBBC and itemId, and
                // does not look inside one it has matched. It is a std::function captured by
                // reference because a lambda cannot call itself by name.
                std::function<void(const Json&)> collect = [&](const Json& value) {
                    if (value.is_object() && value.contains("isBBC") && value.contains("itemId")) {
                        auto detail = call("/groupon/grouponSearch/detaildisplay/newGroupOnDetailDisplay.jsp",
                            { { "salePromoItemId", value.value("itemId", "") } });
                        auto sku = detail.value(Json::json_pointer("/skuList/0"), Json::object());
                        // Both the activity's page and the goods' own page.
                        listed.push_back({ value.value("isBBC", ""), detail.value("isBbc", "") });
                        // Without a sku there is no goodsNo or skuID to open the ordinary page
                        // with, so only the activity's page is compared.
                        if (!sku.empty())
                            listed.push_back({ value.value("isBBC", ""),
                                goodsPage(sku.value("goodsNo", ""), sku.value("skuID", "")) });
                    } else if (value.is_structured())
                        for (const auto& child : value)
                            collect(child);
                };
                collect(page);
                return listed;
            } },
        { "the home's floors and the mobile-exclusive channel",
            [&] {
                std::vector<Listed> listed;
                std::function<void(const Json&)> collect = [&](const Json& value) {
                    // A goods with a rushBuyItemId is not compared with its ordinary page; the
                    // search goes on into its children instead. The contains checks must come
                    // first, because reading a missing key of a const Json is undefined. The
                    // bean's productID is what the goods page takes as goodsNo.
                    if (value.is_object() && value.contains("isBBC") && value.contains("goodsBean")
                        && !value["goodsBean"].value("priceBean", Json::object()).contains("rushBuyItemId"))
                        listed.push_back({ value.value("isBBC", ""),
                            goodsPage(
                                value["goodsBean"].value("productID", ""), value["goodsBean"].value("skuID", "")) });
                    else if (value.is_structured())
                        for (const auto& child : value)
                            collect(child);
                };
                for (const char* key : { "homeAp2HmunFW6New", "channelVz8G5sR025z" })
                    collect(call("/promotion/promscms/promscms.jsp", { { "keyProms", key } }));
                for (const char* module : { "M1", "M2", "M3" })
                    collect(call("/promotion/promscms/pagePromscms.jsp", { { "moduleId", module } }));
                return listed;
            } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        auto listed = row.listed();
        // Without this, a list that came back empty would pass, as the loop below would compare
        // nothing.
        ASSERT_FALSE(listed.empty());
        for (const auto& goods : listed)
            EXPECT_EQ(goods.mark, goods.pageMark);
    }
}

// Every limited-time floor of the home page (the one the tab draws and the newer one) counts down to the end of the
// channel's slot on sale, on the store's clock, and sells that slot's goods.
TEST_F(DemoChannelPagesTest, EveryHomeRushFloorCountsDownToItsSlotsEnd)
{
    // Fetches the home page on each call, because the countdown has to be read after the clock has
    // moved.
    auto floors = [] {
        std::vector<Json> found;
        auto home = call("/promotion/promscms/promscms.jsp", { { "keyProms", "homeAp2HmunFW6New" } });
        for (const auto& templet : home.value("templetList", Json::array()))
            if (templet.value("templetCode", "") == "rushBuyTemplet")
                found.push_back(templet.value("rushBuyTemplet", Json::object()));
        return found;
    };
    // The step of 0 checks the clock as it stands; the later ones show that the countdown follows
    // the clock and is not a fixed number.
    for (double step : { 0.0, 600.0, 1800.0 }) {
        Clock::advance(step);
        SCOPED_TRACE(step);
        auto shown = floors();
        // Exactly two floors are required, so losing one of them cannot go unnoticed, and shown[0]
        // below is sure to exist.
        ASSERT_EQ(shown.size(), 2u);
        for (const auto& floor : shown) {
            auto goods = floor.value("goodsList", Json::array());
            ASSERT_GE(goods.size(), 2u);
            // endDate is text in milliseconds, and the division brings it to the seconds of the
            // clock: "1000000" becomes 1000.
            auto end = std::atoll(
                           goods[0].value(Json::json_pointer("/goodsBean/priceBean/endDate"), std::string("0")).c_str())
                / 1000;
            // The clock's fraction is dropped before subtracting: with an end of 1000 and a clock
            // at 400.7 the floor must show 600. A floor without delayTime reads as -1, which no
            // slot still on sale can match.
            EXPECT_EQ(floor.value("delayTime", -1LL), end - static_cast<long long>(Clock::now()));
            EXPECT_EQ(floor.value("rondaId", ""), shown[0].value("rondaId", ""));
            // Both floors are held against the first, so they must list the same goods in the same
            // order with equal fields.
            EXPECT_EQ(goods, shown[0].value("goodsList", Json::array()));
        }
    }
}
