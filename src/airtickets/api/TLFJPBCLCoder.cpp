/*
 * Turns page views and clicks of the air-ticket screens into tracking records and hands them to
 * TLAppCount. The state methods build their path texts and pass them to airState, which adds the
 * shared fields and sends the record under the page name. The click methods end in airAction,
 * which sends a single path as "eVar39". Nothing is kept between calls, so they may come in any
 * order. The Chinese texts are the reported values themselves, so editing one changes what is
 * recorded.
 */
#include "src/airtickets/api/TLFJPBCLCoder.h"

#include "src/analytics/gateway/TLAppCount.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Null gives "", a string is taken as it is and other JSON goes out as its description, so the
// path builders need no type checks of their own.
std::string airText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? std::string() : JsonDescription::describe(value);
}

// "机票:<trip>机票", the page type of every state.
std::string airPageType(const Json& wflx) { return "机票:" + airText(wflx) + "机票"; }

// With wflx "单程" the search home sends prop1 "机票:搜索首页", prop2 and prop3 "机票:搜索首页:单程机票" and prop4
// "机票:单程机票".
void airState(const Json& pageName, const std::string& prop1, const std::string& prop2, const std::string& prop3,
    const Json& wflx, const std::string& prop6, const Json& lastViewName, bool homeEntry = false)
{
    Json data { { "channel", "机票" }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
        { "prop4", airPageType(wflx) }, { "prop6", prop6 }, { "prop27", airText(lastViewName) } };
    // Only the search home passes homeEntry, so the other states never carry "eVar38", even when
    // they follow "主页".
    if (homeEntry && airText(lastViewName) == "主页")
        data["eVar38"] = "首页:机票";
    TLAppCount::sendState(airText(pageName), data);
}

void airAction(const Json& pageName, const std::string& path)
{
    TLAppCount::sendAction(airText(pageName), Json { { "eVar39", path } });
}

}

void TLFJPBCLCoder::stateFJPHomeWithPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "机票:搜索首页:" + airText(wflx) + "机票";
    airState(pageName, "机票:搜索首页", path, path, wflx, "机票搜索页面", lastViewName, true);
}

void TLFJPBCLCoder::stateFJPSearchWithPageName(
    const Json& pageName, const Json& wflx, const Json& orderBy, const Json& lastViewName)
{
    auto path = "机票搜索:搜索结果页:" + airText(wflx);
    // The sort order goes into prop3 alone; a null orderBy leaves prop3 ending in a colon.
    airState(pageName, "机票:搜索结果页", path, path + ":" + airText(orderBy), wflx, "机票搜索结果页", lastViewName);
}

void TLFJPBCLCoder::stateFJPSearchNoResultPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "机票搜索:搜索无结果页:" + airText(wflx);
    airState(pageName, "机票搜索:搜索无结果页", path, path, wflx, "搜索无结果页", lastViewName);
}

void TLFJPBCLCoder::stateFJPShaiXuanPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "机票搜索:搜索结果页:" + airText(wflx);
    // The filter counts as part of the result page: prop1 and prop2 are the same as there, and
    // only the ending of prop3 and prop6 tell the two apart.
    airState(pageName, "机票:搜索结果页", path, path + ":筛选页", wflx, "机票筛选页", lastViewName);
}

void TLFJPBCLCoder::stateFJPOrderTXPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "购物流程:机票:填写订单页:" + airText(wflx);
    airState(pageName, "购物流程:机票:填写订单页", path, path, wflx, "填写订单页", lastViewName);
}

void TLFJPBCLCoder::stateFJPOrderSuccessPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "购物流程:机票:订单成功页:" + airText(wflx);
    airState(pageName, "购物流程:机票:订单成功页", path, path, wflx, "订单成功页", lastViewName);
}

void TLFJPBCLCoder::stateFJPOrderPaySuccessPageName(const Json& pageName, const Json& wflx, const Json& lastViewName)
{
    auto path = "支付流程:机票:支付成功页:" + airText(wflx);
    airState(pageName, "支付流程:机票:支付成功页", path, path, wflx, "支付成功页", lastViewName);
}

void TLFJPBCLCoder::actionFJPHomeCWPageName(const Json& pageName, const Json& wflx)
{
    airAction(pageName, airText(wflx) + "机票:筛选舱位");
}

void TLFJPBCLCoder::actionFJPHomeCWPageName(const Json& pageName, const Json& wflx, const Json& event)
{
    airAction(pageName, airText(wflx) + "机票:筛选舱位:" + airText(event));
}

void TLFJPBCLCoder::actionFJPHomeSouSuoPageName(const Json& pageName, const Json& wflx)
{
    airAction(pageName, airText(wflx) + "机票:搜索");
}

void TLFJPBCLCoder::actionFJPSearchWflx(const Json& wflx, const Json& event, const Json& pageName)
{
    airAction(pageName, airText(wflx) + "机票:搜索结果:" + airText(event));
}

void TLFJPBCLCoder::actionFJPShaiXuanWflx(const Json& wflx, const Json& event, const Json& pageName)
{
    // A filter click is recorded under the same "机票:搜索结果" path as a click on the list.
    actionFJPSearchWflx(wflx, event, pageName);
}
