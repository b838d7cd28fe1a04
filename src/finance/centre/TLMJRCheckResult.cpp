/*
 * Registers the check answer's properties by name, so that a reply can fill them.
 */
#include "src/finance/centre/TLMJRCheckResult.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRCheckResult, TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit), TULO_PROPERTY(soldPro),
    TULO_PROPERTY(soldProUnit), TULO_PROPERTY(packageStat), TULO_PROPERTY(failType))
