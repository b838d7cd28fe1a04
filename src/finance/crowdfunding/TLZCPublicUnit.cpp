/*
 * Picks the AES and MD5 keys at each call and leaves the sealing, signing and opening to
 * FinanceEnvelope. Requests take both keys and replies the AES key alone, all through
 * crowdfundingKey, so both directions follow the same test-build choice.
 */
#include "src/finance/crowdfunding/TLZCPublicUnit.h"

#include "src/finance/centre/FinanceEnvelope.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/ServiceHosts.h"

#include <nlohmann/json.hpp>

namespace {

// "aes" or "md5": the crowdfunding keys, or the finance test keys in a test build (never in quasi-production).
std::string crowdfundingKey(const std::string& kind)
{
    if (FinanceEnvelope::usesTestKeys())
        return TLBCommonCrypto::keyOfJR("uat_" + kind);
    return TLBCommonCrypto::keyOfZC(kind);
}

}

Json TLZCPublicUnit::getZCRequestEncryptDict(const Json& params)
{
    return FinanceEnvelope::build(params, crowdfundingKey("aes"), crowdfundingKey("md5"), std::nullopt);
}

Json TLZCPublicUnit::getZCResponseDecryptAES(const Json& reply)
{
    return FinanceEnvelope::open(reply, crowdfundingKey("aes"));
}

std::optional<std::string> TLZCPublicUnit::getZCRequestEncryptStr(const Json& text)
{
    // A number or an object gives nullopt, not its dump, because get<std::string>() would throw on
    // it.
    if (!text.is_string())
        return std::nullopt;
    return FinanceEnvelope::seal(text.get<std::string>(), crowdfundingKey("aes"));
}

std::string TLZCPublicUnit::servicesURL()
{
    return ServiceHosts::setting("TLComUtil.host.crowdfunding.production") + "/gfsz/services.json";
}
