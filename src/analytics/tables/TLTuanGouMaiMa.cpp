/*
 * Names and sends the page states and taps of the group-buy channel. The static methods each build
 * one record from their arguments and send it at once. The list tracker made by tuanGouMaiMa works
 * differently: it sends during its set-up and then keeps the name and list path, so that its
 * creator can read them afterwards. Names are colon paths built from general to specific, and a
 * tap mostly reuses the name of the page it happened on.
 */
#include "src/analytics/tables/TLTuanGouMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLTuanGouMaiMa, TULO_PROPERTY(pageName), TULO_PROPERTY(prop2))

namespace {

// Only a positive value means the filter is on; zero and negative values both give "全部".
const char* filterWord(long isBbc) { return isBbc > 0 ? "只看自营" : "全部"; }

}

void TLTuanGouMaiMa::tuanGouSYTrackStateBCL(const Json& prop27)
{
    static constexpr const char* name = "团购:首页";
    TLAppCount::sendState(name,
        {
            { "channel", "团购" },
            { "prop1", "团购" },
            { "prop2", name },
            { "prop3", name },
            { "prop4", name },
            { "prop6", name },
            { "prop27", safe(prop27) },
        });
}

void TLTuanGouMaiMa::tuanGouSYTrackActionBCL(const Json&, const Json& bannerName, long clickIndex)
{
    auto floor = colonPath({ "团购首页", safe(bannerName) });
    // Index 0 is a real position and is written. Banner "A" with index 2 gives "团购首页:A:2", and
    // with -1 just "团购首页:A".
    auto element = clickIndex >= 0 ? colonPath({ floor, formatLong(clickIndex) }) : floor;
    TLAppCount::sendAction("团购:首页", { { "prop17", element } });
}

void TLTuanGouMaiMa::TuanGouListTrackStateBCL(const Json& prop27, const Json& categaryName, long page)
{
    // The page number stays out of this path and enters only prop3, so all pages of a category
    // share one state name. The list's sort taps are sent under the same path.
    auto path = colonPath({ "团购", "商品列表", safe(categaryName) });
    TLAppCount::sendState(path,
        {
            { "channel", "团购" },
            { "prop1", "团购:商品列表" },
            { "prop2", path },
            { "prop3", colonPath({ path, formatLong(page) }) },
            { "prop4", "列表:商品" },
            { "prop6", "团购商品列表页" },
            { "prop27", safe(prop27) },
        });
}

void TLTuanGouMaiMa::TuanGouListTrackActionBCL(
    const Json&, const Json& categaryName, const Json& sortName, long sort, long isBbc)
{
    auto sortText = safe(sortName);
    // The default order and the filter itself have no direction.
    if (sortText != "默认" && sortText != "只看自营")
        sortText += sort > 0 ? "升序" : "降序";
    auto element = colonPath({ "团购商品列表页", sortText });
    // The filter is added last, after the direction. Sort name "价格" with sort 1 and filter 1 gives
    // "团购商品列表页:价格升序:只看自营"; with sort 0 the direction is "降序".
    if (isBbc > 0)
        element = colonPath({ element, "只看自营" });
    TLAppCount::sendAction(colonPath({ "团购", "商品列表", safe(categaryName) }), { { "eVar39", element } });
}

void TLTuanGouMaiMa::TuanGouSearchResultBCL(
    const Json& prop27, const Json& keyWords, long searchMode, bool haveResult, long page)
{
    // Every mode other than 1 counts as a typed group-buy search.
    const char* source = searchMode == 1 ? "搜索历史" : "团购搜索";
    auto words = safe(keyWords);
    auto resultPath = colonPath({ "团购", "搜索结果页", source });
    // The paths grow from one another: for the words "茶" in mode 1 with results, prop2 is
    // "团购:搜索结果页:搜索历史:有结果:茶", and prop3 adds the page number. The state name leaves out the result
    // word, so hits and misses for the same words share a name.
    auto prop2 = colonPath({ resultPath, haveResult ? "有结果" : "无结果", words });
    TLAppCount::sendState(colonPath({ resultPath, words }),
        {
            { "channel", "团购" },
            { "prop1", resultPath },
            { "prop2", prop2 },
            { "prop3", colonPath({ prop2, formatLong(page) }) },
            { "prop4", "团购:搜索结果页" },
            { "prop6", "搜索结果列表页" },
            { "prop27", safe(prop27) },
            { "eVar1", colonPath({ source, words }) },
            { "events", haveResult ? "event1" : "event2" },
        });
}

void TLTuanGouMaiMa::initWithTuanGouMaiMa(const Json& listWord, const Json& categoryName, const Json& sortName,
    int isBbc, int page, const Json& lastPageName, long long cellNum)
{
    auto sortWord = isNonEmptyString(sortName) ? sortName.get<std::string>() : std::string("默认");
    std::string listPath;
    // The list word takes precedence and the category follows it. Without a list word, a category
    // "食品" gives "团购:食品:商品列表". With neither, both places are filled with empty texts.
    if (isNonEmptyString(listWord))
        listPath = colonPath({ "团购", listWord.get<std::string>(), safe(categoryName) });
    else if (isNonEmptyString(categoryName))
        listPath = colonPath({ "团购", categoryName.get<std::string>(), "商品列表" });
    else
        listPath = colonPath({ "团购", "", "" });
    auto name = colonPath({ listPath, sortWord, filterWord(isBbc) });

    // Only -1 stands for a page view. Cell 0 is a tap on the first position, and any other
    // negative number is also sent as a tap.
    if (cellNum != -1) {
        // The tap is filed under the full name with sort and filter, but its prop17 uses the
        // shorter list path plus the cell number. The page number and last page name are not part
        // of a tap.
        TLAppCount::sendAction(name, { { "prop17", colonPath({ listPath, formatLong(static_cast<long>(cellNum)) }) } });
    } else {
        TLAppCount::sendState(name,
            {
                { "channel", "团购" },
                { "prop1", "团购" },
                { "prop2", listPath },
                { "prop3", colonPath({ listPath, formatInt(page) }) },
                // This list has always written its page type with a full-width colon.
                { "prop4", "列表：商品" },
                { "prop6", "团购商品列表页" },
                { "prop27", safe(lastPageName) },
            });
    }
    // Both kinds of call store the same two values. The name includes sort and filter, while prop2
    // is the bare list path even after a tap, whose record has no prop2.
    pageName = name;
    prop2 = listPath;
}

Ref<TLTuanGouMaiMa> TLTuanGouMaiMa::tuanGouMaiMa(const Json& listWord, const Json& categoryName, const Json& sortName,
    int isBbc, int page, const Json& lastPageName, long long cellNum)
{
    auto tracker = std::make_shared<TLTuanGouMaiMa>();
    // The record has already gone out when the caller receives the tracker, so each call counts as
    // one view or tap.
    tracker->initWithTuanGouMaiMa(listWord, categoryName, sortName, isBbc, page, lastPageName, cellNum);
    return tracker;
}
