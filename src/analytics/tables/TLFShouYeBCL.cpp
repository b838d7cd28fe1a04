/*
 * Sends the home tab's page state and its taps, nearly all under the one page name, with the
 * tapped control told apart by the eVar values. Bar positions are turned into short codes, and the
 * bottom bar's method is also registered under its selector name so that it can be called with
 * loosely typed arguments.
 */
#include "src/analytics/tables/TLFShouYeBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

// The tab bar of the shell, above this library, tracks its taps by name.
TULO_REGISTER_CLASS(TLFShouYeBCL, TULO_CLASS_METHOD("SYBottomViewBCLWithIndex:", [](const Values& arguments) {
    // A missing argument or one that holds no JSON counts as position 0, which is still sent, as
    // "sy-bottom1-0".
    auto* index = arguments.empty() ? nullptr : arguments[0].json();
    TLFShouYeBCL::SYBottomViewBCLWithIndex(index ? static_cast<long>(JsonDescription::intValue(*index)) : 0);
    return Value();
}))

namespace {

constexpr const char* shouYePage = "主页";

// "sy-<bar>-<position>".
std::string shouYeTabValue(const char* bar, long index) { return "sy-" + std::string(bar) + "-" + formatLong(index); }

}

void TLFShouYeBCL::SYTrackStateBCL()
{
    TLAppCount::sendState(shouYePage,
        {
            { "channel", shouYePage },
            { "prop1", shouYePage },
            { "prop2", shouYePage },
            { "prop3", shouYePage },
            { "prop4", shouYePage },
            { "prop6", shouYePage },
            { "prop27", "" },
        });
}

void TLFShouYeBCL::SYNavBarBCLWithIndex(long index)
{
    // Position 2 gives "sy-top1-2" under both keys.
    auto value = shouYeTabValue("top1", index);
    TLAppCount::sendAction(shouYePage, { { "eVar38", value }, { "eVar3", value } });
}

void TLFShouYeBCL::SYBottomViewBCLWithIndex(long index)
{
    auto value = shouYeTabValue("bottom1", index);
    Json data { { "eVar38", value } };
    // Position 3 sends "sy-bottom1-3" as "eVar38" and "eVar3"; position 4 sends "sy-bottom1-4" as
    // "eVar38" alone.
    if (index != 4 && index != 5)
        data["eVar3"] = value;
    TLAppCount::sendAction(shouYePage, data);
}

void TLFShouYeBCL::goodLuckClickBCL(const Json& text)
{
    static const std::string popUp = "首页:弹窗:喜从天降活动开始啦";
    // The test is for null and not for emptiness, because the two mean different things here. A
    // text "A" is added as one more level after the pop-up's name.
    TLAppCount::sendAction(shouYePage, { { "eVar39", text.is_null() ? popUp : colonPath({ popUp, safe(text) }) } });
}

void TLFShouYeBCL::sendPushBCLWithName(const Json& name)
{
    TLAppCount::sendAction("推送", { { "eVar53", safe(name) } });
}

void TLFShouYeBCL::SYHomePopHuoDongBCL()
{
    TLAppCount::sendAction(shouYePage, { { "eVar3", "启动:促销页面" }, { "eVar38", "启动:促销页面" } });
}
