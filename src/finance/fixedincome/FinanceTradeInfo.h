#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One trade of a finance family's trade list (fixed income, bill, P2P). "B001" awaits payment, `leftTime` being the
// seconds left to pay at the reply's server time; no other state is read by the client. `intPageNum` is set by the
// client: the page the trade came with.
class FinanceTradeInfo : public SBModel {
    TULO_OBJECT(FinanceTradeInfo, SBModel)
public:
    std::string orderNo;
    std::string orderStat;
    std::string orderStatNm;
    std::string packageNm;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string buyTime;
    std::string leftTime;
    std::string packageNo;
    std::string isYuyueOrder;
    long intPageNum { 0 };
};

// One state a family's list can be filtered by: the code sent back and the name shown.
class FinanceStateInfo : public SBModel {
    TULO_OBJECT(FinanceStateInfo, SBModel)
public:
    std::string stat;
    std::string statNm;
};

// What the shared trade list reads of a family's page reply.
struct FinanceTradePage {
    std::vector<Ref<FinanceTradeInfo>> orderList;
    std::string totalPage;
    // "yyyyMMddHHmmss": the server clock the page's rest times are valid at.
    std::string serverTime;
    std::vector<Ref<FinanceStateInfo>> orderStatList;
};

// The number of pages a reply's "totalPage" names: its integer value, 0 when it is absent, not a number or
// negative (a negative count would otherwise let load-more run for ever).
long financePageCount(const std::string& totalPage);
// Whether the opened reply carries a list under the key; the mapping keeps a list's prototype element when it does
// not, and that element is no entry.
bool financeReplyHasList(const Json& reply, const char* key);

// What the shared trade list reads of a family's page model; an empty page for none.
template <class Model> FinanceTradePage financeTradePageOf(const Model* reply)
{
    FinanceTradePage page;
    if (!reply)
        return page;
    page.orderList.assign(reply->orderList.begin(), reply->orderList.end());
    page.orderStatList.assign(reply->orderStatList.begin(), reply->orderStatList.end());
    page.totalPage = reply->totalPage;
    page.serverTime = reply->serverTime;
    return page;
}
