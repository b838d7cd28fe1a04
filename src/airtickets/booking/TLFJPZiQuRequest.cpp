/*
 * Supplies the address and parameters of the counter query; both airport fields are read when
 * getDicParam runs, so set them first.
 */
#include "src/airtickets/booking/TLFJPZiQuRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPZiQuRequest, TULO_PROPERTY(qfjc), TULO_PROPERTY(ddjc))

std::string TLFJPZiQuRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("flightComm/counters"); }

Json TLFJPZiQuRequest::getDicParam()
{
    return TLFJPPublicUnit::getFJPRequestEncryptDict({ { "qfjc", qfjc }, { "ddjc", ddjc } }, false);
}
