#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "src/finance/centre/TLJRPublicUnit.h"

#include <nlohmann/json.hpp>

Json TLP2PPublicUnit::getP2PRequestEncryptDict(const Json& params)
{
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

Json TLP2PPublicUnit::getP2PResponseDecryptAES(const Json& reply)
{
    return TLJRPublicUnit::getJRResponseDecryptAES(reply);
}

Json TLP2PPublicUnit::openedReply(const Json& decodedReply)
{
    return getP2PResponseDecryptAES(decodedReply.is_object() ? decodedReply.value("encReqInfo", Json()) : Json());
}
