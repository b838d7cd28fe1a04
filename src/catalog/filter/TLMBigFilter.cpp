/*
 * Makes the three filter lists of a search reply reachable by name for the mapper. Until toSelf
 * has run, each list holds its one seed, so a new instance is not empty.
 */
#include "src/catalog/filter/TLMBigFilter.h"

#include "src/catalog/filter/TLMFilterCat.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMSpecialFilter.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMBigFilter, TULO_PROPERTY(filterCatList), TULO_PROPERTY(filterConList), TULO_PROPERTY(specialFilterConList))

TLMBigFilter::TLMBigFilter()
    : filterCatList { std::make_shared<TLMFilterCat>() }
    , filterConList { std::make_shared<TLMFilterCon>() }
    , specialFilterConList { std::make_shared<TLMSpecialFilter>() }
{
}
