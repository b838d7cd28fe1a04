/*
 * Registers the tariff texts by property name, so that they can be filled by key.
 */
#include "src/product/TLMPTGDHWGShuiFei.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDHWGShuiFei, TULO_PROPERTY(desc), TULO_PROPERTY(sTariffDesc), TULO_PROPERTY(shipAddress),
    TULO_PROPERTY(arrivalTime), TULO_PROPERTY(taxAnnotationText))
