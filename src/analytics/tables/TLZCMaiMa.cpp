/*
 * Turns events of the crowdfunding screens into TLAppCount states and actions. Two file-local
 * builders supply the shared entries, one for the module's own pages and one for the two order
 * pages; the public methods add what differs, such as prop27, evar7 or events, before sending. The
 * payment page spells out its whole record itself. The two project-list methods go through one
 * helper that chooses between a page state and an action. No state is held, so the calls are
 * independent of one another.
 */
#include "src/analytics/tables/TLZCMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <iterator>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLZCMaiMa)

namespace {

// The module's own pages: the name in prop1 to prop3.
Json crowdfundingRecord(const std::string& levels, const std::string& prop4, const std::string& prop6)
{
    return {
        { "channel", "途洛众筹" },
        { "prop1", levels },
        { "prop2", levels },
        { "prop3", levels },
        { "prop4", prop4 },
        { "prop6", prop6 },
    };
}

// A support order page: fill order or order success.
Json crowdfundingOrderRecord(const std::string& page, const std::string& prop6, const Json& prop27,
    const Json& projectName, const Json& dangWeiID)
{
    // For the page "填写订单", prop2 becomes "购物流程:填写订单" and prop3 "购物流程:众筹流程:填写订单". With dangWeiID
    // "88" the products entry is ";88;;;;eVar50=众筹": the three empty fields keep the last one in
    // its place.
    return {
        { "channel", "购物流程" },
        { "prop1", "购物流程:众筹流程" },
        { "prop2", colonPath({ "购物流程", page }) },
        { "prop3", colonPath({ "购物流程:众筹流程", page }) },
        { "prop4", "购物流程" },
        { "prop6", prop6 },
        { "prop27", safe(prop27) },
        { "products", productString({ safe(dangWeiID), "", "", "", pairs({ { "eVar50", "众筹" } }) }) },
        { "evar7", safe(projectName) },
    };
}

// The followed and supported lists: a page state of the list, or the action on one project with its event.
void sendMyCrowdfundingRecord(const std::string& name, const Json& shortName, bool isAction, const char* event)
{
    // The page state below uses neither shortName nor event; they matter to the action alone.
    if (isAction) {
        TLAppCount::sendAction(name, { { "evar7", safe(shortName) }, { "events", event } });
        return;
    }
    // Both lists share this path in prop1 to prop3; just the state's name tells the followed list
    // from the supported one.
    auto record = crowdfundingRecord("途洛众筹:我的众筹", "我的众筹", "我的众筹页面");
    record["prop27"] = "我的途洛:首页:已登录";
    TLAppCount::sendState(name, record);
}

}

void TLZCMaiMa::ZCHomePageActionMaiMa(const Json& word)
{
    // A null word leaves "众筹首页:" with its trailing colon.
    TLAppCount::sendAction("途洛众筹:首页", { { "eVar39", colonPath({ "众筹首页", safe(word) }) } });
}

void TLZCMaiMa::ZCSearchResaultPageStateMaiMa(
    const Json& prop27, const Json& searchName, long resultCount, long pageIndex)
{
    auto search = safe(searchName);
    auto name = colonPath({ "途洛众筹:搜索结果页", search });
    // A count of 0 or below takes the no-result text in prop4 and "event2".
    bool hasResults = resultCount >= 1;
    // For the search "灯" without results on page 1, prop4 is "途洛众筹:搜索无结果页:1", while the name stays
    // "途洛众筹:搜索结果页:灯" with or without results.
    auto record = crowdfundingRecord(name,
        colonPath({ hasResults ? "途洛众筹:搜索结果页" : "途洛众筹:搜索无结果页", formatLong(pageIndex) }),
        "搜索结果列表页");
    // Copied without safe, so a number stays a number in the record.
    if (!prop27.is_null())
        record["prop27"] = prop27;
    record["eVar1"] = colonPath({ "众筹搜索", search });
    record["events"] = hasResults ? "event1" : "event2";
    TLAppCount::sendState(name, record);
}

void TLZCMaiMa::ZCSearchResaultPageActionMaiMa(const Json& searchName, const Json& searchAllName)
{
    // The same path as the result page's state, so the action falls under that page when both get
    // the same searchName.
    TLAppCount::sendAction(colonPath({ "途洛众筹:搜索结果页", safe(searchName) }),
        { { "eVar39", colonPath({ "众筹搜索结果页", safe(searchAllName) }) } });
}

void TLZCMaiMa::ZCXiangQingMaiMa(const Json& shortName, bool, long withClickType, const Json& prop27)
{
    auto name = colonPath({ "途洛众筹", safe(shortName) });
    // Type 0 is a page state and returns here, which lets the event index below start from type 1.
    if (withClickType == 0) {
        auto record = crowdfundingRecord(name, "详情页:商品", "众筹商品详情页");
        record["prop27"] = safe(prop27);
        record["evar7"] = safe(shortName);
        TLAppCount::sendState(name, record);
        return;
    }
    static const char* const events[] = { "event6", "event31", "event28" };
    // Guards the array: types 1 to 3 map to indexes 0 to 2, so type 2 sends "event31". The upper
    // bound follows the array's size, so a new type 4 needs just another entry at the end.
    if (withClickType < 1 || withClickType > static_cast<long>(std::size(events)))
        return;
    TLAppCount::sendAction(name, { { "evar7", safe(shortName) }, { "events", events[withClickType - 1] } });
}

void TLZCMaiMa::ZCXMXiangQingMaiMa(const Json& shortName, const Json& prop27)
{
    // The extra level "项目详情" keeps this page's name apart from the detail page that
    // ZCXiangQingMaiMa sends for the same project.
    auto name = colonPath({ "途洛众筹", "项目详情", safe(shortName) });
    auto record = crowdfundingRecord(name, "详情页:商品", "众筹商品介绍页");
    record["prop27"] = safe(prop27);
    record["evar7"] = safe(shortName);
    TLAppCount::sendState(name, record);
}

void TLZCMaiMa::ZCWriteOlderMaiMa(const Json& projectName, const Json& prop27, const Json& dangWeiID)
{
    auto record = crowdfundingOrderRecord("填写订单", "填写订单页", prop27, projectName, dangWeiID);
    record["events"] = "scCheckout";
    // The state's name is written out rather than taken from the record: it says "众筹" where prop3
    // says "众筹流程".
    TLAppCount::sendState("购物流程:众筹:填写订单", record);
}

void TLZCMaiMa::ZCOlderSuccessMaiMa(
    const Json& projectName, const Json& prop27, const Json& dangWeiID, const Json& olderNum)
{
    auto record = crowdfundingOrderRecord("订单成功页", "订单成功页", prop27, projectName, dangWeiID);
    record["events"] = "purchase";
    record["eVar11"] = safe(olderNum);
    // ZCPaySuccessMaiMaWithPayTepy repeats this name as its prop27, so the two texts must change
    // together.
    TLAppCount::sendState("购物流程:众筹:订单成功页", record);
}

void TLZCMaiMa::ZCPaySuccessMaiMaWithPayTepy(const Json& payType)
{
    TLAppCount::sendState("支付流程:众筹:支付成功页",
        {
            { "channel", "支付流程" },
            { "prop1", "支付流程:众筹流程" },
            { "prop2", "支付流程:支付成功页" },
            { "prop3", "支付流程:众筹流程:支付成功页" },
            { "prop4", "支付流程" },
            { "prop6", "支付成功页" },
            // The pay result always follows the order-success page.
            { "prop27", "购物流程:众筹:订单成功页" },
            { "events", "event12" },
            { "eVar5", safe(payType) },
        });
}

void TLZCMaiMa::ZCMyZCNoticeProject(const Json& shortName, bool isClickCancelNotice)
{
    sendMyCrowdfundingRecord("途洛众筹:我的众筹:关注的项目", shortName, isClickCancelNotice, "event29");
}

void TLZCMaiMa::ZCMyZCSupportProject(const Json& shortName, bool isDeleteSupPro)
{
    sendMyCrowdfundingRecord("途洛众筹:我的众筹:支持的项目", shortName, isDeleteSupPro, "event30");
}
