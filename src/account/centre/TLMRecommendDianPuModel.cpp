/*
 * Registers the recommended shop's three text fields under their own names.
 */
#include "src/account/centre/TLMRecommendDianPuModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMRecommendDianPuModel, TULO_PROPERTY(merchantId), TULO_PROPERTY(merchantName), TULO_PROPERTY(shopLogoURL))
