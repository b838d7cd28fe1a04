/*
 * Sends the page states of two promotion lists to TLAppCount, building the whole record in one
 * call and keeping nothing between calls.
 */
#include "src/analytics/tables/TLZPHBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLZPHBCL)

void TLZPHBCL::zphHuoDongListBXLWithTap(const Json& tap, const Json& strPage, const Json& strProp27)
{
    // With tap "A" and strPage "2" the name is "臻品惠:A:活动列表" and prop3 "臻品惠:A:2"; a null tap leaves
    // two colons in a row.
    auto tab = safe(tap);
    auto name = format("臻品惠:%@:活动列表", { tab });
    TLAppCount::sendState(name,
        {
            { "channel", "臻品惠" },
            { "prop1", format("臻品惠:%@", { tab }) },
            { "prop2", name },
            { "prop3", format("臻品惠:%@:%@", { tab, safe(strPage) }) },
            { "prop4", "列表:活动" },
            { "prop6", "促销活动页" },
            { "prop27", safe(strProp27) },
        });
}

void TLZPHBCL::dpdBXLWithPage(const Json& page, const Json& strProp27)
{
    // Made a text before the comparison, so a null previous page counts as "" and takes the "更多服务"
    // name.
    auto previous = safe(strProp27);
    TLAppCount::sendState(previous == "主页" ? "首页:大牌down:活动列表" : "更多服务:大牌down:活动列表",
        {
            { "channel", "大牌down" },
            { "prop1", "大牌down" },
            { "prop2", "大牌down:活动列表" },
            { "prop3", format("大牌down:%@", { safe(page) }) },
            { "prop4", "列表:活动" },
            { "prop6", "推荐品牌列表页" },
            { "prop27", previous },
        });
}
