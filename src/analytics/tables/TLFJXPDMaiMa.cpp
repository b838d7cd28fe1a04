/*
 * Turns a numeric type into one analytics call for either of two feeds. In both methods type 0
 * sends the page state through sendState and types 1 to 3 send an action under the same page name,
 * which ties the taps to their page. Nothing is kept between calls.
 */
#include "src/analytics/tables/TLFJXPDMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFJXPDMaiMa)

void TLFJXPDMaiMa::JingXiDZSMaiMaClickType(unsigned long type)
{
    static constexpr const char* name = "惊喜:都在晒:商品列表";
    // There is no default case, so other numbers fall out without sending. A negative argument
    // converts to a huge unsigned value and ends the same way.
    switch (type) {
    case 0:
        // The feed is a tab of its own: whatever led there, its previous page is the bottom navigation.
        TLAppCount::sendState(name,
            {
                { "channel", "惊喜" },
                { "prop1", "惊喜:商品列表" },
                { "prop2", name },
                { "prop3", name },
                { "prop4", "列表:商品" },
                { "prop6", "推荐商品列表页" },
                { "prop27", "主页:底部导航" },
            });
        break;
    case 1:
        TLAppCount::sendAction(name, { { "eVar39", "惊喜:都在晒:赞" } });
        break;
    case 2:
        TLAppCount::sendAction(name, { { "eVar39", "惊喜:都在晒:评论" } });
        break;
    case 3:
        TLAppCount::sendAction(name, { { "eVar39", "惊喜:都在晒:我也想买" } });
        break;
    }
}

// The tap numbers differ from the other feed's: praise is 1 there but 3 here, so the two
// numberings cannot be swapped. The dictionary is read for types 0 and 1 only.
void TLFJXPDMaiMa::JingXiChaoDianMaiMaType(unsigned long type, const Json& dicMaiMa)
{
    static constexpr const char* name = "潮电:商品列表";
    switch (type) {
    case 0:
        // With "pageNum" "2", prop4 becomes "潮电:商品列表:2".
        TLAppCount::sendState(name,
            {
                { "channel", "潮电" },
                { "prop1", "潮电" },
                { "prop2", name },
                { "prop3", name },
                // This feed writes its page number where other lists write their page type.
                { "prop4", colonPath({ name, JsonField::description(dicMaiMa, "pageNum") }) },
                { "prop6", "推荐商品列表页" },
                { "prop27", JsonField::description(dicMaiMa, "prop27") },
            });
        break;
    case 1:
        // This tap is recorded in prop17 with the goods number, as "潮电:<goodsNum>", while the
        // other two use a fixed eVar39 text.
        TLAppCount::sendAction(
            name, { { "prop17", colonPath({ "潮电", JsonField::description(dicMaiMa, "goodsNum") }) } });
        break;
    case 2:
        TLAppCount::sendAction(name, { { "eVar39", "潮电:评论" } });
        break;
    case 3:
        TLAppCount::sendAction(name, { { "eVar39", "潮电:赞" } });
        break;
    }
}
