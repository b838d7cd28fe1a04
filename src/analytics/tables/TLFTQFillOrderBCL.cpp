/*
 * Sends the fill order's page state and the taps that apply a deduction on it. The business type
 * selects the flow's wording in both methods, and the caller's texts are added as the last path
 * level. Nothing is kept, so the type has to be passed on each call.
 */
#include "src/analytics/tables/TLFTQFillOrderBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFTQFillOrderBCL)

namespace {

// Other types give an empty text and not a null pointer, since the caller builds a std::string
// from the result.
const char* flowWord(long businessType)
{
    switch (businessType) {
    case 1:
        return "普通";
    case 2:
        return "团购";
    case 3:
        return "抢购";
    default:
        return "";
    }
}

}

void TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName(
    const Json& subPageName, const Json& prop27, const Json& products, long businessType)
{
    std::string word = flowWord(businessType);
    auto name = format("购物流程:%@:填写订单", { word });
    auto previousPage = safe(prop27);
    // Type 2 with a sub-page "A" gives "购物流程:团购:填写订单:A" as page name and as "prop27", and the
    // caller's prop27 is dropped. With a null or empty sub-page the name ends at "填写订单" and the
    // caller's prop27 is sent.
    if (isNonEmptyString(subPageName)) {
        name = colonPath({ name, subPageName.get<std::string>() });
        previousPage = name;
    }
    TLAppCount::sendState(name,
        {
            { "channel", "购物流程" },
            { "prop1", format("购物流程:%@流程", { word }) },
            { "prop2", "购物流程:填写订单" },
            { "prop3", format("购物流程:%@流程:填写订单", { word }) },
            { "prop4", "购物流程" },
            { "prop6", "填写订单页" },
            { "prop27", previousPage },
            { "events", "scCheckout" },
            { "products", joinedArray(products, ",") },
        });
}

void TLFTQFillOrderBCL::pointConvertTrackActionBCL(const Json& itemName, long businessType)
{
    std::string page;
    switch (businessType) {
    case 1:
        page = "普通填写订单页";
        break;
    case 2:
        page = "团购填写订单页";
        break;
    case 3:
        page = "抢购填写订单页";
        break;
    }
    // Type 3 with the item "余额" sends "抢购填写订单页:余额" under the page "抢购填写订单页".
    TLAppCount::sendAction(page, { { "eVar39", colonPath({ page, safe(itemName) }) } });
}
