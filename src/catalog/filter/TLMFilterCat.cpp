/*
 * Registers a category's fields for mapping and seeds catList with one empty subcategory, which
 * shows the mapper its element class.
 */
#include "src/catalog/filter/TLMFilterCat.h"

#include "src/catalog/filter/TLMFilterSubCat.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMFilterCat, TULO_PROPERTY(catId), TULO_PROPERTY(catName), TULO_PROPERTY(count), TULO_PROPERTY(catList))

TLMFilterCat::TLMFilterCat()
    : catList { std::make_shared<TLMFilterSubCat>() }
{
}
