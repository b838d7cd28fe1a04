/*
 * Carries an order request from its address to its reply. A subclass takes its URL from orderURL
 * and adds the optional blocks with addCouponAndCode; the reply then reaches one of the two
 * handlers, which fills either the order model and timestamp or the failure code and reason. Both
 * handlers end by queuing the erasure of the secrets. hasPayableOrder reads the stored reply
 * again, so it has meaning only after a success.
 */
#include "src/topup/common/TLRMCGenOrderBaseRequest.h"

#include "src/foundation/ReplyId.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLRMobileUseCouponList.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLMMCGenOrderModel, TULO_PROPERTY(oid), TULO_PROPERTY(ots), TULO_PROPERTY(pp), TULO_PROPERTY(payrms))
TULO_REGISTER_CLASS(TLRMCGenOrderBaseRequest, TULO_PROPERTY(isHasVerCode), TULO_PROPERTY(isHasCoupon),
    TULO_PROPERTY(intCouponAMounT), TULO_PROPERTY(intActivitiesAMounT), TULO_PROPERTY(intPayAMounT),
    TULO_PROPERTY(longlongValidateCodeTime), TULO_PROPERTY(longlongResponseTimestamp), TULO_PROPERTY(intResPonseCOde),
    TULO_PROPERTY(strFailReason))

TLRMCGenOrderBaseRequest::TLRMCGenOrderBaseRequest() { setIsHttpsReq(true); }

std::string TLRMCGenOrderBaseRequest::orderURL(const char* path) const
{
    // The test hangs on isHasCoupon because addCouponAndCode adds the password under that same
    // flag; an order without a coupon passes here whatever the host.
    if (isHasCoupon && !TLMCService::isSecureHost()) {
        Log::warning("The top-up host is not https; an order with a pay password is not sent.");
        return {};
    }
    return TLMCService::url(path);
}

void TLRMCGenOrderBaseRequest::addCouponAndCode(Json& params, const std::string& payPassword, long long keyTime) const
{
    if (isHasCoupon) {
        params["ppwd"] = payPassword;
        params["kt"] = keyTime;
        params["crty"] = static_cast<long long>(intCrty);
        // A missing coupon model still sends the block, with empty texts and amount 0, instead of
        // dereferencing null.
        Json coupon { { "cpnid", modelCoupon ? modelCoupon->cpnid : std::string() },
            { "cpnamt", modelCoupon ? modelCoupon->cpnamt : 0LL },
            { "cpnnum", modelCoupon ? modelCoupon->cpnnum : std::string() } };
        params["cpn"] = Json::array({ coupon });
    }
    if (isHasVerCode) {
        params["vcode"] = strValidateCODE;
        if (!strValidateCodeSEQuence.empty())
            params["cseq"] = strValidateCodeSEQuence;
        params["cts"] = longlongValidateCodeTime;
    }
}

// The typed secrets are kept no longer than the reply: the request object lives on with its screen.
void TLRMCGenOrderBaseRequest::forgetSecrets()
{
    // The queued block holds the request weakly, so it does not prolong its life; if the request
    // is gone, there is nothing left to clear.
    auto weakRequest = weakSelf<TLRMCGenOrderBaseRequest>();
    DispatchQueue::main()->async([weakRequest] {
        if (auto strongRequest = weakRequest.lock()) {
            strongRequest->forgetPayPassword();
            strongRequest->strValidateCODE.clear();
        }
    });
}

void TLRMCGenOrderBaseRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMCGenOrderModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelGenOrder = model;
    longlongResponseTimestamp
        = idHandleredResult.is_object() ? JsonDescription::longLongValue(idHandleredResult.value("tsrp", Json())) : 0;
    forgetSecrets();
}

// False before the first success, when no model exists. With intPayAMounT 4990, a reply with pp 0
// is refused; with intPayAMounT 0 the same pp passes, since nothing was due.
bool TLRMCGenOrderBaseRequest::hasPayableOrder() const
{
    // The id as the reply gave it: a blank, a boolean or a dictionary would reach the model as some text.
    return modelGenOrder && ReplyId::idOf(TLMCService::replyBody(idHandleredResult), "oid")
        && (modelGenOrder->pp > 0 || intPayAMounT <= 0);
}

void TLRMCGenOrderBaseRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
    forgetSecrets();
}
