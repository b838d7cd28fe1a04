#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMOrderFXCouponInf;

// One P2P holding of the member; `contractUrlWap` and `contractUrl` are the two parts of its contract's path.
class TLMP2POrderModel : public SBModel {
    TULO_OBJECT(TLMP2POrderModel, SBModel)
public:
    TLMP2POrderModel();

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
    std::string contractUrl;
    std::string isYuyueOrder;
    std::string orderNo;
    Ref<TLMOrderFXCouponInf> couponInfo;
};

// One state the holdings can be filtered by.
class TLMP2POrderStateModel : public SBModel {
    TULO_OBJECT(TLMP2POrderStateModel, SBModel)
public:
    std::string stat;
    std::string statNm;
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
