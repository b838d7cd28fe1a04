#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/finance/fixedincome/FinanceHoldingInfo.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One P2P holding of the member (see FinanceHoldingInfo); it comes with an empty coupon to map the reply into.
class TLMP2POrderModel : public FinanceHoldingInfo {
    TULO_OBJECT(TLMP2POrderModel, FinanceHoldingInfo)
public:
    TLMP2POrderModel();
};

// One state the holdings can be filtered by.
class TLMP2POrderStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLMP2POrderStateModel, FinanceStateInfo)
};

// One page of the member's P2P holdings with the totals.
class TLMP2PMineModel : public SBModel {
    TULO_OBJECT(TLMP2PMineModel, SBModel)
public:
    TLMP2PMineModel();

    std::vector<Ref<TLMP2POrderStateModel>> statList;
    std::vector<Ref<TLMP2POrderModel>> orderList;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalProfit;
    std::string totalProfitUnit;
    std::string totalPrematurityProfit;
    std::string totalPrematurityProfitUnit;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
};

// A page of ten of the member's P2P holdings ("P200000009"), opened into modelP2PMine.
class TLFP2PMineRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PMineRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long intStartIndex { 1 };
    std::string strOrderStat;
    Ref<TLMP2PMineModel> modelP2PMine;
};
