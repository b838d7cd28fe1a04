/*
 * Sends the page states and pay-channel actions of the cashier from one tracker object, which the
 * factory fills with the reply model, order id, goods dictionary, source and prop27. The instance
 * methods read the order's kind from the model by key path and build page names from it.
 * sendStateMaiMa has to run before sendActionMaiMa, because it stores the page name under which
 * the action is sent. The two static senders hold no state and can be called with plain values.
 */
#include "src/analytics/tables/TLFCashierMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

// strPageName_ is not among the registered properties; outside code reads it through
// currentPageName.
TULO_REGISTER_CLASS(TLFCashierMaiMa, TULO_PROPERTY(modelCashier), TULO_PROPERTY_CLASS(strOrderId, "NSString"),
    TULO_PROPERTY_CLASS(prop27, "NSString"), TULO_PROPERTY_CLASS(strSource, "NSString"),
    TULO_PROPERTY_CLASS(dictMaima, "NSDictionary"))

Ref<TLFCashierMaiMa> TLFCashierMaiMa::cashierMaiMa(
    Ref<NSObject> model, const Json& orderId, const Json& maimaDict, const Json& source, const Json& prop27)
{
    auto tracker = std::make_shared<TLFCashierMaiMa>();
    tracker->modelCashier = std::move(model);
    tracker->strOrderId = orderId;
    tracker->dictMaima = maimaDict;
    tracker->strSource = source;
    tracker->prop27 = prop27;
    return tracker;
}

void TLFCashierMaiMa::sendStateMaiMa()
{
    auto kind = safe(jsonAtKeyPath(modelCashier, "cashierHeadInfo.orderTypeName"));
    // Stored for later sendActionMaiMa calls. sendStateOrderSuc builds its own name from the same
    // pattern, so change both together or the taps will be filed under a different page from the
    // state. Kind "A" gives "购物流程:A:订单成功页" in both.
    strPageName_ = format("购物流程:%@:订单成功页", { kind });
    // orderType is passed on as read; sendStateOrderSuc runs it through safe before comparing.
    sendStateOrderSuc(dictMaima, kind, safe(jsonAtKeyPath(modelCashier, "cashierHeadInfo.payWayDesc")),
        safe(strOrderId), safe(prop27), strSource, jsonAtKeyPath(modelCashier, "cashierHeadInfo.orderType"));
}

void TLFCashierMaiMa::sendStateMaiMa4MyTulo()
{
    auto kind = safe(jsonAtKeyPath(modelCashier, "cashierHeadInfo.orderTypeName"));
    auto name = format("购物流程:%@:收银台页面", { kind });
    auto path = colonPath({ "购物流程", kind });
    TLAppCount::sendState(name,
        {
            { "channel", "购物流程" },
            { "prop1", path },
            { "prop2", name },
            { "prop3", name },
            { "prop4", path },
            { "prop6", "收银台页" },
            { "prop27", safe(prop27) },
        });
}

// The products come from the same dictMaima that the success state used, so the tap and the
// purchase describe the same goods.
void TLFCashierMaiMa::sendActionMaiMa(const Json& payChannel)
{
    sendActionOrderSuc(strPageName_, payChannel, dictMaima);
}

void TLFCashierMaiMa::sendStateOrderSuc(const Json& dictionary, const Json& orderTypeName, const Json& payMethod,
    const Json& orderId, const Json& prop27, const Json&, const Json& type)
{
    auto kind = safe(orderTypeName);
    auto name = format("购物流程:%@:订单成功页", { kind });
    auto code = safe(type);
    // Only prop6 depends on the code: "8" and "9" get their own page type, while an empty or
    // unknown code falls to the last text.
    const char* prop6 = code == "8" ? "实物卡订单成功页" : code == "9" ? "电子卡订单成功页" : "订单成功页";
    TLAppCount::sendState(name,
        {
            { "channel", "购物流程" },
            { "prop1", colonPath({ "购物流程", kind }) },
            { "prop2", name },
            { "prop3", name },
            { "prop4", "购物流程" },
            { "prop6", prop6 },
            { "prop27", safe(prop27) },
            { "&&events", "purchase" },
            { "&&products", JsonField::description(dictionary, "products") },
            { "eVar11", safe(orderId) },
            { "eVar5", safe(payMethod) },
            { "eVar6", "途洛快递" },
        });
}

void TLFCashierMaiMa::sendActionOrderSuc(const Json& name, const Json& payType, const Json& dictionary)
{
    TLAppCount::sendAction(
        safe(name), { { "eVar9", safe(payType) }, { "&&products", JsonField::description(dictionary, "products") } });
}
