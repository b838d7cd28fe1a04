/*
 * Registers the logistics step model with its two text properties.
 */
#include "src/finance/draws/TLMJROneSnatchTraceInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJROneSnatchTraceInfoModel, TULO_PROPERTY(statusDate), TULO_PROPERTY(desc))
