/*
 * Tracks the discovery channel list under the surprise tab, as a page state and as taps that share
 * its page name.
 */
#include "src/analytics/tables/TLXFXBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

// The tab bar of the shell, above this library, tracks its taps by name.
TULO_REGISTER_CLASS(TLXFXBCL, TULO_CLASS_METHOD("xinFaXianBCL", [](const Values&) {
    // Adapts the static method for calls by name; it takes no arguments from the call and answers
    // an empty value.
    TLXFXBCL::xinFaXianBCL();
    return Value();
}))

namespace {

constexpr const char* xinFaXianPage = "惊喜:新发现:频道列表";

}

void TLXFXBCL::xinFaXianBCL()
{
    TLAppCount::sendState(xinFaXianPage,
        {
            { "channel", "惊喜" },
            { "prop1", "惊喜" },
            { "prop2", "惊喜:频道列表" },
            { "prop3", xinFaXianPage },
            { "prop4", "列表:频道" },
            { "prop6", "推荐频道列表页" },
            { "prop27", "主页:底部导航" },
        });
}

void TLXFXBCL::xinFaXianActionBCL(const Json& name, const Json& weiZhi)
{
    // Name "美食" at position "3" gives "惊喜:美食:3".
    TLAppCount::sendAction(xinFaXianPage, { { "prop17", format("惊喜:%@:%@", { safe(name), safe(weiZhi) }) } });
}
