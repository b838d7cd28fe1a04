/*
 * Builds the analytics records for shop pages and hands each to TLAppCount::sendState as a page
 * name plus a dictionary of entries. The methods are static, keep nothing between calls and can
 * run in any order. Each passes its arguments through safe before joining them into
 * colon-separated paths, so a page name and its prop entries share the same pieces.
 */
#include "src/analytics/tables/TLDianPuBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLDianPuBCL)

void TLDianPuBCL::shopHomeBCLWithShopName(
    const Json& shopName, const Json& dicFromeShouye, const Json& shopID, const Json& prop27)
{
    auto shop = colonPath({ "店铺", safe(shopName) });
    Json data {
        { "channel", "店铺" },
        { "prop1", shop },
        { "prop2", shop },
        { "prop3", shop },
        { "prop4", "店铺" },
        { "prop6", "店铺首页" },
        { "prop27", safe(prop27) },
        { "prop28", safe(shopID) },
    };
    // The is_object test must come before value(), which throws on anything but an object. A null
    // or non-text prop27 simply compares unequal and skips the block.
    if (prop27 == "主页" && dicFromeShouye.is_object()) {
        // A missing "eVar38" and one stored as null both come out null here, and then neither
        // eVar3 nor eVar38 is added.
        auto entry = dicFromeShouye.value("eVar38", Json());
        if (!entry.is_null()) {
            data["eVar3"] = safe(entry);
            data["eVar38"] = safe(entry);
        }
    }
    TLAppCount::sendState(colonPath({ shop, "首页" }), data);
}

void TLDianPuBCL::shopGoodsCategoryListBCLWithShopName(
    const Json& shopName, const Json& shopID, const Json& categoryName, const Json& pageNumber, const Json& prop27)
{
    // For shop "A", category "B" and page "2", the state is named "店铺:A:商品列表页:B" and prop3 is
    // "店铺商品列表:A:2". The category appears only in the page name.
    auto list = colonPath({ "店铺商品列表", safe(shopName) });
    TLAppCount::sendState(colonPath({ "店铺", safe(shopName), "商品列表页", safe(categoryName) }),
        {
            { "channel", "店铺" },
            { "prop1", list },
            { "prop2", list },
            { "prop3", colonPath({ list, safe(pageNumber) }) },
            { "prop4", "列表:商品" },
            { "prop6", "店铺商品列表页" },
            { "prop27", safe(prop27) },
            { "prop28", safe(shopID) },
        });
}

// isResult is used twice: its text goes into prop3 as given, and it selects the event. Only the
// exact text "有结果" gives event1; null or other wording gives event2.
void TLDianPuBCL::shopGoodsSearchListBCLWithKeyword(
    const Json& keyword, const Json& isResult, const Json& pageNumber, const Json& prop27, const Json& sortName)
{
    auto words = safe(keyword);
    auto name = colonPath({ "店铺", "搜索列表页", words });
    TLAppCount::sendState(name,
        {
            { "channel", "店铺" },
            { "prop1", "店铺:搜索列表页" },
            { "prop2", name },
            { "prop3", colonPath({ "店铺", "搜索列表页", safe(isResult), words, safe(pageNumber) }) },
            { "prop4", "列表:商品" },
            { "prop6", "店铺搜索结果列表页" },
            { "prop27", safe(prop27) },
            { "eVar1", colonPath({ "店铺搜索", words }) },
            { "eVar39", colonPath({ "店铺", "搜索结果页", "筛选列", safe(sortName) }) },
            { "&&events", isResult == "有结果" ? "event1" : "event2" },
        });
}
