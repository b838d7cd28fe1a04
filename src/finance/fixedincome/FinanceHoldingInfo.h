#pragma once

#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include <optional>
#include <string>
#include <vector>

class TLMOrderFXCouponInf;

// One holding of a finance family's holdings list (fixed income, bill): an order's product, yield, amount,
// earnings and maturity, its contract's address parts and the coupons used on it.
class FinanceHoldingInfo : public SBModel {
    TULO_OBJECT(FinanceHoldingInfo, SBModel)
public:
    std::string packageNm;
    std::string packageRate;
    std::string packageRateUnit;
    std::string orderMoney;
    std::string orderMoneyUnit;
    std::string packageStopDt;
    std::string packageStopTm;
    std::string userProfit;
    std::string userProfitUnit;
    std::string packageStat;
    std::string packageStatNm;
    std::string packageNo;
    std::string contractUrlWap;
    std::string contractUrl; // Non-empty when the holding has a contract.
    std::string isYuyueOrder;
    std::string orderNo;
    Ref<TLMOrderFXCouponInf> couponInfo; // Nothing for an order without coupons.
};

// What the shared holdings list reads of a family's page reply.
struct FinanceHoldingsPage {
    std::vector<Ref<FinanceHoldingInfo>> orderList;
    std::vector<Ref<FinanceStateInfo>> statList;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalProfit;
    std::string totalProfitUnit;
    std::string totalPrematurityProfit;
    std::string totalPrematurityProfitUnit;
    std::string totalPage;
};

// A holding's contract page: the finance web host, then the two address parts. Nothing when the holding has no
// contract, or when the joined address is not https on that very host: a part beginning with "@" or "//" would
// otherwise move the page to another host.
std::optional<std::string> financeContractAddress(const std::string& financeWebHost, const FinanceHoldingInfo& holding);
// The holdings' pop-over lines: the benefit granted at once, then each later coupon's amount and description, each
// only when it is there.
std::vector<std::string> financeHoldingCouponLines(const TLMOrderFXCouponInf* coupon);
// The later coupons of the holding at the index of the opened reply's "orderList" are emptied unless the reply lists
// them: the mapping keeps a list's prototype element, and that element is no coupon.
void financeHoldingCouponsAsSent(FinanceHoldingInfo& holding, const Json& opened, size_t index);

// Maps a family's opened holdings reply onto its page model: lists the reply does not carry stay empty.
template <class Model> void financeMapHoldingsReply(Model& model, const Json& opened)
{
    model.toSelf(opened);
    if (!financeReplyHasList(opened, "statList"))
        model.statList.clear();
    if (!financeReplyHasList(opened, "orderList"))
        model.orderList.clear();
    for (size_t index = 0; index < model.orderList.size(); ++index)
        if (model.orderList[index])
            financeHoldingCouponsAsSent(*model.orderList[index], opened, index);
}

// What the shared holdings list reads of a family's page model; an empty page for none.
template <class Model> FinanceHoldingsPage financeHoldingsPageOf(const Model* reply)
{
    FinanceHoldingsPage page;
    if (!reply)
        return page;
    page.orderList.assign(reply->orderList.begin(), reply->orderList.end());
    page.statList.assign(reply->statList.begin(), reply->statList.end());
    page.totalAmount = reply->totalAmount;
    page.totalAmountUnit = reply->totalAmountUnit;
    page.totalProfit = reply->totalProfit;
    page.totalProfitUnit = reply->totalProfitUnit;
    page.totalPrematurityProfit = reply->totalPrematurityProfit;
    page.totalPrematurityProfitUnit = reply->totalPrematurityProfitUnit;
    page.totalPage = reply->totalPage;
    return page;
}
