/*
 * Requests up to ten products from intStartIndex on and decrypts the reply into a new model. The
 * index is sent as text, so the default goes out as "1".
 */
#include "src/finance/centre/TLRJRLiCaiList.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMLiCaiListInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRLiCaiList)

std::string TLRJRLiCaiList::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRLiCaiList::getDicParam()
{
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P800000004" },
        { "startIndex", std::to_string(intStartIndex) }, { "pageSize", "10" }, { "vipType", "010" } });
}

void TLRJRLiCaiList::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto model = std::make_shared<TLMLiCaiListInf>();
    model->toSelf(TLJRPublicUnit::getJRResponseDecryptAES(reply));
    // Each success replaces the model and does not extend it, so a caller that loads several pages
    // has to keep the earlier rows itself.
    modLiCaiList = model;
}
