/*
 * Builds the encrypted ask for the user's finance totals and maps the decrypted reply onto a model
 * that the caller reads from modelJRMine.
 */
#include "src/finance/centre/TLFJRMineRequest.h"

#include "src/finance/centre/TLFJRMineModel.h"
#include "src/finance/centre/TLJRPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJRMineRequest)

std::string TLFJRMineRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFJRMineRequest::getDicParam()
{
    Json params { { "systemNo", "0002" }, { "reqType", "P100000011" }, { "version", "3.0" } };
    // Only an unset number is left out; one that is set but empty is still sent.
    if (strUserNo)
        params["userNo"] = *strUserNo;
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

void TLFJRMineRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFJRMineModel>();
    // Anything but an object with encReqInfo passes null on to the decryption.
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    model->toSelf(TLJRPublicUnit::getJRResponseDecryptAES(reply));
    modelJRMine = model;
}
