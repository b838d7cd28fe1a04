/*
 * Registers the ten text fields of the page facts by name; a new field needs its own entry in this
 * list.
 */
#include "src/home/content/TLMPromsCMSPageInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPromsCMSPageInfo, TULO_PROPERTY(keyProms), TULO_PROPERTY(promoName), TULO_PROPERTY(promoRemark),
    TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(shareImgUrl), TULO_PROPERTY(sharePromo),
    TULO_PROPERTY(shareUrl), TULO_PROPERTY(publishDate), TULO_PROPERTY(updateDate))
