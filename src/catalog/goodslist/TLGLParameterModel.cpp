/*
 * Holds the search query that the catalogue screens share and edits the filter choice kept in it.
 * shared, destory and install work on one process-wide reference, so code that kept an older
 * reference may hold a query that is no longer the shared one; isShared tells. Changes of choice
 * go through changeSelection, which looks up conditions by id and values by key in
 * marySelectFilterConList and edits them in place. The name readers and the JSON builder only read
 * such lists.
 */
#include "src/catalog/goodslist/TLGLParameterModel.h"

#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/foundation/NamedSetters.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// The delivery-area pickers, below this library, hand the shared query its region by name.
TULO_REGISTER_CLASS(TLGLParameterModel, TULO_SHARED(&TLGLParameterModel::shared),
    TULO_METHOD("setRegionID:",
        [](TLGLParameterModel& query, const Values& arguments) {
            query.regionID = NamedSetters::firstText(arguments);
            return Value();
        }),
    TULO_METHOD("setRegionAddress:", [](TLGLParameterModel& query, const Values& arguments) {
        query.regionAddress = NamedSetters::firstText(arguments);
        return Value();
    }))

namespace {

// Never destroyed: screens that outlive main (held by other process-wide objects) still let go of their query
// on the way out.
Ref<TLGLParameterModel>& sharedParameterModel()
{
    static auto* instance = new Ref<TLGLParameterModel>();
    return *instance;
}

// The brand condition is the one of filter type 1.
constexpr long long brandFilterType = 1;

}

Ref<TLGLParameterModel> TLGLParameterModel::shared()
{
    auto& instance = sharedParameterModel();
    if (!instance)
        instance = std::make_shared<TLGLParameterModel>();
    return instance;
}

// Holders of the old object keep it, but isShared is false for it until it is installed again.
// With no instance there is nothing to empty, and none is created.
void TLGLParameterModel::destory()
{
    auto& instance = sharedParameterModel();
    if (instance) {
        // Whoever still holds the old instance sees it emptied, not a stale search.
        instance->keyWord.reset();
        instance->catId.reset();
        instance->extraWord.reset();
        instance->regionID.reset();
        instance->price.reset();
        instance->modelBigFilter.reset();
        instance->strLowestPrice.reset();
        instance->strHighestPrice.reset();
        instance->marySelectFilterConList.clear();
    }
    instance.reset();
}

// A null query leaves no shared instance, so the next shared() makes a fresh one.
void TLGLParameterModel::install(const Ref<TLGLParameterModel>& query) { sharedParameterModel() = query; }

bool TLGLParameterModel::isShared(const Ref<TLGLParameterModel>& query)
{
    // Compares identity, not values. The null test matters after destory, when two null references
    // would otherwise count as equal.
    return query && sharedParameterModel() == query;
}

Ref<TLGLParameterModel> TLGLParameterModel::copy() const
{
    // The fields are listed by hand: one added to the class but not here would silently have its
    // default value in the copy.
    auto query = std::make_shared<TLGLParameterModel>();
    query->currentPage = currentPage;
    query->pageSize = pageSize;
    query->sortBy = sortBy;
    query->searchType = searchType;
    query->catId = catId;
    query->keyWord = keyWord;
    query->extraWord = extraWord;
    query->regionID = regionID;
    query->regionAddress = regionAddress;
    query->deliveryType = deliveryType;
    query->stockState = stockState;
    query->price = price;
    query->priceTag = priceTag;
    query->bigPromo = bigPromo;
    query->market = market;
    query->promoType = promoType;
    query->receiveKeyword = receiveKeyword;
    query->receiveCatName = receiveCatName;
    query->blueActivityId = blueActivityId;
    query->strLowestPrice = strLowestPrice;
    query->strHighestPrice = strHighestPrice;
    query->isHandled = isHandled;
    if (modelBigFilter) {
        auto filter = std::make_shared<TLMBigFilter>();
        filter->filterCatList = modelBigFilter->filterCatList;
        filter->filterConList = modelBigFilter->filterConList;
        filter->specialFilterConList = modelBigFilter->specialFilterConList;
        query->modelBigFilter = filter;
    }
    // The conditions need copying because changeSelection and removeSelectedValue edit a
    // condition's value list in place.
    for (const auto& condition : marySelectFilterConList) {
        if (condition)
            query->marySelectFilterConList.push_back(condition->copy());
    }
    return query;
}

void TLGLParameterModel::cleanData()
{
    auto model = shared();
    model->priceTag = 0;
    model->deliveryType = 0;
    model->stockState = 0;
    model->promoType = 0;
    model->market = "20";
    model->price.reset();
    model->marySelectFilterConList.clear();
    model->receiveCatName.reset();
    // With a keyword the search still has a subject without its category, so "milk" within
    // category 12 falls back to "milk" alone. With the keyword unset or empty the category stays,
    // or the reset would remove what is being listed.
    if (model->keyWord && !model->keyWord->empty())
        model->catId.reset();
    model->strLowestPrice.reset();
    model->strHighestPrice.reset();
}

Ref<TLMFilterCon> TLGLParameterModel::getFilterConModelWithConId(const std::string& conId) const
{
    for (const auto& condition : marySelectFilterConList) {
        if (condition && condition->filterConId == conId)
            return condition;
    }
    return nullptr;
}

Ref<TLMFilterVal> TLGLParameterModel::getFilterValModelWithFilterModel(
    const TLMFilterCon& condition, const std::string& filterVar) const
{
    // Only the id of the given condition is used; its own value list may be the reply's full list
    // and says nothing about what is chosen.
    auto selected = getFilterConModelWithConId(condition.filterConId);
    if (!selected)
        return nullptr;
    for (const auto& value : selected->filterValList) {
        if (value && value->filterVal == filterVar)
            return value;
    }
    return nullptr;
}

void TLGLParameterModel::removeSelectedValue(const TLMFilterCon& condition, const TLMFilterVal& value)
{
    // Matching goes by the value's key, so an equal value object from a later reply also removes
    // the stored one. The find below compares references and can't miss, as stored came from this
    // very list.
    auto stored = getFilterValModelWithFilterModel(condition, value.filterVal);
    if (!stored)
        return;
    auto selected = getFilterConModelWithConId(condition.filterConId);
    auto& values = selected->filterValList;
    values.erase(std::find(values.begin(), values.end(), stored));
    if (values.empty())
        std::erase(marySelectFilterConList, selected);
}

void TLGLParameterModel::handleModelWithFilterModel(
    const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert)
{
    changeSelection(condition, value, isInsert, Choice::Multiple);
}

void TLGLParameterModel::shouChanghandleModelWithFilterModel(
    const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert)
{
    changeSelection(condition, value, isInsert, Choice::Single);
}

void TLGLParameterModel::changeSelection(
    const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert, Choice choice)
{
    if (!value)
        return;
    if (!isInsert) {
        removeSelectedValue(condition, *value);
        return;
    }
    if (getFilterValModelWithFilterModel(condition, value->filterVal))
        return;
    if (choice == Choice::Multiple) {
        if (auto selected = getFilterConModelWithConId(condition.filterConId)) {
            selected->filterValList.push_back(value);
            return;
        }
    }
    // The copy keeps the caller's condition and its full value list intact. It is made before the
    // clear below because the condition passed in may itself belong to the selection, and clearing
    // first could destroy it. Choosing A and then B in one condition gives [A, B] with Multiple
    // and [B] with Single.
    auto copy = condition.copy();
    copy->filterValList = { value };
    if (choice == Choice::Single)
        marySelectFilterConList.clear();
    marySelectFilterConList.push_back(std::move(copy));
}

std::vector<Ref<TLMFilterVal>> TLGLParameterModel::selectedValues(const std::string& conId, bool isHot) const
{
    std::vector<Ref<TLMFilterVal>> values;
    auto selected = getFilterConModelWithConId(conId);
    if (!selected)
        return values;
    for (const auto& value : selected->filterValList) {
        if (value && (!isHot || value->isHot == 1))
            values.push_back(value);
    }
    return values;
}

std::string TLGLParameterModel::readNameWithFilterConId(const std::string& conId, bool isHot) const
{
    std::string names;
    for (const auto& value : selectedValues(conId, isHot)) {
        if (!names.empty())
            names += ",";
        names += value->filterValName;
    }
    return names;
}

std::string TLGLParameterModel::shouChangreadNameWithFilterConId(const std::string& conId, bool isHot) const
{
    auto values = selectedValues(conId, isHot);
    // Inserts append, so after them the last value is the latest chosen. The empty test is needed
    // because back() on an empty list is undefined.
    return values.empty() ? std::string() : values.back()->filterValName;
}

Json TLGLParameterModel::changeModelToJSONArrayWithObjArray(const std::vector<Ref<TLMFilterCon>>& conditions)
{
    // Starting from an explicit array makes an empty selection come out as [], where a default
    // Json would be null. A condition without values is still included, with an empty list.
    Json array = Json::array();
    for (const auto& condition : conditions) {
        if (!condition)
            continue;
        Json values = Json::array();
        for (const auto& value : condition->filterValList) {
            if (value)
                values.push_back({ { "filterVal", value->filterVal }, { "filterValName", value->filterValName } });
        }
        array.push_back({ { "filterConId", condition->filterConId }, { "filterConName", condition->filterConName },
            { "filterValList", std::move(values) } });
    }
    return array;
}

void TLGLParameterModel::sameBrandFliter(
    const std::string& brandId, const std::vector<Ref<TLMFilterCon>>& receiveFilterConList)
{
    // When the reply has no brand condition the selection stays as it is, yet the price below is
    // dropped all the same.
    auto brand = std::find_if(receiveFilterConList.begin(), receiveFilterConList.end(),
        [](const Ref<TLMFilterCon>& condition) { return condition && condition->filterType == brandFilterType; });
    if (brand != receiveFilterConList.end()) {
        auto choice = (*brand)->copy();
        choice->filterValList.clear();
        for (const auto& value : (*brand)->filterValList) {
            if (value && value->filterVal == brandId) {
                choice->filterValList.push_back(value->copy());
                break;
            }
        }
        auto selectedBrand = std::find_if(marySelectFilterConList.begin(), marySelectFilterConList.end(),
            [](const Ref<TLMFilterCon>& condition) { return condition && condition->filterType == brandFilterType; });
        // A brand condition already selected gets its new values in place, so no second one is
        // added: with brand 7 chosen and 9 asked for, its list goes from [7] to [9].
        if (selectedBrand != marySelectFilterConList.end()) {
            (*selectedBrand)->filterValList = choice->filterValList;
        } else {
            marySelectFilterConList.push_back(std::move(choice));
        }
    }
    // Leaves the price set but empty, which differs from the unset state that cleanData leaves.
    price = "";
    priceTag = 0;
}

void TLGLParameterModel::clearFilterPriceData()
{
    auto priceCondition = std::find_if(marySelectFilterConList.begin(), marySelectFilterConList.end(),
        [](const Ref<TLMFilterCon>& condition) { return condition && condition->filterConId == "1001"; });
    if (priceCondition != marySelectFilterConList.end())
        marySelectFilterConList.erase(priceCondition);
    // This search has to follow the erase above, which invalidates iterators into the list.
    auto brand = std::find_if(marySelectFilterConList.begin(), marySelectFilterConList.end(),
        [](const Ref<TLMFilterCon>& condition) { return condition && condition->filterType == brandFilterType; });
    if (brand != marySelectFilterConList.end())
        marySelectFilterConList.erase(brand);
}
