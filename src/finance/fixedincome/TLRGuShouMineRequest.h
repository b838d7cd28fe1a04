#pragma once

#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/finance/fixedincome/TLGSBaseRequest.h"

#include <cstdint>
#include <string>
#include <vector>

class TLMGuShouMineStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLMGuShouMineStateModel, FinanceStateInfo)
};

// One of the member's fixed-income holdings.
class TLMGuShouMineInfModel : public FinanceHoldingInfo {
    TULO_OBJECT(TLMGuShouMineInfModel, FinanceHoldingInfo)
};

// One page of the member's fixed-income holdings, with the totals of all of them.
class TLMGuShouMineModel : public SBModel {
    TULO_OBJECT(TLMGuShouMineModel, SBModel)
public:
    TLMGuShouMineModel();

    std::vector<Ref<TLMGuShouMineStateModel>> statList;
    std::vector<Ref<TLMGuShouMineInfModel>> orderList;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalProfit;
    std::string totalProfitUnit;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::string totalPrematurityProfit;
    std::string totalPrematurityProfitUnit;
};

// A page of ten of the member's fixed-income holdings ("P300000009"), for the member logged in now.
class TLRGuShouMineRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLRGuShouMineRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;

    std::int64_t intStartIndex { 1 };
    std::string strOrderStat;
    Ref<TLMGuShouMineModel> modelGuShouMine;

protected:
    Json serviceParams() const override;
};
