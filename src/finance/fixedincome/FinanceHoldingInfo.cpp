/*
 * Registers the holding's mapped fields and gives the list its helpers: one joins and checks a
 * contract's address, one gathers the coupon texts for the pop-over, and one corrects the coupons
 * after a reply has been mapped. The last needs the raw reply beside the mapped model, because the
 * model alone can't tell a sent coupon from the prototype element.
 */
#include "src/finance/fixedincome/FinanceHoldingInfo.h"

#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/coupons/TLMFXCouponUsedInf.h"

#include "platform/core/Registration.h"
#include "platform/net/ParsedURL.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(FinanceHoldingInfo, TULO_PROPERTY(packageNm), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(orderMoney), TULO_PROPERTY(orderMoneyUnit),
    TULO_PROPERTY(packageStopDt), TULO_PROPERTY(packageStopTm), TULO_PROPERTY(userProfit),
    TULO_PROPERTY(userProfitUnit), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageStatNm), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(contractUrlWap), TULO_PROPERTY(contractUrl), TULO_PROPERTY(isYuyueOrder), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(couponInfo))

std::optional<std::string> financeContractAddress(const std::string& financeWebHost, const FinanceHoldingInfo& holding)
{
    if (holding.contractUrl.empty())
        return std::nullopt;
    auto address = financeWebHost + holding.contractUrlWap + holding.contractUrl;
    auto host = ParsedURL::parse(financeWebHost);
    auto page = ParsedURL::parse(address);
    // The joined text is parsed as a whole, since a later part can change how the beginning is
    // read. The port must match too, and a backslash is refused anywhere because browsers may read
    // it as a slash.
    if (!host || !page || !page->isHTTPS() || page->host != host->host || page->port != host->port
        || address.find('\\') != std::string::npos)
        return std::nullopt;
    return address;
}

std::vector<std::string> financeHoldingCouponLines(const TLMOrderFXCouponInf* coupon)
{
    std::vector<std::string> lines;
    if (!coupon)
        return lines;
    if (!coupon->timelyAmount.empty())
        lines.push_back(coupon->timelyAmount);
    for (auto& used : coupon->couponListDelay) {
        if (!used)
            continue;
        if (!used->amountDesc.empty())
            lines.push_back(used->amountDesc);
        if (!used->couponDesc.empty())
            lines.push_back(used->couponDesc);
    }
    return lines;
}

void financeHoldingCouponsAsSent(FinanceHoldingInfo& holding, const Json& opened, size_t index)
{
    if (!holding.couponInfo || !financeReplyHasList(opened, "orderList") || index >= opened["orderList"].size())
        return;
    auto& order = opened["orderList"][index];
    // value() throws on anything but an object, so another kind of entry becomes null and counts
    // as listing no later coupons.
    auto coupon = order.is_object() ? order.value("couponInfo", Json()) : Json();
    if (!financeReplyHasList(coupon, "couponListDelay"))
        holding.couponInfo->couponListDelay.clear();
}
