// The channel pages: the rush-buy channel's goods as its pages and its goods page show them (each goods of its own
// picture, the same on its list and its goods page, and a brand sale's previews the goods its page sells, at their
// price), and the promotion pages' own pictures.

#include "demo/store/routes/DemoCatalogue.h"
#include "platform/core/Decimal.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>

namespace {

class DemoChannelPagesTest : public DemoStoreRunTest {
protected:
    // The goods of a content page's goods floors, each its "goodsBean".
    static std::vector<Json> goodsOfPage(const std::string& keyProms)
    {
        std::vector<Json> goods;
        auto page = call("/promotion/promscms/promscms.jsp", { { "keyProms", keyProms } });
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
    std::map<std::string, std::string> nameOfPicture;
    size_t checked = 0;
    for (const char* key : { "qgSlot1", "qgBrand1-0" }) {
        for (const auto& bean : goodsOfPage(key)) {
            auto name = bean.value("skuName", "");
            auto picture = bean.value("skuThumbImgUrl", "");
            SCOPED_TRACE(name + " " + picture);
            auto [owner, isNew] = nameOfPicture.emplace(picture, name);
            EXPECT_EQ(owner->second, name) << "one picture, two goods";
            auto shown = call("/rushbuy/rushBuyGoodsDisplay.jsp",
                { { "salePromoItemId", bean.value(Json::json_pointer("/priceBean/rushBuyItemId"), "") } });
            EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuName"), ""), name);
            EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuThumbImgUrl"), ""), picture);
            ++checked;
        }
    }
    EXPECT_GT(checked, 12u);
    EXPECT_GT(nameOfPicture.size(), 11u);
}

TEST_F(DemoChannelPagesTest, ABrandSalePreviewsTheGoodsItsPageSellsAtTheirPrice)
{
    auto brands = call("/promotion/brandlist/brandlist.jsp", { { "brandStatus", 1 }, { "pageNo", 1 } })
                      .value("brandList", Json::array());
    size_t previewed = 0;
    for (const auto& brand : brands) {
        std::map<std::string, Json> sold;
        for (const auto& bean : goodsOfPage(brand.value("key", "")))
            sold[bean.value("skuID", "")] = bean;
        for (const auto& preview : brand.value("brandGoodsBeans", Json::array())) {
            SCOPED_TRACE(preview.dump());
            auto bean = sold.find(preview.value("skuID", ""));
            ASSERT_NE(bean, sold.end());
            EXPECT_EQ(
                preview.value("itemId", ""), bean->second.value(Json::json_pointer("/priceBean/rushBuyItemId"), ""));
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
        if (picture.empty())
            continue;
        ++pictures;
        SCOPED_TRACE(picture);
        auto host = picture.find("://");
        auto path = host == std::string::npos ? picture : picture.substr(picture.find('/', host + 3));
        for (const auto& goods : goodsPictures)
            EXPECT_FALSE(goods.ends_with(path)) << "the picture of a goods";
        if (picture.find("service-") != std::string::npos)
            EXPECT_TRUE(icons.insert(picture).second) << "two services, one icon";
    }
    EXPECT_GT(pictures, 6u);
}

// A goods of the activity rush-buy lists opens its own goods page at the list's name, price and picture.
TEST_F(DemoChannelPagesTest, AnActivityRushBuyGoodsOpensAtItsListsNameAndPrice)
{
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
        if (itemId.empty())
            continue;
        SCOPED_TRACE(itemId);
        auto shown = call("/rushbuy/rushBuyGoodsDisplay.jsp", { { "salePromoItemId", itemId } });
        EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuName"), ""), goods.value("skuName", ""));
        EXPECT_EQ(
            shown.value(Json::json_pointer("/skuList/0/skuGrouponBuyPrice"), ""), goods.value("skuRushBuyPrice", ""));
        EXPECT_EQ(shown.value(Json::json_pointer("/skuList/0/skuThumbImgUrl"), ""), goods.value("skuThumbImgUrl", ""));
        names.insert(goods.value("skuName", ""));
        pictures.insert(goods.value("skuThumbImgUrl", ""));
        ++opened;
    }
    EXPECT_GT(opened, 10u);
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
    const Row rows[] = {
        { "R-qgSlot1-g3", 2, "" },
        { "R-qgSlot1-g4", 3, "每人限购2件" },
        { "R-qgBrand1-0-g1", 1, "" },
        { "AR-2", 1, "" },
        { "R-qgSlot1-t0", 1, "该商品已抢光" },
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
        auto skuID = page.value("skuID", "");
        auto added = call("/order/cart/cartSingleAdd.jsp",
            { { "businessType", 3 }, { "skuID", skuID }, { "goodsNo", page.value("goodsNo", "") },
                { "salePromoItem", row.item }, { "buyCount", row.count } });
        if (*row.refusal) {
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
        EXPECT_NE(shipping.dump().find(page.value("skuName", "?")), std::string::npos) << shipping.dump();
        auto price = Decimal::fromString(page.value("skuGrouponBuyPrice", ""));
        EXPECT_EQ(detail.value("orderAmount", ""), DemoCatalogue::moneyText(price * Decimal::fromInteger(row.count)));
        auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", 3 }, { "captcha", "7364" } });
        ASSERT_EQ(submitted.value("isSuccess", ""), "Y") << submitted.dump();
        auto orderId = submitted.value("orderId", "");
        auto cashier = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", orderId } });
        EXPECT_EQ(cashier.value(Json::json_pointer("/cashierHeadInfo/payAmount"), ""), detail.value("payAmount", ""));
        auto order = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", orderId } });
        EXPECT_EQ(order.value(Json::json_pointer("/headInfo/orderHeadInfo/total"), ""), detail.value("payAmount", ""));
        EXPECT_NE(order.dump().find(page.value("skuName", "?")), std::string::npos) << order.dump();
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
