/*
 * Requests one page of a product's purchase records and decrypts it into a new model. The text
 * fields are sent as they stand, empty ones included, so the caller fills them before the request
 * goes out.
 */
#include "src/finance/centre/TLRJROrderRecorderRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJROrderRecorderModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJROrderRecorderRequest)

std::string TLRJROrderRecorderRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJROrderRecorderRequest::getDicParam()
{
    // The page size is a number in the class but text in the request, so 20 is sent as "20".
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P200000016" }, { "businessType", strType },
        { "packageNo", strPackageNo }, { "userNo", strUserNo }, { "pageFlag", "Y" }, { "startIndex", strStartIndex },
        { "pageSize", std::to_string(pageSize) } });
}

void TLRJROrderRecorderRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto model = std::make_shared<TLMJROrderRecorderModel>();
    model->toSelf(TLJRPublicUnit::getJRResponseDecryptAES(reply));
    modJiaoYiRecord = model;
}
