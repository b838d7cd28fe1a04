/*
 * Registers the bar item's properties by name; a field added to the class needs its own entry here
 * to be registered.
 */
#include "src/home/content/TLMBottomColumnItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBottomColumnItem, TULO_PROPERTY(promsType), TULO_PROPERTY(promsName), TULO_PROPERTY(keyProms),
    TULO_PROPERTY(promsUrl), TULO_PROPERTY(plugId), TULO_PROPERTY(tagName), TULO_PROPERTY(defaultFontColor),
    TULO_PROPERTY(selectFontColor), TULO_PROPERTY(defaultImageUrl), TULO_PROPERTY(selectImageUrl))
