#pragma once

#include "src/catalog/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one query state of the goods search for the whole process: what the goods list shows, as the fields its
// request sends. The bars, the filter panel and the pickers write here instead of talking to the list. It also
// keeps the user's filter choice as a list of selected conditions (copies of reply conditions holding the chosen
// value objects, a condition id at most once, no condition without values except after the same-brand action).
// Texts that can be unset are optional: unset and empty are different states. Main thread only; no lock.
class TLGLParameterModel : public NSObject {
    TULO_OBJECT(TLGLParameterModel, NSObject)
public:
    // Made on first use and again after destory.
    static Ref<TLGLParameterModel> shared();
    // Clears the texts, the filter model and the selection of the shared instance and drops it, so that the next
    // shared() is fresh.
    static void destory();
    // The filter panel's reset, on the shared instance: switches, market, price, selection and chosen category
    // name back to their defaults, and the category id too when a keyword is set; keyword, region, sort, page,
    // promotions and the filter model stay.
    static void cleanData();
    // Makes the given query the shared one (a screen bringing its own query back); nothing is emptied.
    static void install(const Ref<TLGLParameterModel>& query);
    // Whether the given query is the shared one now; false when there is none.
    static bool isShared(const Ref<TLGLParameterModel>& query);
    // An independent query with the same values: selected conditions and filter model are copies, so that
    // neither side's later changes reach the other.
    Ref<TLGLParameterModel> copy() const;

    Ref<TLMFilterCon> getFilterConModelWithConId(const std::string& conId) const;
    // The selected value of that key inside the selected condition with the condition's id.
    Ref<TLMFilterVal> getFilterValModelWithFilterModel(
        const TLMFilterCon& condition, const std::string& filterVar) const;
    // Multi-choice: an insert adds the value to the condition's selection (adding a copy of the condition
    // first); a removal drops the stored value and a condition left without values.
    void handleModelWithFilterModel(const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert);
    // Single-choice: the same removal; an insert leaves the selection holding only this condition and value.
    void shouChanghandleModelWithFilterModel(
        const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert);
    // The names of the condition's selected values (hot ones only when asked) joined by ",".
    std::string readNameWithFilterConId(const std::string& conId, bool isHot = false) const;
    // The name of the last qualifying value.
    std::string shouChangreadNameWithFilterConId(const std::string& conId, bool isHot) const;
    // The request's "filterConList": ids, names and per value its key and name.
    static Json changeModelToJSONArrayWithObjArray(const std::vector<Ref<TLMFilterCon>>& conditions);
    // The more menu's same-brand action: the selection's brand condition holds only the brand of that id (none
    // when the reply's brand condition has no such value), and the price range is dropped.
    void sameBrandFliter(const std::string& brandId, const std::vector<Ref<TLMFilterCon>>& receiveFilterConList);
    // After the same-price action: drops the selected price condition ("1001") and the selected brand condition.
    void clearFilterPriceData();

    std::int32_t currentPage { 1 };
    std::int32_t pageSize { 20 };
    // 1 price ascending, 2 price descending, 3 sales, 4 reviews, 6 recommended (search), 7 recommended
    // (category); 0 until the sort bar first selects.
    std::int32_t sortBy { 0 };
    std::int32_t searchType { 0 }; // 3 while the filter panel asks for its lists.
    std::optional<std::string> catId;
    std::optional<std::string> keyWord;
    std::optional<std::string> extraWord; // A keyword searched inside a category.
    std::optional<std::string> regionID; // The county code of the delivery area.
    std::optional<std::string> regionAddress;
    std::int64_t deliveryType { 0 }; // 1 self-operated goods only.
    std::int64_t stockState { 0 }; // 1 in stock only.
    std::optional<std::string> price; // "lowxhigh" or "lowx*".
    std::int64_t priceTag { 0 }; // 1 while a price range is in force.
    std::optional<std::string> bigPromo;
    std::optional<std::string> market { "20" }; // "20" ordinary goods, "21" overseas goods.
    std::int64_t promoType { 0 }; // 1 goods on promotion only.
    std::optional<std::string> receiveKeyword; // The keyword modelBigFilter was loaded for.
    std::optional<std::string> receiveCatName;
    std::optional<std::string> blueActivityId; // The promotion of a coupon whose goods are listed.
    std::optional<std::string> strLowestPrice;
    std::optional<std::string> strHighestPrice;
    bool isHandled { false }; // Something changed in the filter panel.
    Ref<TLMBigFilter> modelBigFilter;
    std::vector<Ref<TLMFilterCon>> marySelectFilterConList;

private:
    enum class Choice { Multiple, Single };
    // The insert or removal of either kind of choice.
    void changeSelection(const TLMFilterCon& condition, const Ref<TLMFilterVal>& value, bool isInsert, Choice choice);
    // Removes the stored value from the selected condition of that id, and the condition when it is left empty.
    void removeSelectedValue(const TLMFilterCon& condition, const TLMFilterVal& value);
    // The selected values of the condition that qualify, in order.
    std::vector<Ref<TLMFilterVal>> selectedValues(const std::string& conId, bool isHot) const;
};
