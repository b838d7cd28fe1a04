/*
 * Registers the card wording model and its six text properties by name, without further logic.
 */
#include "src/finance/crowdfunding/TLHPShowMsgModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLHPShowMsgModel, TULO_PROPERTY(packageProTitle), TULO_PROPERTY(packageProUnit),
    TULO_PROPERTY(finishAmountTitle), TULO_PROPERTY(finishAmountUnit), TULO_PROPERTY(leftTmTitle),
    TULO_PROPERTY(leftTmUnit))
