/*
 * Sends one page state through TLAppCount for each step of the quick-pay cashier.
 * FinanceTrackingKit shapes the records, while this code supplies the page names, the order family
 * and the pay way. The two card pages share one helper and know no family; the other methods pass
 * the order type through safe first and build their texts from the result. Nothing is kept between
 * calls, so the methods need no order among themselves.
 */
#include "src/analytics/tables/TLFYBPMaiMa.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/FinanceTrackingKit.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLFYBPMaiMa)

namespace {

// The card pages of the pay flow.
void sendCashierCardState(const std::string& name, const std::string& prop6, const Json& prop27)
{
    // The page name fills the first three record arguments, so these pages have no coarser level
    // to be grouped by.
    TLAppCount::sendState(
        name, FinanceTrackingKit::pageRecord(name, name, name, "支付流程", prop6, prop27, "支付流程"));
}

}

void TLFYBPMaiMa::stateYBPOrderPayWithOrderType(
    const Json& orderType, const Json& prop27, const Json&, const Json& orderNo, const Json& orderPrice)
{
    auto family = safe(orderType);
    // The cashier closes the merchandising field with a bar and records no product id.
    auto products = productString({ family, "", safe(orderPrice), "", pairs({ { "eVar50", family } }) + "|" });
    TLAppCount::sendState(FinanceTrackingKit::orderSuccessName(family),
        FinanceTrackingKit::orderSuccessRecord(family, products, orderNo, prop27));
}

void TLFYBPMaiMa::stateYBPAddBankCardPageWithProp27(const Json& prop27)
{
    sendCashierCardState("支付流程:添加银行卡", "添加银行卡", prop27);
}

void TLFYBPMaiMa::stateYBPHolderInfPageWithProp27(const Json& prop27)
{
    sendCashierCardState("支付流程:持卡人信息", "持卡人信息", prop27);
}

void TLFYBPMaiMa::stateYBPQuickPayPageWithProp27(const Json& prop27, const Json& orderType)
{
    auto family = safe(orderType);
    auto name = colonPath({ "支付流程", family, "快捷支付" });
    // Here the three levels differ. For "票据理财" they are "支付流程:票据理财", then "支付流程:快捷支付" without the
    // family, then the full name "支付流程:票据理财:快捷支付".
    TLAppCount::sendState(name,
        FinanceTrackingKit::pageRecord(
            colonPath({ "支付流程", family }), "支付流程:快捷支付", name, "支付流程", "快捷支付", prop27, family));
}

void TLFYBPMaiMa::stateYBPPaySuccessWithProp27(const Json& prop27, const Json& orderType, const Json& bankCard)
{
    auto family = safe(orderType);
    // The success name depends on the family alone; the card text goes only into the pay way,
    // after "快捷支付".
    TLAppCount::sendState(FinanceTrackingKit::paySuccessName(family),
        FinanceTrackingKit::paySuccessRecord(family, colonPath({ "快捷支付", safe(bankCard) }), prop27));
}
