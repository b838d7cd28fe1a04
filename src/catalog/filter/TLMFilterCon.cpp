/*
 * Registers the filter condition's properties and copies a condition field by field.
 */
#include "src/catalog/filter/TLMFilterCon.h"

#include "src/catalog/filter/TLMFilterVal.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFilterCon, TULO_PROPERTY(filterConId), TULO_PROPERTY(filterConName), TULO_PROPERTY(filterModel),
    TULO_PROPERTY(filterValList), TULO_PROPERTY(index), TULO_PROPERTY(filterType), TULO_PROPERTY(isHot),
    TULO_PROPERTY(sortByPinyin))

TLMFilterCon::TLMFilterCon()
    : filterValList { std::make_shared<TLMFilterVal>() }
{
}

Ref<TLMFilterCon> TLMFilterCon::copy() const
{
    auto condition = std::make_shared<TLMFilterCon>();
    condition->filterConId = filterConId;
    condition->filterConName = filterConName;
    condition->filterModel = filterModel;
    // Assigning the vector copies the list but not the values in it: narrowing one condition's
    // list leaves the other's whole, while an isSelected mark set on a value shows through both.
    condition->filterValList = filterValList;
    condition->index = index;
    condition->filterType = filterType;
    condition->isHot = isHot;
    condition->sortByPinyin = sortByPinyin;
    return condition;
}
