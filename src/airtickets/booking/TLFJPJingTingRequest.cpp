/*
 * Names the service path for the stopover query and registers its four fields; it builds no body
 * of its own.
 */
#include "src/airtickets/booking/TLFJPJingTingRequest.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPJingTingRequest, TULO_PROPERTY(flightNo), TULO_PROPERTY(depTime), TULO_PROPERTY(departPort),
    TULO_PROPERTY(arrivelPort))

std::string TLFJPJingTingRequest::getStrRequestURL() { return TLFJPPublicUnit::serviceURL("dflights/getstopinfo"); }
