/*
 * Sends a fixed, encrypted request and builds a new model from the reply. The list is decrypted
 * from encReqInfo, while serverTime is read from the plain outer reply and so is copied in
 * separately, after toSelf.
 */
#include "src/finance/centre/TLRJRJingXuanInf.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRJingXuanInf.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRJingXuanInf)

std::string TLRJRJingXuanInf::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRJingXuanInf::getDicParam()
{
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P100000001" } }, Json("4.0"));
}

void TLRJRJingXuanInf::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    // Anything but an object is replaced by an empty object, because value() throws on other Json
    // types.
    auto reply = idHandleredResult.is_object() ? idHandleredResult : Json::object();
    auto model = std::make_shared<TLMJRJingXuanInf>();
    model->toSelf(TLJRPublicUnit::getJRResponseDecryptAES(reply.value("encReqInfo", Json())));
    for (auto& ad : model->advertList)
        if (ad)
            ad->enumPageType = 2;
    auto serverTime = reply.value("serverTime", Json());
    model->serverTime = serverTime.is_string() ? serverTime.get<std::string>() : std::string();
    // Stored last, so modelJRList never points at a half-filled model.
    modelJRList = model;
}
