/*
 * Asks the finance service for a repayment schedule and turns the answer into models. getDicParam
 * gathers the plain parameters and encrypts them as its last step; handleReqSuccResult decrypts
 * encReqInfo and makes one model for each payList element.
 */
#include "src/finance/centre/TLRJRHuanKuanInfoRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRHuanKuanInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRHuanKuanInfoRequest, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strOrderNo))

std::string TLRJRHuanKuanInfoRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRHuanKuanInfoRequest::getDicParam()
{
    Json params { { "reqType", "P400000002" } };
    if (!strPackageNo.empty())
        params["packageNo"] = strPackageNo;
    auto user = TLFUserInfo::shared();
    if (user && !user->profileID.empty())
        params["userNo"] = user->profileID;
    if (!strOrderNo.empty())
        params["orderNo"] = strOrderNo;
    // Encryption wraps the finished set, so a parameter has to be added to params before this call
    // to be sent.
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

void TLRJRHuanKuanInfoRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    // The rows are collected aside and moved in at the end, so a reply without a payList leaves
    // maryHKMX empty, not filled with an earlier reply's rows.
    std::vector<Ref<TLMJRHuanKuanInfoModel>> repayments;
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto opened = TLJRPublicUnit::getJRResponseDecryptAES(reply);
    auto list = opened.is_object() ? opened.value("payList", Json()) : Json();
    for (const auto& element : JsonShape::arrayOrEmpty(list)) {
        auto repayment = std::make_shared<TLMJRHuanKuanInfoModel>();
        repayment->toSelf(element);
        repayments.push_back(repayment);
    }
    maryHKMX = std::move(repayments);
}
