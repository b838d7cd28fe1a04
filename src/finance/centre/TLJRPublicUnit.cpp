/*
 * Picks the keys and the version text and leaves building, opening and sealing to FinanceEnvelope.
 * A request needs two keys, one to encrypt and one to sign, while a reply or a single text needs
 * only the first. All of them come through financeKey, so test and real keys are chosen in one
 * place.
 */
#include "src/finance/centre/TLJRPublicUnit.h"

#include "src/finance/centre/FinanceEnvelope.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/ServiceHosts.h"

#include <nlohmann/json.hpp>

namespace {

// "aes" or "md5", or their test keys where the build says it is a test one.
std::string financeKey(const std::string& kind)
{
    return TLBCommonCrypto::keyOfJR(FinanceEnvelope::usesTestKeys() ? "uat_" + kind : kind);
}

}

Json TLJRPublicUnit::getJRRequestEncryptDict(const Json& params)
{
    return FinanceEnvelope::build(params, financeKey("aes"), financeKey("md5"), std::string("3.0"));
}

Json TLJRPublicUnit::getJRRequestEncryptDict(const Json& params, const Json& version)
{
    std::string text;
    // A version that is neither text nor null, such as a number, is passed on as its written
    // description.
    if (version.is_string())
        text = version.get<std::string>();
    else if (!version.is_null())
        text = JsonDescription::describe(version);
    return FinanceEnvelope::build(params, financeKey("aes"), financeKey("md5"), text);
}

Json TLJRPublicUnit::getJRResponseDecryptAES(const Json& reply)
{
    return FinanceEnvelope::open(reply, financeKey("aes"));
}

std::optional<std::string> TLJRPublicUnit::getJRRequestEncryptStr(const Json& text)
{
    if (!text.is_string())
        return std::nullopt;
    return FinanceEnvelope::seal(text.get<std::string>(), financeKey("aes"));
}

std::string TLJRPublicUnit::servicesURL()
{
    return ServiceHosts::setting("TLComUtil.host.financeMobile.production") + "/services.json";
}

bool TLJRPublicUnit::isEnvelope(const Json& envelope) { return FinanceEnvelope::isEnvelope(envelope); }
