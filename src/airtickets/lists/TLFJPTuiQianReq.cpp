/*
 * Turns the fare's identifying fields into the request for its rules; a shared helper supplies
 * both the service address and the envelope.
 */
#include "src/airtickets/lists/TLFJPTuiQianReq.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPTuiQianMod, TULO_PROPERTY(ggtj), TULO_PROPERTY(tptj), TULO_PROPERTY(qztj))
TULO_REGISTER_CLASS(TLFJPTuiQianReq, TULO_PROPERTY(cabin), TULO_PROPERTY(flightNo), TULO_PROPERTY(depDate),
    TULO_PROPERTY(specialPolicyId), TULO_PROPERTY(beginAirPort), TULO_PROPERTY(endAirPort))

std::string TLFJPTuiQianReq::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("dflights/changerules"); }

Json TLFJPTuiQianReq::getDicParam()
{
    // Unset fields are still passed, as empty texts or as 0 for specialPolicyId. The closing false
    // asks for the envelope without login.
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "cabin", cabin }, { "flightNo", flightNo }, { "depDate", depDate }, { "specialPolicyId", specialPolicyId },
            { "beginAirPort", beginAirPort }, { "endAirPort", endAirPort } },
        false);
}
