#include "src/finance/bookings/TLMJRBookSubmit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMJRBookSubmit, TULO_PROPERTY(failType), TULO_PROPERTY(yuyueId), TULO_PROPERTY(orderDesc),
    TULO_PROPERTY(promptDesc), TULO_PROPERTY_CLASS(orderInfo, "NSArray"), TULO_PROPERTY(packageType))
