// The group-buy channel: its category list (six child categories, one with a long name and one without a name)
// and its content page (a banner, today's group buys, brand groups, a promotions floor and five hot goods, the
// activities of the group-buy goods page).

#include "demo/store/routes/GroupBuyChannelRoutes.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* channelPageKey = "ntwqcqsVoeaGv2Flbni1uM";
constexpr const char* channelPictures = "https://m.tulo.example/pictures/product/";

Json channelCategories()
{
    Json children = Json::array();
    const char* names[]
        = { "服饰鞋包", "数码家电", "美食特产", "家居日用家居日用家居日用家居日用", nullptr, "母婴玩具" };
    int id = 101;
    for (const auto* name : names)
        children.push_back({ { "categoryId", std::to_string(id++) }, { "categoryName", name ? Json(name) : Json() } });
    return { { "isSuccess", "Y" },
        { "categoryList", Json::array({ { { "categoryId", "100" }, { "childCategoryList", children } } }) } };
}

// A content goods entry of a group-buy activity over a catalogue SKU.
Json channelGoods(const char* itemId, const char* skuID, const char* price, int saleState)
{
    const auto* goods = DemoCatalogue::cartGoodsOfSku(skuID);
    std::string name = goods ? DemoJson::text(*goods, "skuName") : "团购商品";
    return { { "goodsType", 2 }, { "itemId", itemId }, { "goodsId", skuID }, { "isBBC", "N" },
        { "goodsBean",
            { { "skuID", skuID }, { "skuName", name },
                { "skuThumbImgUrl", std::string(channelPictures) + "P1001-black.png" },
                { "priceBean",
                    { { "skuGrouponBuyPrice", price }, { "skuOriginalPrice", "0.00" }, { "saleState", saleState },
                        { "salePromoItem", itemId } } } } } };
}

Json channelPage()
{
    Json hot = Json::array({ channelGoods("TG1", "1001001", "79.00", 1), channelGoods("TG2", "1001005", "59.00", 1),
        channelGoods("TG3", "1001001", "75.00", 0), channelGoods("TG4", "1001001", "75.00", 3),
        channelGoods("TG5", "1001004", "69.00", 2) });
    Json carousel = Json::array();
    for (int k = 0; k < 6; ++k)
        carousel.push_back(hot[k % 5]);
    Json banners = Json::array({ { { "imageUrl", std::string(channelPictures) + "P1001-black.png" },
                                     { "keyProms", "demo" }, { "promsName", "团购专场" } },
        { { "imageUrl", std::string(channelPictures) + "P1001-white.png" },
            { "promsUrl", "https://m.tulo.example/groupon/TG1.html" }, { "promsName", "品牌团购" } },
        { { "imageUrl", std::string(channelPictures) + "P1001-white.png" } } });
    Json photos = Json::array();
    for (int k = 0; k < 6; ++k)
        photos.push_back({ { "imageUrl", std::string(channelPictures) + "P1001-white.png" },
            { "itemId", "TG" + std::to_string(k % 2 + 1) }, { "promsType", 5 } });
    return { { "isSuccess", "Y" },
        { "templetList",
            Json::array({ { { "templetCode", "focusPhotoListTemplet" }, { "templetId", "tgBanner" },
                              { "templetVerson", "1.0" }, { "focusPhotoListTemplet", banners } },
                { { "templetCode", "goodsCarouselTemplet" }, { "templetId", "tgToday" }, { "templetVerson", "1.0" },
                    { "displayName", "今日必团" }, { "goodsCarouselTemplet", { { "goodsList", carousel } } } },
                { { "templetCode", "floorPhotoTemplet" }, { "templetId", "tgBrands" }, { "templetVerson", "1.0" },
                    { "displayName", "品牌团" }, { "floorPhotoTemplet", { { "rowNum", 3 }, { "imgList", photos } } } },
                { { "templetCode", "goodsTemplet" }, { "templetId", "tgHot" }, { "templetVerson", "1.0" },
                    { "displayName", "爆款团" }, { "goodsTemplet", { { "goodsList", hot } } } },
                { { "templetCode", "goodsTemplet" }, { "templetId", "tgNext" }, { "templetVerson", "2.0" },
                    { "displayName", "新版楼层" }, { "goodsTemplet", { { "goodsList", hot } } } } }) } };
}

}

namespace GroupBuyChannelDemo {

std::optional<Json> contentPage(const std::string& keyProms)
{
    if (keyProms != channelPageKey)
        return std::nullopt;
    return channelPage();
}

}

DEMO_STORE_ROUTES(groupBuyChannel)
{
    store.route("POST", "/mobile/groupon/grouponSearch/display/filter/newGroupOnFilterPanel.jsp",
        DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) { return DemoReply::json(channelCategories()); });
}
