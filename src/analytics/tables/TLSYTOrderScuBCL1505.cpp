/*
 * Sends the records that close an order: the order-success page, the choice of a pay channel, and
 * the pay-success or pay-failure page. The order page takes its kind as a ready word, while the
 * pay result pages take a number that payResultKindWord turns into one. Both pay results share
 * sendPayResultState and differ in outcome word, event and the range of kinds they accept. All
 * methods are static and no state is kept.
 */
#include "src/analytics/tables/TLSYTOrderScuBCL1505.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <optional>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLSYTOrderScuBCL1505)

namespace {

// The count limits which words a caller may reach and must not exceed the five in the table, or
// the index would run past its end. Order type 4 with a count of 5 gives "礼物"; with a count of 4
// it gives no value, and the caller sends nothing.
std::optional<std::string> payResultKindWord(long orderType, long kindCount)
{
    static const char* const words[] = { "普通", "团购", "抢购", "预售", "礼物" };
    if (orderType < 0 || orderType >= kindCount)
        return std::nullopt;
    return words[orderType];
}

// Outcome is "成功" or "失败"; the event marks it.
void sendPayResultState(const std::string& kind, const char* outcome, const char* event, const Json& superPage)
{
    // With kind "团购" and outcome "成功" the page is "支付成功页", prop1 is "支付流程:团购流程" and the state is
    // named "支付流程:团购:支付成功页".
    auto page = format("支付%@页", { outcome });
    auto prop1 = format("支付流程:%@流程", { kind });
    TLAppCount::sendState(colonPath({ "支付流程", kind, page }),
        {
            { "channel", "支付流程" },
            { "prop1", prop1 },
            { "prop2", colonPath({ "支付流程", page }) },
            { "prop3", colonPath({ prop1, page }) },
            { "prop4", "支付流程" },
            { "prop6", page },
            { "prop27", safe(superPage) },
            { "&&events", event },
        });
}

}

void TLSYTOrderScuBCL1505::sendStateOrderSuc(const Json& dictionary, const Json& orderType, const Json& payMethod,
    const Json& orderId, const Json& prop27, const Json& strSource, const Json& type)
{
    auto kind = safe(orderType);
    auto code = safe(type);
    auto order = safe(orderId);
    auto prop1 = format("购物流程:%@流程", { kind });
    auto prop3 = colonPath({ prop1, "订单成功页" });
    // This is the ordinary record. The blocks below add to it or overwrite members by key, so
    // their order decides which value wins.
    Json record {
        { "channel", "购物流程" },
        { "prop1", prop1 },
        { "prop2", "购物流程:订单成功页" },
        { "prop3", prop3 },
        { "prop4", "购物流程" },
        { "prop6",
            code == "8"       ? "实物卡订单成功页"
                : code == "9" ? "电子卡订单成功页"
                              : "订单成功页" },
        { "prop27", safe(prop27) },
        { "eVar5", safe(payMethod) },
    };
    // Purchase event, products and eVar11 go together and appear only for source "1"; with another
    // source the page view is sent without them.
    if (safe(strSource) == "1") {
        record["&&events"] = "purchase";
        record["&&products"] = JsonField::description(dictionary, "products");
        record["eVar11"] = order;
    }
    // The overseas flow replaces channel, prop4 and prop6, so its prop6 wins even over the card
    // texts chosen above for codes "8" and "9". The order id is written here whatever the source
    // is.
    if (kind == "海外购") {
        record["transactionID"] = order;
        record["purchaseID"] = order;
        record["eVar6"] = "普通快递:途洛快递";
        record["channel"] = "购物流程:海外购";
        record["prop4"] = prop3;
        record["prop6"] = "海外购流程:订单成功页";
    }
    // Placed after the overseas block so that a card order's delivery text replaces the overseas
    // one. Other orders outside the overseas flow have no eVar6.
    if (code == "8" || code == "9")
        record["eVar6"] = "途洛快递";
    TLAppCount::sendState(format("购物流程:%@:订单成功页", { kind }), record);
}

void TLSYTOrderScuBCL1505::sendStateOrderSuc(const Json& dictionary, const Json& orderType, const Json& payMethod,
    const Json& orderId, const Json& prop27, const Json& strSource)
{
    // The null code matches neither "8" nor "9", so the ordinary page kind is used and no card
    // delivery is written.
    sendStateOrderSuc(dictionary, orderType, payMethod, orderId, prop27, strSource, Json());
}

void TLSYTOrderScuBCL1505::sendActionOrderSuc(const Json& name, const Json& payType, const Json& orderId)
{
    TLAppCount::sendAction(safe(name), { { "eVar9", safe(payType) }, { "eVar11", safe(orderId) } });
}

void TLSYTOrderScuBCL1505::orderPaySuccessOrderType(long orderType, const Json& superPage)
{
    if (auto kind = payResultKindWord(orderType, 5))
        sendPayResultState(*kind, "成功", "event12", superPage);
}

void TLSYTOrderScuBCL1505::orderPayFailOrderType(long orderType, const Json& superPage)
{
    // The count of 4 is what shuts out gift orders, which the success page accepts with 5.
    if (auto kind = payResultKindWord(orderType, 4))
        sendPayResultState(*kind, "失败", "event13", superPage);
}
