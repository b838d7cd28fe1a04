/*
 * Tracks search results, category lists, filter taps and adding to the cart from a list. Numeric
 * codes become words through small tables, the words are joined into colon paths, and each method
 * sends at most one state or action through TLAppCount. The two search methods share resultEvent,
 * so they report hits and misses in the same way. The cart method instead builds a products text
 * from the goods dictionary. No state is kept between calls.
 */
#include "src/analytics/tables/TLGoodListBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLGoodListBCL)

namespace {

// A code's word in a table of words by code; "" outside it.
template <size_t Count> std::string goodListWord(const char* const (&words)[Count], long code)
{
    // The sign is tested before the cast, so a negative code never serves as an index. In a table
    // of four words, 3 is the last code; 4 and -1 give "".
    return code >= 0 && static_cast<size_t>(code) < Count ? words[code] : "";
}

std::string searchEntryWord(long code)
{
    // These words tell where the search began, the table in searchKindWord how it was made. "热搜搜索"
    // stands at code 2 in both, so the word alone does not show which table it came from.
    static const char* const words[] = { "首页搜索", "底部导航", "热搜搜索", "列表页搜索", "搜索页搜索" };
    return goodListWord(words, code);
}

std::string searchKindWord(long code)
{
    static const char* const words[] = { "一般搜索", "热门搜索", "热搜搜索", "语音搜索" };
    return goodListWord(words, code);
}

std::string shaiXuanKindWord(long code)
{
    static const char* const words[] = { "筛选列", "筛选器", "商品展示功能", "活动筛选" };
    return goodListWord(words, code);
}

std::string shaiXuanOriginWord(long code)
{
    static const char* const words[] = { "搜索结果页", "商品列表页" };
    return goodListWord(words, code);
}

// One result is enough for "event1"; only a count of 0 gives "event2".
const char* resultEvent(size_t resultCount) { return resultCount > 0 ? "event1" : "event2"; }

}

void TLGoodListBCL::seachGoodListFinishBCLWithLocal(long local, long searchType, const Json& searchWord,
    size_t resultCount, int pageCount, const Json& prop27, const Json& fromGoodsOrShop)
{
    auto entry = searchEntryWord(local);
    auto kind = searchKindWord(searchType);
    auto word = safe(searchWord);
    auto origin = safe(fromGoodsOrShop);
    // Entry 0, kind 3, origin "商品" and word "手机" give the name "搜索结果页:首页搜索:语音搜索:商品:手机". With 12
    // results on page 1, prop3 is "搜索结果页:语音搜索:有结果:商品:手机:1". The page number stays out of the name,
    // so all pages of one search count under it.
    TLAppCount::sendState(colonPath({ "搜索结果页", entry, kind, origin, word }),
        {
            { "channel", "站内搜索" },
            { "prop1", colonPath({ "搜索结果页", entry }) },
            { "prop2", colonPath({ "搜索结果页", kind }) },
            { "prop3",
                colonPath({ "搜索结果页", kind, resultCount > 0 ? "有结果" : "无结果", origin, word,
                    formatInt(pageCount) }) },
            { "prop4", "列表:商品" },
            { "prop6", "搜索结果列表页" },
            { "prop27", safe(prop27) },
            { "eVar1", colonPath({ kind, origin, word }) },
            { "&&events", resultEvent(resultCount) },
        });
}

void TLGoodListBCL::seachHaiWaiGouGoodListFinishBCLWithSearchWord(
    const Json& searchWord, size_t resultCount, const Json& prop27)
{
    auto page = colonPath({ "海外购", "搜索结果页", safe(searchWord) });
    // prop5 and eVar1 take this shorter path without "搜索结果页"; the page name and prop1 to prop3
    // take the full one.
    auto searched = colonPath({ "海外购", safe(searchWord) });
    TLAppCount::sendState(page,
        {
            { "channel", "海外购" },
            { "prop1", page },
            { "prop2", page },
            { "prop3", page },
            { "prop4", resultCount > 0 ? "海外购搜索成功页面" : "海外购搜索失败页面" },
            { "prop5", searched },
            { "eVar1", searched },
            { "prop6", "海外购:搜索结果页" },
            { "prop27", safe(prop27) },
            { "&&events", resultEvent(resultCount) },
        });
}

void TLGoodListBCL::goodListFinishBCLWithsanJiLevelDict(const Json& levels, int pageCount, const Json& prop27)
{
    // Null or any other value that is not an object sends no state at all.
    if (!levels.is_object())
        return;
    // The first two keys are spelt "Leval" and the third "Level". Keys are matched exactly, so
    // they must agree with the dictionary the caller fills.
    auto first = JsonField::description(levels, "firstLevalName");
    auto second = JsonField::description(levels, "secondLevalName");
    auto third = JsonField::description(levels, "thirdLevelName");
    TLAppCount::sendState(colonPath({ "商品列表", first, second, third }),
        {
            { "channel", "商品列表" },
            { "prop1", colonPath({ "商品列表", first }) },
            { "prop2", colonPath({ "商品列表", first, second }) },
            { "prop3", colonPath({ "商品列表", first, second, third, formatInt(pageCount) }) },
            { "prop4", "列表:商品" },
            { "prop6", "三级列表页" },
            { "prop27", safe(prop27) },
        });
}

void TLGoodListBCL::goodListShaiXuanType(long type, const Json& subType, const Json& pageName, long fromType)
{
    auto origin = shaiXuanOriginWord(fromType);
    auto kind = shaiXuanKindWord(type);
    // Only types 0 to 2 add the chosen detail: origin 1, type 0 and "品牌" give "商品列表页:筛选列:品牌". Type
    // 3 drops the detail even when one is passed, and so does a code outside the table.
    bool hasDetail = type >= 0 && type <= 2;
    TLAppCount::sendAction(safe(pageName),
        { { "eVar39", hasDetail ? colonPath({ origin, kind, safe(subType) }) : colonPath({ origin, kind }) } });
}

void TLGoodListBCL::goodListClickAddShopingCartWithGoodsInfoDictL(
    const Json& goods, long fromType, bool isHuoDong, const Json& promoID)
{
    // The object test must come first, because value() throws on anything but an object. A missing
    // "isBbc" reads as null, which is not "Y", so such goods count as "自营".
    bool isMarketplace = goods.is_object() && goods.value("isBbc", Json()) == "Y";
    // SKU 123 at price 99, neither marketplace nor promotion, gives
    // ";123;;;event19=99|event20=1;eVar33=自营|eVar50=普通".
    std::string product = ";" + JsonField::description(goods, "skuID")
        + ";;;event19=" + JsonField::description(goods, "lowestSalePrice")
        + "|event20=1;eVar33=" + (isMarketplace ? "联营" : "自营") + "|";
    // Reached only when goods is an object, so value() cannot throw here for its type; goods
    // without "bbcShopInfo" pass a null on to the description.
    if (isMarketplace)
        product += "eVar35=" + JsonField::description(goods.value("bbcShopInfo", Json()), "bbcShopId") + "|";
    if (isHuoDong)
        product += "eVar41=" + safe(promoID) + "|";
    // Each optional part above closes with its own bar, so this last one can follow any mix of
    // them and needs no bar itself.
    product += "eVar50=普通";
    // Code 0 means search here as in shaiXuanOriginWord, but every other code counts as the goods
    // list instead of giving an empty word. The choice sets both the page name and whether event18
    // or event17 is sent.
    bool isSearch = fromType == 0;
    TLAppCount::sendAction(isSearch ? "搜索结果页" : "商品列表页",
        {
            { "&&products", product },
            { "&&events", isSearch ? "scAdd,event18,event19,event20" : "scAdd,event17,event19,event20" },
        });
}

void TLGoodListBCL::fenLeiListFinishBCLWithProp27(const Json& prop27)
{
    // All texts except prop27 are fixed; eVar3 and eVar38 name the bottom navigation as the way
    // in, whatever prop27 holds.
    TLAppCount::sendState("商品列表:分类浏览",
        {
            { "channel", "商品列表" },
            { "prop1", "商品列表" },
            { "prop2", "商品列表:分类浏览" },
            { "prop3", "商品列表:分类浏览:全部商品" },
            { "prop4", "列表:商品" },
            { "prop6", "商品列表导航页" },
            { "prop27", safe(prop27) },
            { "eVar3", "首页:底部导航:商品列表" },
            { "eVar38", "首页:底部导航:商品列表" },
        });
}

void TLGoodListBCL::fenLeiClickYuYinBCL()
{
    // Uses the page name of fenLeiListFinishBCLWithProp27, so the voice-search tap is counted on
    // the category page.
    TLAppCount::sendAction("商品列表:分类浏览", { { "eVar39", "分类浏览:语音搜索" } });
}
