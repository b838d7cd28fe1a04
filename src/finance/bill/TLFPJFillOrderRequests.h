#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <optional>
#include <string>

// The purchase facts of a bill product's fill order. It has no product number, no repayment method and no server
// time.
class TLFPJFillOrderInfoModel : public SBModel {
    TULO_OBJECT(TLFPJFillOrderInfoModel, SBModel)
public:
    std::string packageNm;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packageIssueAmount;
    std::string packageIssueAmountUnit;
    std::string investPeriod;
    std::string investPeriodUnit;
    std::string packageStopDt;
    std::string packageLeftAmount;
    std::string packageLeftAmountUnit;
    std::string purchaseAmount;
    std::string purchaseAmountUnit;
    std::string limitPerTxn;
    std::string limitPerTxnUnit;
    std::string unitAmount;
    std::string unitAmountUnit;
    std::string couponAvaliableCount;
};

// The order the submit created, or what a refusal says is left.
class TLFPJFillOrderSubmitModel : public SBModel {
    TULO_OBJECT(TLFPJFillOrderSubmitModel, SBModel)
public:
    std::string orderNo;
    std::string packageNo;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string packageLeftAmount;
    std::string packageLeftAmountUnit;
    std::string leftPayTime;
    std::string wqdLeftAmount;
    std::string wqdLeftAmountUnit;
    std::string wqdStat;
};

// The fill-order data of a bill product ("P500000002" with "packageType" "010"); "userNo" only for a member.
class TLFPJFillOrderInfoRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJFillOrderInfoRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLFPJFillOrderInfoModel> modelFillOrderInfo;

protected:
    Json serviceParams() const override;
};

// The order submit of a bill product ("P100000005"). A refusal whose body opens maps it too; one without a
// readable body leaves no model.
class TLFPJFillOrderSubmitRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJFillOrderSubmitRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    std::string strOrderAmount;
    std::string strLoginIn;
    std::string strClientIp;
    // The applied coupon; "couponArray" is left out without one.
    std::optional<std::string> aryCouponArray;
    Ref<TLFPJFillOrderSubmitModel> modelFillOrderSubmit;

protected:
    Json serviceParams() const override;

private:
    void mapReply();
};
