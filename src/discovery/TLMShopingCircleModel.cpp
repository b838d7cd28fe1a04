/*
 * Registers the tag record and its string properties by name.
 */
#include "src/discovery/TLMShopingCircleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShopingCircleModel, TULO_PROPERTY(tagName), TULO_PROPERTY(weight), TULO_PROPERTY(tagId))
