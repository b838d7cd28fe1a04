/*
 * Registers the card model's fields under their own names with the platform's class registry.
 */
#include "src/account/prepaid/TLMXDKItemModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMXDKItemModel, TULO_PROPERTY(status), TULO_PROPERTY(title), TULO_PROPERTY(remainsAmount),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate))
