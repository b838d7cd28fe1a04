#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

class TLMOrderFXCouponInf;

// One bill order: its figures as texts to show with their units, the bank that accepted the bill, the refund note
// and its coupons. A bill order has no repayment plan.
class TLFPJOrderDetailModel : public SBModel {
    TULO_OBJECT(TLFPJOrderDetailModel, SBModel)
public:
    std::string packageNm;
    std::string orderNo;
    std::string orderStat;
    std::string orderStatNm;
    std::string payBeginTm;
    std::string packageRate;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageStopDt;
    std::string ensureNm;
    std::string orderAmount;
    std::string payChannels;
    std::string totalAmount;
    std::string totalAmountDesc;
    std::string packageRateUnit;
    std::string orderAmountUnit;
    std::string totalAmountUnit;
    std::string refundTitle;
    Json refundDescList; // Texts.
    Ref<TLMOrderFXCouponInf> couponInfo; // Nothing for an order without coupons.
};

// The detail of one of the member's bill orders ("P100000007").
class TLFPJOrderDetailRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJOrderDetailRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    std::string strOrderNo;
    Ref<TLFPJOrderDetailModel> modelOrderDetail;

protected:
    Json serviceParams() const override;
};
