/*
 * Wraps a family's service parameters for sending and unwraps its replies. getDicParam passes
 * serviceParams through envelope, and openedReply passes the reply's sealed part through decrypt.
 * A family that overrides one of envelope and decrypt must keep the other in step with its keys.
 */
#include "src/finance/centre/FinanceFamilyRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(FinanceFamilyRequest)

std::string FinanceFamilyRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json FinanceFamilyRequest::getDicParam() { return envelope(serviceParams()); }

Json FinanceFamilyRequest::envelope(const Json& params) const
{
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

Json FinanceFamilyRequest::decrypt(const Json& encReqInfo) const
{
    return TLJRPublicUnit::getJRResponseDecryptAES(encReqInfo);
}

Json FinanceFamilyRequest::openedReply() const
{
    // The key must be checked first, since indexing a const JSON object with a missing key is
    // undefined.
    if (!idHandleredResult.is_object() || !idHandleredResult.contains("encReqInfo"))
        return Json();
    return decrypt(idHandleredResult["encReqInfo"]);
}

std::string FinanceFamilyRequest::clearText(const char* key) const
{
    if (!idHandleredResult.is_object())
        return {};
    auto found = idHandleredResult.find(key);
    return found != idHandleredResult.end() && found->is_string() ? found->get<std::string>() : std::string();
}
