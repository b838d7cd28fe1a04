#include "src/finance/bill/TLPJBaseRequest.h"

#include "src/finance/bill/TLPJPublicUnit.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLPJBaseRequest)

Json TLPJBaseRequest::envelope(const Json& params) const { return TLPJPublicUnit::getPJRequestEncryptDict(params); }

Json TLPJBaseRequest::decrypt(const Json& encReqInfo) const
{
    return TLPJPublicUnit::getPJResponseDecryptAES(encReqInfo);
}
