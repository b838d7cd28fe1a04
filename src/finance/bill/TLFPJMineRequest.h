#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"

#include <cstdint>
#include <string>
#include <vector>

class TLFPJMinenStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLFPJMinenStateModel, FinanceStateInfo)
};

// One of the member's bill holdings.
class TLFPJMineInfoModel : public FinanceHoldingInfo {
    TULO_OBJECT(TLFPJMineInfoModel, FinanceHoldingInfo)
};

// One page of the member's bill holdings, with the totals of all of them.
class TLFPJMineModel : public SBModel {
    TULO_OBJECT(TLFPJMineModel, SBModel)
public:
    TLFPJMineModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalProfit;
    std::string totalProfitUnit;
    std::vector<Ref<TLFPJMinenStateModel>> statList;
    std::vector<Ref<TLFPJMineInfoModel>> orderList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::string totalPrematurityProfit;
    std::string totalPrematurityProfitUnit;
};

// A page of ten of the member's bill holdings ("P100000010") for the user number the screen sets.
class TLFPJMineRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJMineRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::int64_t intStartIndex { 1 };
    std::string strOrderStat;
    std::string strUserNo;
    Ref<TLFPJMineModel> modelReqResult;

protected:
    Json serviceParams() const override;
};
