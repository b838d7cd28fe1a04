/*
 * Asks for the check of one order and opens the answer in two steps. The P2P unit encrypts the
 * request and decrypts the outer reply; the reqInfo found inside is then decrypted by the YBP unit
 * into the order details.
 */
#include "src/finance/centre/TLFJROrderCheckRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJROrderCheckModel.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJROrderCheckRequest, TULO_PROPERTY(strOrderNo), TULO_PROPERTY(strOrderType))

std::string TLFJROrderCheckRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFJROrderCheckRequest::getDicParam()
{
    Json params { { "reqType", "P200000015" }, { "orderNo", strOrderNo }, { "version", "0.2" } };
    auto user = TLFUserInfo::shared();
    // The user number and the order type are left out when empty, not sent as empty texts.
    if (user && !user->profileID.empty())
        params["userNo"] = user->profileID;
    if (!strOrderType.empty())
        params["orderType"] = strOrderType;
    return TLP2PPublicUnit::getP2PRequestEncryptDict(params);
}

void TLFJROrderCheckRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto check = std::make_shared<TLMJROrderCheckModel>();
    check->toSelf(TLP2PPublicUnit::getP2PResponseDecryptAES(reply));
    modelOrderCheck = check;
    // Needs the check model filled first, because its reqInfo is the input. Both models are
    // created whatever the decryption yields, so a non-null pointer alone does not prove that an
    // order was read.
    auto order = std::make_shared<TLMJROrderInfModel>();
    order->toSelf(TLFYBPPublicUnit::getYBPResponseDecryptAES(check->reqInfo));
    modelOrderInf = order;
}
