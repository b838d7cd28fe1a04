/*
 * Registers the tier check's class; its own methods are inline in the header.
 */
#include "src/finance/crowdfunding/TLFZCCheckGradeRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZCCheckGradeRequest)
