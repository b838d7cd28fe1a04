/*
 * Registers the activity's four texts by name and leaves out fltHeight.
 */
#include "src/finance/centre/FinanceActiveTitleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(FinanceActiveTitleModel, TULO_PROPERTY(atName), TULO_PROPERTY(atShortName),
    TULO_PROPERTY(titleType), TULO_PROPERTY(atColor))
