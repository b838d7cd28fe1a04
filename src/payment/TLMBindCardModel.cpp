/*
 * Registers the bound-card model with its nine text fields; the class has no other code here.
 */
#include "src/payment/TLMBindCardModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBindCardModel, TULO_PROPERTY(payTal), TULO_PROPERTY(payMode), TULO_PROPERTY(bankName),
    TULO_PROPERTY(bankCode), TULO_PROPERTY(bankIma), TULO_PROPERTY(cardNoShort), TULO_PROPERTY(cardType),
    TULO_PROPERTY(telephone), TULO_PROPERTY(remarks))
