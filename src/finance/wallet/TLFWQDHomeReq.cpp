/*
 * Builds wallet requests from a shared base, which joins the host with the subclass's path and
 * wraps its parameters, and turns the home answer into a model.
 */
#include "src/finance/wallet/TLFWQDHomeReq.h"

#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWQDBaseReq)
TULO_REGISTER_CLASS(TLFWQDHomeReq, TULO_PROPERTY(modWQDHome))

// Every wallet call goes over HTTPS, whatever its endpoint.
TLFWQDBaseReq::TLFWQDBaseReq() { setIsHttpsReq(true); }

std::string TLFWQDBaseReq::getStrRequestURL() { return TLFWQDPublicUnit::mobileBase() + path(); }

Json TLFWQDBaseReq::getDicParam()
{
    auto parameters = ownParameters();
    return TLFWQDPublicUnit::addTheGlobalParametersWithMutableDictionary(parameters);
}

void TLFWQDHomeReq::handleReqSuccResult()
{
    TLFWQDBaseReq::handleReqSuccResult();
    // An answer that is no JSON object leaves the previous modWQDHome in place, so older figures
    // can survive a repeated call.
    if (!idHandleredResult.is_object())
        return;
    auto home = std::make_shared<TLMWQDHomeMod>();
    home->toSelf(idHandleredResult);
    modWQDHome = home;
}
