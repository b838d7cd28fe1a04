/*
 * Registers the page model's ten fields by name, all of them plain texts, the dates included.
 */
#include "src/finance/qianhe/TLMCMSPageInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCMSPageInf, TULO_PROPERTY(keyProms), TULO_PROPERTY(promoName), TULO_PROPERTY(promoRemark),
    TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(shareImgUrl), TULO_PROPERTY(sharePromo),
    TULO_PROPERTY(shareUrl), TULO_PROPERTY(publishDate), TULO_PROPERTY(updateDate))
