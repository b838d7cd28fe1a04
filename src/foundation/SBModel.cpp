/*
 * Registers the reply fields by name, which lets ModelVusk's mapper fill them.
 */
#include "src/foundation/SBModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(SBModel, TULO_PROPERTY(isSuccess), TULO_PROPERTY(jsessionId), TULO_PROPERTY(isSessionExpired),
    TULO_PROPERTY(serverTime))
