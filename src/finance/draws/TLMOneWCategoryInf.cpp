/*
 * Registers the goods category model with its code and name.
 */
#include "src/finance/draws/TLMOneWCategoryInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMOneWCategoryInf, TULO_PROPERTY(attrNo), TULO_PROPERTY(title))
