#include "src/topup/common/TLRMCGenOrderRequest.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMMCGenOrderModel, TULO_PROPERTY(oid), TULO_PROPERTY(ots), TULO_PROPERTY(pp), TULO_PROPERTY(payrms))
TULO_REGISTER_CLASS(TLRMCGenOrderRequest, TULO_PROPERTY(isHasVerCode), TULO_PROPERTY(isHasCoupon),
    TULO_PROPERTY(longlongPhoneNumber), TULO_PROPERTY(intBrandID), TULO_PROPERTY(intCategoryID),
    TULO_PROPERTY(intShopID), TULO_PROPERTY(intSalePrice), TULO_PROPERTY(longKeyTime), TULO_PROPERTY(intCouponAMounT),
    TULO_PROPERTY(intActivitiesAMounT), TULO_PROPERTY(intPayAMounT), TULO_PROPERTY(longlongValidateCodeTime),
    TULO_PROPERTY(longlongResponseTimestamp), TULO_PROPERTY(strFailReason))

namespace {

// The typed secrets are kept no longer than the reply: the request object lives on with its screen.
void forgetSecrets(TLRMCGenOrderRequest& request)
{
    auto weakRequest = request.weakSelf<TLRMCGenOrderRequest>();
    DispatchQueue::main()->async([weakRequest] {
        if (auto strongRequest = weakRequest.lock()) {
            strongRequest->strPayPassWord.clear();
            strongRequest->strValidateCODE.clear();
        }
    });
}

}

TLRMCGenOrderRequest::TLRMCGenOrderRequest() { setIsHttpsReq(true); }

std::string TLRMCGenOrderRequest::getStrRequestURL()
{
    if (isHasCoupon && !TLMCService::isSecureHost()) {
        Log::warning("The top-up host is not https; an order with a pay password is not sent.");
        return {};
    }
    return TLMCService::url("/recharge/v3/app/crtorder");
}

Json TLRMCGenOrderRequest::getDicParam()
{
    Json params { { "pn", longlongPhoneNumber }, { "bid", intBrandID }, { "cid", intCategoryID }, { "sid", intShopID },
        { "sp", intSalePrice } };
    if (isHasCoupon) {
        params["ppwd"] = strPayPassWord;
        params["kt"] = longKeyTime;
        params["crty"] = static_cast<long long>(intCrty);
        Json coupon { { "cpnid", modelCoupon ? modelCoupon->cpnid : std::string() },
            { "cpnamt", modelCoupon ? modelCoupon->cpnamt : 0LL },
            { "cpnnum", modelCoupon ? modelCoupon->cpnnum : std::string() } };
        params["cpn"] = Json::array({ coupon });
    }
    params["camt"] = intCouponAMounT;
    params["aamt"] = intActivitiesAMounT;
    params["pamt"] = intPayAMounT;
    params["tmid"] = TLMCService::terminalID;
    if (!aryActivity.empty()) {
        Json activities = Json::array();
        for (const auto& activity : aryActivity) {
            if (activity)
                activities.push_back({ { "actid", activity->actid }, { "amt", activity->amt } });
        }
        params["act"] = activities;
    }
    if (isHasVerCode) {
        params["vcode"] = strValidateCODE;
        if (!strValidateCodeSEQuence.empty())
            params["cseq"] = strValidateCodeSEQuence;
        params["cts"] = longlongValidateCodeTime;
    }
    return params;
}

void TLRMCGenOrderRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMCGenOrderModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelGenOrder = model;
    longlongResponseTimestamp
        = idHandleredResult.is_object() ? TLMCService::longLongValue(idHandleredResult.value("tsrp", Json())) : 0;
    forgetSecrets(*this);
}

void TLRMCGenOrderRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
    forgetSecrets(*this);
}
