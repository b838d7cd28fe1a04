/*
 * Builds the page names of the fill order's second-level pages from a flow code and a page code,
 * and sends them as page states, plus one points-exchange action. Each static method creates a new
 * tracker, runs the matching instance method on it and returns that tracker. Only the page state
 * writes pageName, so a tracker that has sent just the action still has an empty one.
 */
#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <iterator>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFillOrderSecPageMaiMa, TULO_PROPERTY(pageName))

namespace {

const char* shortWord(unsigned long flowType)
{
    switch (flowType) {
    case 0:
        return "抢购";
    case 1:
        return "团购";
    default:
        return "";
    }
}

// The longer flow word goes into prop1 and prop3, while the page name uses shortWord: "抢购流程"
// against "抢购". A new flow type needs a case in both functions.
const char* flowName(unsigned long flowType)
{
    switch (flowType) {
    case 0:
        return "抢购流程";
    case 1:
        return "团购流程";
    default:
        return "";
    }
}

const char* subPageWord(unsigned long pageType)
{
    // The position is the page type. Codes 6 and 7 are also tested by number when the name is
    // built, so moving the two address words means changing that test too.
    static constexpr const char* words[] = { "收货人信息", "配送方式", "发票信息", "支付方式", "使用电子券", "商品清单",
        "编辑地址", "新增地址", "选择红券" };
    // The type is unsigned, so the upper bound is the only check needed; a negative value
    // converted by a caller becomes huge and gives "".
    return pageType < std::size(words) ? words[pageType] : "";
}

}

Ref<TLFillOrderSecPageMaiMa> TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(
    unsigned long flowType, unsigned long pageType, const Json& prop27)
{
    return std::make_shared<TLFillOrderSecPageMaiMa>()->sendFillOrderBCLWithPageTypeSecondPageTypeProp27(
        flowType, pageType, prop27);
}

Ref<TLFillOrderSecPageMaiMa> TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageTypeSecondPageTypeProp27(
    unsigned long flowType, unsigned long pageType, const Json& prop27)
{
    auto word = subPageWord(pageType);
    std::string name, prop2, prop3;
    // Address editing hangs below the consignee page.
    if (pageType == 6 || pageType == 7) {
        // Flow 0 with page 7 gives "购物流程:抢购:填写订单:收货人信息:新增地址".
        name = colonPath({ "购物流程", shortWord(flowType), "填写订单", "收货人信息", word });
        // prop2 leaves out the flow and stops at the consignee level, so both address pages share
        // it with page type 0, in flash sale and group buy alike.
        prop2 = colonPath({ "购物流程", "填写订单", "收货人信息" });
        prop3 = colonPath({ "购物流程", flowName(flowType), "填写订单", "收货人信息", word });
    } else {
        name = colonPath({ "购物流程", shortWord(flowType), "填写订单", word });
        prop2 = colonPath({ "购物流程", "填写订单", word });
        prop3 = colonPath({ "购物流程", flowName(flowType), "填写订单", word });
    }
    TLAppCount::sendState(name,
        {
            { "channel", "购物流程" },
            { "prop1", colonPath({ "购物流程", flowName(flowType) }) },
            { "prop2", prop2 },
            { "prop3", prop3 },
            { "prop4", "购物流程" },
            { "prop6", "填写订单页" },
            { "prop27", safe(prop27) },
        });
    // Callers read the name from the returned tracker; a second page state on the same tracker
    // overwrites it.
    pageName = name;
    return self<TLFillOrderSecPageMaiMa>();
}

Ref<TLFillOrderSecPageMaiMa> TLFillOrderSecPageMaiMa::sendHongQuanActionBCL(
    unsigned long flowType, const Json& actionName)
{
    return std::make_shared<TLFillOrderSecPageMaiMa>()->sendHongQuanActionBCLPageName(flowType, actionName);
}

Ref<TLFillOrderSecPageMaiMa> TLFillOrderSecPageMaiMa::sendHongQuanActionBCLPageName(
    unsigned long flowType, const Json& actionName)
{
    // A flow other than 0 or 1 still sends the action, with an empty path.
    const char* element = flowType == 0 ? "抢购填写订单页:积分兑换" : flowType == 1 ? "团购填写订单页:积分兑换" : "";
    TLAppCount::sendAction(safe(actionName), { { "eVar39", element } });
    return self<TLFillOrderSecPageMaiMa>();
}
