#include "src/finance/bookings/TLMJRBookedInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRBookedInf, TULO_PROPERTY(orderYield), TULO_PROPERTY(orderYieldUnit),
    TULO_PROPERTY(orderAmountTitle), TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit),
    TULO_PROPERTY(orderFinaceDescUrl))
