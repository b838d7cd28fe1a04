/*
 * Supplies the address and the parameters of the flight search, both built through
 * TLFJPPublicUnit; the parameters are read from the fields when getDicParam runs, so the fields
 * must be filled before that.
 */
#include "src/airtickets/lists/TLFJPSearchReq.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPSearchReq, TULO_PROPERTY(depCity), TULO_PROPERTY(arrCity), TULO_PROPERTY(depDate),
    TULO_PROPERTY(backDate), TULO_PROPERTY(callFrom), TULO_PROPERTY(cabin), TULO_PROPERTY(airline))

std::string TLFJPSearchReq::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("dflights/flights"); }

Json TLFJPSearchReq::getDicParam()
{
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "depCity", depCity }, { "arrCity", arrCity }, { "depDate", depDate }, { "cabin", cabin },
            { "airline", airline } },
        false);
}
