/*
 * Asks the low-price calendar service for one route and a window of days, passing the four texts
 * through the ticket module's shared URL and parameter builders.
 */
#include "src/airtickets/search/TLFJPLowPriceReq.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLFJPLowPriceReq, TULO_PROPERTY(depCity), TULO_PROPERTY(arrCity), TULO_PROPERTY(beginDate), TULO_PROPERTY(endDate))

std::string TLFJPLowPriceReq::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("dflights/lowPriceCalendars"); }

Json TLFJPLowPriceReq::getDicParam()
{
    return TLFJPPublicUnit::getFJPRequestEncryptDict(
        { { "depCity", depCity }, { "arrCity", arrCity }, { "beginDate", beginDate }, { "endDate", endDate } }, false);
}
