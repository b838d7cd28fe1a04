/*
 * Registers the tab's jump data, pictures and two pairs of dates, the tab's own and the rush-buy
 * ones, under separate names.
 */
#include "src/home/content/TLMCommonTabTagItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCommonTabTagItem, TULO_PROPERTY(promsType), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl),
    TULO_PROPERTY(timeState), TULO_PROPERTY(plugId), TULO_PROPERTY(tagName), TULO_PROPERTY(defaultImageUrl),
    TULO_PROPERTY(selectImageUrl), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(rushBuyStartDate),
    TULO_PROPERTY(rushBuyEndDate))
