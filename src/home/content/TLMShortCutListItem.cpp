/*
 * Registers the entry's eight fields and seeds promoList with one default TLMShortCutPromoItem, so
 * a promoList of size 1 may be just the prototype.
 */
#include "src/home/content/TLMShortCutListItem.h"

#include "src/home/content/TLMShortCutPromoItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShortCutListItem, TULO_PROPERTY(menuCode), TULO_PROPERTY(menuName), TULO_PROPERTY(menuImg),
    TULO_PROPERTY(menuLink), TULO_PROPERTY(extendContent), TULO_PROPERTY(plugId), TULO_PROPERTY(fontColor),
    TULO_PROPERTY(promoList))

TLMShortCutListItem::TLMShortCutListItem()
    : promoList { std::make_shared<TLMShortCutPromoItem>() }
{
}
