/*
 * Registers the brand page class with its properties by name and starts a new page with one
 * default brand sale.
 */
#include "src/promotions/channel/TLMBrandsList.h"

#include "src/promotions/channel/TLMBrandItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBrandsList, TULO_PROPERTY(pageNo), TULO_PROPERTY(pageSize), TULO_PROPERTY(total),
    TULO_PROPERTY(totalPage), TULO_PROPERTY(brandList))

TLMBrandsList::TLMBrandsList()
    : brandList { std::make_shared<TLMBrandItem>() }
{
}
