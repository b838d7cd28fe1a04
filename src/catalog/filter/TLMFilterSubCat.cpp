/*
 * Registers the sub-category class together with its three properties.
 */
#include "src/catalog/filter/TLMFilterSubCat.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFilterSubCat, TULO_PROPERTY(catId), TULO_PROPERTY(catName), TULO_PROPERTY(count))
