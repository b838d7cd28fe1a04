/*
 * Registers a filter value's properties and makes copies of a value.
 */
#include "src/catalog/filter/TLMFilterVal.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFilterVal, TULO_PROPERTY(filterVal), TULO_PROPERTY(filterValName), TULO_PROPERTY(count),
    TULO_PROPERTY(pinyin), TULO_PROPERTY(index), TULO_PROPERTY(isHot), TULO_PROPERTY(isSelected))

Ref<TLMFilterVal> TLMFilterVal::copy() const
{
    // The copy is an object of its own, so marking it leaves this value's isSelected alone.
    auto value = std::make_shared<TLMFilterVal>();
    value->filterVal = filterVal;
    value->filterValName = filterValName;
    value->count = count;
    value->index = index;
    value->isHot = isHot;
    return value;
}
