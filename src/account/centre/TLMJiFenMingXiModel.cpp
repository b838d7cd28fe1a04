/*
 * Registers the points record's three text fields under their own names.
 */
#include "src/account/centre/TLMJiFenMingXiModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJiFenMingXiModel, TULO_PROPERTY(pointSource), TULO_PROPERTY(pointDate), TULO_PROPERTY(point))
