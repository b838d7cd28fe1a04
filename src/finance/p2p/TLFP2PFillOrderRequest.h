#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The figures of a package for its fill order ("P500000002"), every one a text.
class TLMP2PFillOrderInfoModel : public SBModel {
    TULO_OBJECT(TLMP2PFillOrderInfoModel, SBModel)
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
};

// What a submit answers: the new order, or after a refusal the amount still open.
class TLMP2PFillOrderSubmitModel : public SBModel {
    TULO_OBJECT(TLMP2PFillOrderSubmitModel, SBModel)
public:
    std::string orderNo;
    std::string packageNo;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string packageLeftAmount;
    std::string packageLeftAmountUnit;
    std::string leftTime;
};

class TLFP2PFillOrderInfoRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PFillOrderInfoRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLMP2PFillOrderInfoModel> modelFillOrderInfo;
};

// The order ("P200000007"). Success and refusal alike open into modelFillOrderSubmit.
class TLFP2PFillOrderSubmitRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PFillOrderSubmitRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // The address the order is placed from: the app's known address, else the device's, else "192.168.1.1".
    static std::string clientIp();

    std::string strPackageNo;
    std::string strUserNo;
    std::string strOrderAmount;
    std::string strLoginId;
    // Coupon ids; "couponArray" is left out while it is empty.
    std::vector<std::string> aryCouponArray;
    Ref<TLMP2PFillOrderSubmitModel> modelFillOrderSubmit;

private:
    void openReply();
};
