/*
 * Creates a verification code, asks for the account's "aset" value and checks a typed code, with
 * one request class for each. All three are configured through TLMCService in their constructors
 * and run the SBRequest handler before their own reply work. A failure leaves its code and reason
 * in the request's fields. The check sends "cseq" and "cts", keys that the created code's model
 * also holds; the caller has to set them on the check request.
 */
#include "src/topup/common/TLRMCVerCodeRequest.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCVerCodeModel, TULO_PROPERTY(vcode), TULO_PROPERTY(cseq), TULO_PROPERTY(cts))
TULO_REGISTER_CLASS(TLRMCVerCodeRequest)
TULO_REGISTER_CLASS(TLRMCPayPwdRequest, TULO_PROPERTY(intAset))
TULO_REGISTER_CLASS(TLRMCCheckCodeRequest, TULO_PROPERTY(strCodeSEQuence), TULO_PROPERTY(longlongValidateCodeTime))

TLRMCVerCodeRequest::TLRMCVerCodeRequest() { TLMCService::configure(*this, true); }

std::string TLRMCVerCodeRequest::getStrRequestURL() { return TLMCService::url("/common/v3/app/crtcode"); }

void TLRMCVerCodeRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A fresh model for each success keeps values of an earlier code from lingering when a reply
    // omits a key.
    auto model = std::make_shared<TLMMCVerCodeModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelVerCode = model;
}

void TLRMCVerCodeRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
}

TLRMCPayPwdRequest::TLRMCPayPwdRequest() { TLMCService::configure(*this, true); }

std::string TLRMCPayPwdRequest::getStrRequestURL() { return TLMCService::url("/common/v3/app/aldypaypwd"); }

void TLRMCPayPwdRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto body = TLMCService::replyBody(idHandleredResult);
    // A body that is not an object gives 0, because value() on such Json would throw.
    intAset = body.is_object() ? JsonDescription::longLongValue(body.value("aset", Json())) : 0;
}

void TLRMCPayPwdRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
}

TLRMCCheckCodeRequest::TLRMCCheckCodeRequest() { TLMCService::configure(*this, false); }

std::string TLRMCCheckCodeRequest::getStrRequestURL() { return TLMCService::url("/common/v3/app/validcode"); }

Json TLRMCCheckCodeRequest::getDicParam()
{
    // The code must be set again before each send: forgetCode empties it after a success and after
    // a failure, while the sequence and time stay.
    return { { "cseq", strCodeSEQuence }, { "vcode", strValidateCODE }, { "cts", longlongValidateCodeTime } };
}

void TLRMCCheckCodeRequest::forgetCode()
{
    // The local variable hides the member function of the same name even within its own
    // initializer, so the call needs "this->".
    auto weakSelf = this->weakSelf<TLRMCCheckCodeRequest>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->strValidateCODE.clear();
    });
}

void TLRMCCheckCodeRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    forgetCode();
}

void TLRMCCheckCodeRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
    forgetCode();
}
