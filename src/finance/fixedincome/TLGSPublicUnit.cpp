#include "src/finance/fixedincome/TLGSPublicUnit.h"

#include "src/finance/centre/TLJRPublicUnit.h"

#include <nlohmann/json.hpp>

Json TLGSPublicUnit::getGSRequestEncryptDict(const Json& params)
{
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

Json TLGSPublicUnit::getGSResponseDecryptAES(const Json& encReqInfo)
{
    return TLJRPublicUnit::getJRResponseDecryptAES(encReqInfo);
}
