/*
 * Asks for one page of a product list with encrypted parameters, then decrypts the reply's
 * "encReqInfo" and builds the list model that callers read from modList.
 */
#include "src/finance/centre/TLRJRPackageList.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRListInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRPackageList)

std::string TLRJRPackageList::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRPackageList::getDicParam()
{
    // Both numbers travel as strings: an untouched request sends "1" and "10".
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P800000002" }, { "packageType", packageType },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", std::to_string(pageSize) },
        { "vipType", vipType } });
}

void TLRJRPackageList::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    // value() throws on anything but an object, so other results go on as null.
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto model = std::make_shared<TLMJRListInf>();
    model->toSelf(TLJRPublicUnit::getJRResponseDecryptAES(reply));
    modList = model;
}
