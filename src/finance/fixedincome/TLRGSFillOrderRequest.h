#pragma once

#include "src/finance/fixedincome/TLGSBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

// The purchase facts of a product's fill order.
class TLMGSFillOrderModel : public SBModel {
    TULO_OBJECT(TLMGSFillOrderModel, SBModel)
public:
    std::string packageNo;
    std::string packageNm;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packageIssueVal;
    std::string packageIssueValUnit;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string payBackNote;
    std::string packageLeftAmount;
    std::string packageLeftAmountUnit;
    std::string purchaseAmount;
    std::string purchaseAmountUnit;
    std::string limitPerTxn;
    std::string limitPerTxnUnit;
    std::string unitAmount;
    std::string unitAmountUnit;
    std::string couponAvaliableCount;
    std::string serverTime;
};

// The fill-order data of a product ("P500000002", told apart by "packageType"); "userNo" only for a member.
class TLRGSFillOrderRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLRGSFillOrderRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    std::string strPackageType { "040" };
    Ref<TLMGSFillOrderModel> modFillOrder;

protected:
    Json serviceParams() const override;
};
