#include "src/finance/fixedincome/TLRGSFillOrderSubmitRequest.h"

#include "src/foundation/ReplyId.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGSFillOrderSubmitModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(packageLeftAmount),
    TULO_PROPERTY(packageLeftAmountUnit), TULO_PROPERTY(leftTime))
TULO_REGISTER_CLASS(TLRGSFillOrderSubmitRequest)

std::string TLRGSFillOrderSubmitRequest::clientIp(const std::string& appAddress, const std::string& interfaceAddress)
{
    if (!appAddress.empty())
        return appAddress;
    return interfaceAddress.empty() ? std::string("192.168.1.1") : interfaceAddress;
}

Json TLRGSFillOrderSubmitRequest::serviceParams() const
{
    Json params { { "reqType", "P300000007" }, { "packageNo", strPackageNo }, { "userNo", strUserNo },
        { "orderAmount", strOrderAmount }, { "loginId", strLoginId }, { "clientIp", strClientIp } };
    if (strCouponId)
        params["couponArray"] = Json::array({ *strCouponId });
    return params;
}

void TLRGSFillOrderSubmitRequest::mapReply()
{
    auto opened = openedReply();
    if (!opened.is_object())
        return;
    auto model = std::make_shared<TLMGSFillOrderSubmitModel>();
    model->toSelf(opened);
    // Only a real id names the order: the model would take a blank or a boolean ("1") as one.
    model->orderNo = ReplyId::idOf(opened, "orderNo").value_or(std::string());
    modSubmit = model;
}

void TLRGSFillOrderSubmitRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    mapReply();
}

void TLRGSFillOrderSubmitRequest::handleReqFailResult()
{
    TLGSBaseRequest::handleReqFailResult();
    mapReply();
}
