/*
 * Registers the shared jump properties once, in the base class, so derived items such as
 * TLMImgListItem list only their own.
 */
#include "src/home/content/TLMCMSCommonJumpAction.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCMSCommonJumpAction, TULO_PROPERTY(promsType), TULO_PROPERTY(itemId), TULO_PROPERTY(action),
    TULO_PROPERTY(skuID), TULO_PROPERTY(productID), TULO_PROPERTY(plugId), TULO_PROPERTY(imageUrl),
    TULO_PROPERTY(keyProms), TULO_PROPERTY(promsName), TULO_PROPERTY(promsUrl))
