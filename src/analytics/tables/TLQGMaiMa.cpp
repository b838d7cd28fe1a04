/*
 * Sends the tracking records of the flash-sale and group-buy flows: the goods detail page, the
 * flash-sale list and the order form. Each record has a short-named method that creates a fresh
 * object and forwards to a longer-named one, which does the work. That one builds the page name,
 * sends through TLAppCount, stores the name in pageName and returns the object, so the caller can
 * read which page was recorded. For the detail page and the order form, flowOf turns the page type
 * into the words used in the record.
 */
#include "src/analytics/tables/TLQGMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLQGMaiMa, TULO_PROPERTY(pageName))

namespace {

// The texts of one flow. flowWord serves as channel and eVar50 on the detail page and as a level
// of the order form's page name; flowName appears only in the order form's prop1 and prop3.
struct Flow {
    const char* flowWord;
    const char* kindWord;
    const char* prop6;
    const char* flowName;
};

Flow flowOf(unsigned long pageType)
{
    switch (pageType) {
    case 0:
        return { "抢购", "抢购商品", "抢购商品详情页", "抢购流程" };
    case 1:
        return { "团购", "团购商品", "团购商品详情页", "团购流程" };
    // An unknown page type gets empty literals, not null pointers, so the texts can still be
    // joined and the record is still sent.
    default:
        return { "", "", "", "" };
    }
}

std::string category(const Json& categories, size_t index)
{
    // The list may be absent or shorter than three. The bounds test must come before the access,
    // because reading a const JSON array past its end is undefined; a missing level becomes empty
    // text.
    return categories.is_array() && index < categories.size() ? safe(categories[index]) : std::string();
}

}

Ref<TLQGMaiMa> TLQGMaiMa::sendQGDetailBCLWithDic(const Json& dic, unsigned long pageType, const Json& goodsName,
    const Json& prop27, const Json& skuId, const Json& bbcShopId, const Json& bbcShopName, const Json& pageFrom,
    const Json& activityId, const Json& arrCategory)
{
    return std::make_shared<TLQGMaiMa>()
        ->sendQGDetailBCLWithDicPageTypeGoodsNameProp27SkuIdBbcShopIdBbcShopNamePageFromActivityIdArrCategory(
            dic, pageType, goodsName, prop27, skuId, bbcShopId, bbcShopName, pageFrom, activityId, arrCategory);
}

// From dic only eVar3 and eVar38 are taken; the other values come from the separate arguments and
// the flow's words.
Ref<TLQGMaiMa>
TLQGMaiMa::sendQGDetailBCLWithDicPageTypeGoodsNameProp27SkuIdBbcShopIdBbcShopNamePageFromActivityIdArrCategory(
    const Json& dic, unsigned long pageType, const Json& goodsName, const Json& prop27, const Json& skuId,
    const Json& bbcShopId, const Json& bbcShopName, const Json& pageFrom, const Json& activityId,
    const Json& arrCategory)
{
    auto flow = flowOf(pageType);

    // A non-empty shop id alone decides between joint and own operation here; no flag is
    // consulted.
    bool isShop = isNonEmptyString(bbcShopId);
    auto merchandising
        = isShop ? pairs({ { "eVar33", "联营" }, { "eVar35", safe(bbcShopId) } }) : pairs({ { "eVar33", "自营" } });
    // eVar50 goes in before the optional eVar41. Shop "8" with activity "A1" in a flash sale gives
    // eVar33 "联营", eVar35 "8", eVar50 "抢购" and eVar41 "A1", in that order.
    merchandising = format("%@|eVar50=%@", { merchandising, flow.flowWord });
    if (isNonEmptyString(activityId))
        merchandising = format("%@|eVar41=%@", { merchandising, safe(activityId) });
    // The key is written for own operation too, with an empty value.
    auto prop15 = isShop ? colonPath({ "店铺", safe(bbcShopName), safe(bbcShopId) }) : std::string();

    auto first = category(arrCategory, 0);
    auto second = category(arrCategory, 1);
    auto third = category(arrCategory, 2);
    auto base = colonPath({ "商品", flow.kindWord });
    // These stay empty for a page type other than 0 or 1.
    std::string prop1, prop2, prop3;
    if (pageType == 0) {
        // The flash sale names each level by one category after the base.
        prop1 = colonPath({ base, first });
        prop2 = colonPath({ base, second });
        prop3 = colonPath({ base, third });
    } else if (pageType == 1) {
        // Group buy nests the levels, so prop1 must be built before prop2, and prop2 before prop3.
        // Categories A, B and C give prop3 "商品:团购商品:A:B:C", where the flash sale gives
        // "商品:抢购商品:C".
        prop1 = colonPath({ base, first });
        prop2 = colonPath({ prop1, second });
        prop3 = colonPath({ prop2, third });
    }

    auto name = colonPath({ "商品", flow.kindWord, safe(goodsName) });
    TLAppCount::sendState(name,
        {
            { "prop1", prop1 },
            { "prop2", prop2 },
            { "prop3", prop3 },
            { "channel", flow.flowWord },
            { "prop4", "详情页:商品" },
            { "prop6", flow.prop6 },
            { "prop27", safe(prop27) },
            { "prop16", safe(pageFrom) },
            { "&&products", productString({ safe(skuId), "", "", "", merchandising }) },
            { "&&events", "event3,prodView" },
            { "prop15", prop15 },
            { "eVar3", JsonField::text(dic, "eVar3") },
            { "eVar38", JsonField::text(dic, "eVar38") },
        });
    pageName = name;
    return self<TLQGMaiMa>();
}

Ref<TLQGMaiMa> TLQGMaiMa::sendQGListBCLWithChangCi(
    const Json& changCi, const Json& pageNum, const Json& selectedIndex, const Json& prop27)
{
    return std::make_shared<TLQGMaiMa>()->sendQGListBCLWithChangCiPageNumSelectedIndexProp27(
        changCi, pageNum, selectedIndex, prop27);
}

Ref<TLQGMaiMa> TLQGMaiMa::sendQGListBCLWithChangCiPageNumSelectedIndexProp27(
    const Json& changCi, const Json& pageNum, const Json& selectedIndex, const Json& prop27)
{
    auto name = colonPath({ "抢购", "商品列表", safe(changCi) });
    // The comparison is with the text "0". A JSON number 0 or a null is not equal to it and takes
    // the tap branch, which writes neither pageNum nor prop27. For session "S1" and page "2", the
    // page view has prop3 "抢购:商品列表:S1:2".
    if (selectedIndex == "0") {
        TLAppCount::sendState(name,
            {
                { "channel", "抢购" },
                { "prop1", "抢购" },
                { "prop2", name },
                { "prop3", colonPath({ name, safe(pageNum) }) },
                { "prop4", "列表:商品" },
                { "prop6", "抢购商品列表页" },
                { "prop27", safe(prop27) },
            });
    } else {
        TLAppCount::sendAction(name, { { "prop17", colonPath({ "抢购", "抢购列表页", safe(selectedIndex) }) } });
    }
    // Set after both branches, so a tap also leaves the list's name here.
    pageName = name;
    return self<TLQGMaiMa>();
}

Ref<TLQGMaiMa> TLQGMaiMa::sendTianXieOrderBCLWithPageType(unsigned long pageType, const Json& skuId, const Json& prop27)
{
    return std::make_shared<TLQGMaiMa>()->sendTianXieOrderBCLWithPageTypeSkuIdProp27(pageType, skuId, prop27);
}

Ref<TLQGMaiMa> TLQGMaiMa::sendTianXieOrderBCLWithPageTypeSkuIdProp27(
    unsigned long pageType, const Json& skuId, const Json& prop27)
{
    auto flow = flowOf(pageType);
    // The page name uses the short flow word and prop1 and prop3 the longer one: group buy gives
    // "购物流程:团购:填写订单" as the name and "购物流程:团购流程:填写订单" as prop3. prop2 has no flow level, so both
    // flows share it.
    auto name = colonPath({ "购物流程", flow.flowWord, "填写订单" });
    TLAppCount::sendState(name,
        {
            { "channel", "购物流程" },
            { "prop1", colonPath({ "购物流程", flow.flowName }) },
            { "prop2", "购物流程:填写订单" },
            { "prop3", colonPath({ "购物流程", flow.flowName, "填写订单" }) },
            { "prop4", "购物流程" },
            { "prop6", "填写订单页" },
            { "prop27", safe(prop27) },
            { "&&events", "scCheckout" },
            { "&&products", productString({ safe(skuId) }) },
        });
    pageName = name;
    return self<TLQGMaiMa>();
}
