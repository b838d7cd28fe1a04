#include "src/finance/fixedincome/TLGSBaseRequest.h"

#include "src/finance/fixedincome/TLGSPublicUnit.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLGSBaseRequest)

Json TLGSBaseRequest::envelope(const Json& params) const { return TLGSPublicUnit::getGSRequestEncryptDict(params); }

Json TLGSBaseRequest::decrypt(const Json& encReqInfo) const
{
    return TLGSPublicUnit::getGSResponseDecryptAES(encReqInfo);
}
