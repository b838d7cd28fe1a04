/*
 * Registers the seven fields of the model so that they can be reached by name.
 */
#include "src/airtickets/booking/TLFJPSelectDengJiRenModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFJPSelectDengJiRenModel, TULO_PROPERTY(certId), TULO_PROPERTY(certName), TULO_PROPERTY(certNum),
    TULO_PROPERTY(birthDay), TULO_PROPERTY(mobile), TULO_PROPERTY(sex), TULO_PROPERTY(certType))
