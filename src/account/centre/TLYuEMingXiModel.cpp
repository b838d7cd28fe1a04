/*
 * Registers the balance record's three text fields under their own names.
 */
#include "src/account/centre/TLYuEMingXiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLYuEMingXiModel, TULO_PROPERTY(amount), TULO_PROPERTY(date), TULO_PROPERTY(type))
