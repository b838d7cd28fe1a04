#pragma once

#include "src/finance/fixedincome/TLGSBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMOrderFXCouponInf;

// One repayment of a fixed-income order, every value as the service words it.
class TLMGuShouOrderDetailPayListModel : public SBModel {
    TULO_OBJECT(TLMGuShouOrderDetailPayListModel, SBModel)
public:
    std::string stopDt;
    std::string payStat;
    std::string payAmount;
    std::string payAmountUnit;
    std::string payType;
    std::string payChannels;
};

// One fixed-income order: its figures as texts to show with their units, its repayment plan and its coupons.
class TLMGuShouOrderDetailModel : public SBModel {
    TULO_OBJECT(TLMGuShouOrderDetailModel, SBModel)
public:
    TLMGuShouOrderDetailModel();

    std::string packageNm;
    std::string orderNo;
    std::string orderStat;
    std::string orderStatNm;
    std::string payBeginTm;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageStopDt;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string payChannels;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalAmountDesc;
    std::string refundTitle;
    Json refundDescList; // Texts.
    std::vector<Ref<TLMGuShouOrderDetailPayListModel>> payList;
    Ref<TLMOrderFXCouponInf> couponInfo;
};

// The detail of one of the member's fixed-income orders ("P300000011").
class TLFGuShouOrderDetailRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLFGuShouOrderDetailRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOrderNo;
    std::string strUserNo;
    Ref<TLMGuShouOrderDetailModel> modelGuShouOD;

protected:
    Json serviceParams() const override;
};
