#include "src/finance/qianhe/TLRQHBaseRequest.h"

#include "src/finance/qianhe/TLMQHPublic.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHBaseRequest)

std::string TLRQHBaseRequest::getStrRequestURL() { return TLMQHPublic::servicesURL(); }

Json TLRQHBaseRequest::ownParams() const { return Json::object(); }

Json TLRQHBaseRequest::getDicParam()
{
    auto envelope = TLMQHPublic::getQHRequestEncryptDict(ownParams());
    // No envelope, no send: the code alone would go out unsigned.
    if (!envelope.empty())
        envelope["reqType"] = reqType();
    return envelope;
}

Json TLRQHBaseRequest::openedReply() const
{
    if (!idHandleredResult.is_object())
        return Json();
    return TLMQHPublic::getQHResponseDecryptAES(idHandleredResult.value("encResInfo", Json()));
}
