/*
 * Registers the model class with its five text properties under their own names.
 */
#include "src/chat/core/TLFZXKFKeFuStateModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZXKFKeFuStateModel, TULO_PROPERTY(ocsStateID), TULO_PROPERTY(ocsState), TULO_PROPERTY(companyId),
    TULO_PROPERTY(ocsStateName), TULO_PROPERTY(companyType))
