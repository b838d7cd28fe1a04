/*
 * Checks how the home page's content models take in a JSON reply. One sample page, put together by
 * small helpers, goes through a key-by-key round trip of the page model. Two more tests call
 * toSelf on short hand-made pieces and look at single fields: what text, integer, list and
 * nested-model fields become when the value is missing, null or of another kind, and what a new
 * model holds before a reply is mapped into it. The models are used directly, without a screen or
 * a network, and the tests share no state.
 */
#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMShortCutListItem.h"
#include "src/home/content/TLMShortCutTemplet.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Makes one picture entry that fits the photo, carousel and daily lists of the sample alike. Only
// promsType varies: 1 for the pictures on the floor and 2 for the float ball.
Json contentModelsPicture(long long promsType)
{
    return { { "promsType", promsType }, { "itemId", "I1" }, { "action", "a" }, { "skuID", "S1" },
        { "productID", "P1" }, { "plugId", "k1_demo" }, { "imageUrl", "https://img/1.png" }, { "keyProms", "k" },
        { "promsName", "名" }, { "promsUrl", "https://m/1.html" }, { "startDate", "s" }, { "endDate", "e" } };
}

// Builds a goods entry three levels deep: the list item holds goodsBean, which holds priceBean.
// The inner object has to be complete before the outer one takes it, because a Json placed in
// another Json is a copy and later changes to price would not reach bean.
Json contentModelsGoods()
{
    // Some amounts are JSON text and others are integers: everyoneLimitBuyNum is "2" while
    // limitNum is 2, and boughtNum is "9" while saleNum is 1. The round trip so meets both kinds
    // within one object.
    Json price = { { "skuOriginalPrice", "10.00" }, { "skuPrice", "8.00" }, { "skuPriceDesc", "手机专享" },
        { "skuPriceType", 2 }, { "skuSalePrice", "9.00" }, { "rushBuyItemId", "R" }, { "skuRushBuyPrice", "5.00" },
        { "discountRate", "5折" }, { "limitNum", 2 }, { "remainNum", 3 }, { "totalNum", 4 }, { "saleNum", 1 },
        { "remainNumDesc", "仅剩3件" }, { "rushBuyState", 1 }, { "everyoneLimitBuyNum", "2" }, { "delayTime", "60" },
        { "delayEndTime", "120" }, { "startDate", "1" }, { "endDate", "2" }, { "skuGrouponBuyPrice", "7.00" },
        { "salePromoItem", "满减" }, { "boughtNum", "9" }, { "startNum", 5 }, { "saleState", 1 },
        { "priceDiscount", "8折" }, { "ramainTime", "3600" } };
    Json bean = { { "productID", "P1" }, { "skuID", "S1" }, { "skuName", "保温杯" }, { "skuNo", "N1" },
        { "skuThumbImgUrl", "https://img/t.png" }, { "priceBean", price } };
    return { { "goodsType", 1 }, { "itemId", "I" }, { "goodsId", "G" }, { "isBBC", "N" }, { "promoWord", "w" },
        { "startDate", "s" }, { "endDate", "e" }, { "goodsBean", bean } };
}

// A page whose one floor carries every content key the floor model reads.
Json contentModelsSamplePage()
{
    auto picture = contentModelsPicture(1);
    auto goods = contentModelsGoods();
    // templetCode names a single kind of floor, yet the content of the other kinds sits beside it,
    // so one floor covers them together. Lists with one entry are spelled Json::array because a
    // bare brace list is read by its shape in nlohmann/json: when its elements are pairs that
    // begin with a string, it becomes an object.
    Json floor = { { "templetCode", "focusPhotoListTemplet" }, { "templetId", "T1" }, { "templetVerson", "1.0" },
        { "displayName", "楼层" }, { "displayColor", "333333" }, { "templetPromo", "更多" },
        { "logoImgUrl", "https://img/l.png" }, { "backImgUrl", "https://img/b.png" }, { "keyProms", "k" },
        { "promsUrl", "https://m" }, { "plugId", "p" }, { "focusPhotoListTemplet", Json::array({ picture }) },
        { "floorPhotoTemplet",
            { { "rowNum", 1 }, { "imgRowNum", 2 }, { "templateType", 1 }, { "borderDisplay", 1 },
                { "templateMargin", 1 }, { "imgScale", "750*160" }, { "startDate", "s" }, { "endDate", "e" },
                { "imgList", Json::array({ picture }) } } },
        { "bigSmallTemplet",
            { { "seqType", 1 }, { "imgNum", 3 }, { "templateType", 0 }, { "borderDisplay", 1 }, { "templateMargin", 0 },
                { "startDate", "s" }, { "endDate", "e" }, { "bigImgList", Json::array({ picture }) },
                { "smallImgList", Json::array({ picture }) }, { "imgList", Json::array({ picture }) } } },
        { "goodsCarouselTemplet", { { "templetType", 1 }, { "goodsList", Json::array({ goods }) } } },
        { "goodsTemplet", { { "templetType", 1 }, { "prodRowNum", 2 }, { "goodsList", Json::array({ goods }) } } },
        { "tagGoodsListTemplet",
            { { "templetType", 1 }, { "prodRowNum", 2 },
                { "tagGoodsList",
                    Json::array({ { { "tagName", "t" }, { "moduleId", "m" }, { "prodRowNum", 2 }, { "startDate", "s" },
                        { "endDate", "e" }, { "goodsList", Json::array({ goods }) } } }) } } },
        { "rushBuyTemplet",
            { { "rondaName", "10点场" }, { "rondaId", "r" }, { "delayTime", 30 },
                { "goodsList", Json::array({ goods }) } } },
        { "dynamicFloorTemplet",
            Json::array({ { { "channelType", 0 }, { "channelTitle", "手机专享" }, { "keyProms", "k" },
                { "promsUrl", "u" }, { "goodsList", Json::array({ goods }) }, { "infoProms", "i" } } }) },
        { "promoWordListTemplet",
            Json::array({ { { "promsType", 1 }, { "startDate", "s" }, { "endDate", "e" }, { "promoWord", "w" },
                { "fontColor", "EF3030" }, { "tagWord", "热" } } }) },
        { "dailyPhotosTemplet", Json::array({ picture }) },
        { "floorCarouselTemplet",
            { { "seqType", 1 }, { "imgInfo", picture }, { "imgList", Json::array({ picture }) } } },
        { "tagShortcutTemplet",
            { { "platformType", 1 }, { "backgroundImg", "bg" },
                { "shortcutList",
                    Json::array({ { { "menuCode", 10 }, { "menuName", "手机数码" }, { "menuImg", "i" },
                        { "menuLink", "l" }, { "extendContent", "x" }, { "plugId", "p" }, { "fontColor", "333333" },
                        { "promoList",
                            Json::array({ { { "menuPromo", "新" }, { "markColor", "EF3030" }, { "startDate", "s" },
                                { "endDate", "e" } } }) } } }) } } },
        { "areaFloorPhotoTemplet",
            { { "imgRowNum", 2 }, { "templateType", 0 }, { "borderDisplay", 0 }, { "templateMargin", 0 },
                { "provinceId", "11" }, { "imgList", Json::array({ picture }) } } },
        { "shopTemplet",
            Json::array({ { { "shopId", "8001" }, { "visitCount", "120" }, { "typeName", "数码" },
                { "shopGoodsBeanList", Json::array({ goods["goodsBean"] }) } } }) },
        { "topColumnTemplet", { { "skinTopUrl", "https://skin/a.zip" } } },
        { "bottomColumnTemplet",
            { { "skinBottomUrl", "https://skin/b.zip" }, { "bottomActivityUrl", "https://m/act.html" },
                { "bottomActivityType", 10 }, { "title", "活动" } } },
        { "commonTabTagTemplet",
            Json::array({ { { "promsType", 1 }, { "keyProms", "k" }, { "promsUrl", "u" }, { "timeState", "进行中" },
                { "plugId", "p" }, { "tagName", "t" }, { "defaultImageUrl", "d" }, { "selectImageUrl", "s" },
                { "startDate", "s" }, { "endDate", "e" }, { "rushBuyStartDate", "1" }, { "rushBuyEndDate", "2" } } }) },
        { "commonBottomColumnTemplet",
            { { "startDate", "s" }, { "endDate", "e" }, { "defaultFontColor", "333333" },
                { "selectFontColor", "EF3030" },
                { "bottomColumnList",
                    Json::array({ { { "promsType", 1 }, { "promsName", "n" }, { "keyProms", "k" }, { "promsUrl", "u" },
                        { "plugId", "p" }, { "tagName", "t" }, { "defaultFontColor", "1" }, { "selectFontColor", "2" },
                        { "defaultImageUrl", "d" }, { "selectImageUrl", "s" } } }) } } } };
    Json pageInfo = { { "keyProms", "homeAp2HmunFW6New" }, { "promoName", "首页" }, { "promoRemark", "r" },
        { "startDate", "s" }, { "endDate", "e" }, { "shareImgUrl", "i" }, { "sharePromo", "p" }, { "shareUrl", "u" },
        { "publishDate", "d" }, { "updateDate", "d" } };
    // The float ball is the same picture without its two dates, so it has ten keys where a floor
    // picture has twelve.
    Json floatBall = contentModelsPicture(2);
    floatBall.erase("startDate");
    floatBall.erase("endDate");
    // Goods appear at page level as well as inside the floor, so the page's own goodsList is
    // mapped apart from the lists under templetList.
    return { { "isSuccess", "Y" }, { "serverTime", "2026-12-17 08:00:00" }, { "pageInfo", pageInfo },
        { "floatBall", floatBall }, { "templetList", Json::array({ floor }) }, { "goodsList", Json::array({ goods }) },
        { "haveMorePage", true } };
}

}

TEST(TLMPromsCMS, ASamplePageComesBackKeyForKey)
{
    // The class is passed by name, as text. Only keys present in the sample are exercised, so a
    // key newly added to a model needs a value above before this check covers it.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMPromsCMS", contentModelsSamplePage()));
}

TEST(TLMPromsCMS, MissingNullNumericTextAndForeignValuesMapByFieldKind)
{
    struct Case {
        const char* name;
        Json value; // Absent key when discarded.
        // Expected in the text field templetId: a number turns into its digits, and a missing or
        // null value into an empty string.
        std::string text;
        // Expected in the integer field imgNum: text is parsed, so "7" gives 7, while "x7" cannot
        // be parsed and gives 0.
        long long integer;
        bool emptiesLists; // Only a missing or null list is emptied; the mapper leaves a foreign value alone.
    };
    // In nlohmann/json a discarded value is a state of its own, distinct from null, so it can mark
    // the case whose keys are left out. The second case, Json(), is a real null stored under each
    // key.
    const Case cases[] = {
        { "missing", Json(Json::value_t::discarded), "", 0, true },
        { "null", Json(), "", 0, true },
        { "number", 12, "12", 12, false },
        { "numeric text", "7", "7", 7, false },
        { "unparsable text", "x7", "x7", 0, false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Json floor = { { "templetCode", "bigSmallTemplet" } };
        // Starting from an empty object and not from null keeps bigSmallTemplet an object even in
        // the missing case. The nested model is then still made, and the check on imgNum sees a
        // missing integer, not a missing model.
        Json content = Json::object();
        if (!testCase.value.is_discarded()) {
            floor["templetId"] = testCase.value;
            content["imgNum"] = testCase.value;
            // The scalar also goes under a list key, which tries a value that is no list where a
            // list is expected.
            floor["focusPhotoListTemplet"] = testCase.value;
            // This stores a copy of content, so imgNum has to be set before it.
            floor["bigSmallTemplet"] = content;
        } else {
            floor["bigSmallTemplet"] = content;
        }
        auto item = std::make_shared<TLMPromsCMSTempletItem>();
        item->toSelf(floor);
        EXPECT_EQ(item->templetId, testCase.text);
        ASSERT_TRUE(item->bigSmallTemplet);
        EXPECT_EQ(item->bigSmallTemplet->imgNum, testCase.integer);
        if (testCase.emptiesLists) {
            EXPECT_TRUE(item->focusPhotoListTemplet.empty());
        }
        EXPECT_FALSE(item->rushBuyTemplet) << "a content key the floor lacks stays absent";
    }
}

TEST(TLMPromsCMS, ListsStartWithOnePrototypeAndAMappedReplyReplacesIt)
{
    auto floor = std::make_shared<TLMPromsCMSTempletItem>();
    // A new floor already has one element in these lists, so a size of 1 does not show that a
    // reply has come in. List sizes say something about the reply only after toSelf.
    EXPECT_EQ(floor->focusPhotoListTemplet.size(), 1u);
    EXPECT_EQ(floor->shopTemplet.size(), 1u);
    EXPECT_FALSE(floor->bigSmallTemplet) << "nested models start absent";

    // A reply of the wrong kind still counts as a mapping. It offers none of the list keys, so
    // both lists lose their prototype and end up empty.
    floor->toSelf(Json("not a dictionary"));
    EXPECT_TRUE(floor->focusPhotoListTemplet.empty());
    EXPECT_TRUE(floor->dynamicFloorTemplet.empty());

    auto page = std::make_shared<TLMPromsCMS>();
    // templetList arrives as an empty array and goodsList does not arrive; both routes lead to an
    // empty list.
    page->toSelf({ { "templetList", Json::array() } });
    EXPECT_TRUE(page->templetList.empty());
    EXPECT_TRUE(page->goodsList.empty()) << "a missing list is emptied";

    auto goods = std::make_shared<TLMGoodsListItem>();
    // goodsBean comes with a single key, which is enough for its model to be made while the
    // priceBean inside it stays null.
    goods->toSelf({ { "goodsBean", { { "skuID", "S" } } } });
    ASSERT_TRUE(goods->goodsBean);
    EXPECT_FALSE(goods->goodsBean->priceBean) << "readers must allow a product without prices";
}
