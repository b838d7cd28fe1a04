#include "src/finance/bill/TLPJPublicUnit.h"

#include "src/finance/centre/FinanceEnvelope.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"

#include <nlohmann/json.hpp>

Json TLPJPublicUnit::getPJRequestEncryptDict(const Json& params)
{
    auto key = [](const std::string& kind) {
        return TLBCommonCrypto::keyOfJR(FinanceEnvelope::usesTestKeys() ? "uat_" + kind : kind);
    };
    return FinanceEnvelope::build(params, key("aes"), key("md5"), std::nullopt);
}

Json TLPJPublicUnit::getPJResponseDecryptAES(const Json& encReqInfo)
{
    return TLJRPublicUnit::getJRResponseDecryptAES(encReqInfo);
}
