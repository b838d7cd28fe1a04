#pragma once

#include "src/finance/fixedincome/TLGSBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <optional>
#include <string>

// The order the submit created, or what a refusal says is left.
class TLMGSFillOrderSubmitModel : public SBModel {
    TULO_OBJECT(TLMGSFillOrderSubmitModel, SBModel)
public:
    std::string orderNo;
    std::string packageNo;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string packageLeftAmount;
    std::string packageLeftAmountUnit;
    std::string leftTime;
};

// The order submit of a fixed-income product ("P300000007"). A refusal whose body opens maps it too.
class TLRGSFillOrderSubmitRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLRGSFillOrderSubmitRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    std::string strLoginId;
    std::string strOrderAmount;
    std::string strClientIp;
    // The applied coupon; "couponArray" is left out without one.
    std::optional<std::string> strCouponId;
    Ref<TLMGSFillOrderSubmitModel> modSubmit;

    // The app's client address, else the interface's, else "192.168.1.1".
    static std::string clientIp(const std::string& appAddress, const std::string& interfaceAddress);

protected:
    Json serviceParams() const override;

private:
    void mapReply();
};
