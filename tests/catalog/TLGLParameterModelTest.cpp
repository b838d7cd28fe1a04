/*
 * Exercises the query-state model: its starting values, the ordered filter selection it keeps, and
 * the operations that rewrite or reset that selection. The tests fetch the current instance
 * through query(), feed it conditions from sampleBigFilter() and check fields, name lookups, JSON
 * or the text form that selection() builds. The model keeps chosen values in a list of its own, so
 * the sample conditions must come through unchanged. After destory the next query() gives a
 * different instance, which is why looping tests destroy first and fetch again.
 */
#include "tests/catalog/CatalogSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLGLParameterModelTest = QueryStateTest;

// The selection as "condition:value,value" texts, in order.
std::vector<std::string> selection()
{
    std::vector<std::string> lines;
    // Reads the shared instance anew on every call, so after destory this describes the new state
    // and not an instance a test still holds.
    for (const auto& condition : TLGLParameterModel::shared()->marySelectFilterConList) {
        std::string line = condition->filterConId + ":";
        // The comma precedes every value but the first, so a condition without values comes out as
        // its id and a colon, such as "brand:".
        for (size_t index = 0; index < condition->filterValList.size(); ++index)
            line += (index ? "," : "") + condition->filterValList[index]->filterVal;
        lines.push_back(line);
    }
    return lines;
}

}

TEST_F(TLGLParameterModelTest, FreshStateAndDestory)
{
    auto fresh = query();
    EXPECT_EQ(fresh->currentPage, 1);
    EXPECT_EQ(fresh->pageSize, 20);
    EXPECT_EQ(fresh->sortBy, 0);
    EXPECT_EQ(fresh->searchType, 0);
    EXPECT_EQ(fresh->priceTag, 0);
    EXPECT_EQ(fresh->market, "20");
    EXPECT_TRUE(fresh->marySelectFilterConList.empty());
    // These texts start without a value, which is not the same as an empty string:
    // sameBrandFliter, for one, leaves price as "".
    for (const auto* text : { &fresh->catId, &fresh->keyWord, &fresh->extraWord, &fresh->regionID, &fresh->price,
             &fresh->bigPromo, &fresh->receiveKeyword, &fresh->blueActivityId, &fresh->strLowestPrice })
        EXPECT_FALSE(text->has_value());
    EXPECT_EQ(query(), fresh) << "one instance until destory";

    // A text, a number, the filter and one chosen value are filled in, so that emptying the old
    // instance has something to show.
    fresh->keyWord = "手机";
    fresh->sortBy = 6;
    fresh->modelBigFilter = sampleBigFilter();
    auto brand = fresh->modelBigFilter->filterConList[0];
    fresh->handleModelWithFilterModel(*brand, brand->filterValList[0], true);
    TLGLParameterModel::destory();
    EXPECT_FALSE(fresh->keyWord.has_value()) << "a holder of the old instance sees it emptied";
    EXPECT_FALSE(fresh->modelBigFilter);
    EXPECT_TRUE(fresh->marySelectFilterConList.empty());
    // The old object is still held by fresh, so its address cannot be reused and the inequality
    // really means a new instance.
    EXPECT_NE(query(), fresh);
    EXPECT_EQ(query()->sortBy, 0);
}

TEST_F(TLGLParameterModelTest, MultiChoiceInsertsAndRemoves)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    auto& color = *filter->filterConList[1];
    auto model = query();
    // The steps build on one another: each starts from the selection the previous one left, so
    // moving a row changes what the later rows must expect. New values and conditions are appended
    // at the end, hence "b2,b1" and not the order of the sample.
    struct Step {
        TLMFilterCon* condition;
        const char* value;
        bool isInsert;
        std::vector<std::string> expected;
    } steps[] = {
        { &brand, "b2", true, { "brand:b2" } },
        { &brand, "b1", true, { "brand:b2,b1" } },
        { &brand, "b1", true, { "brand:b2,b1" } }, // Already selected.
        { &color, "red", true, { "brand:b2,b1", "color:red" } },
        { &color, "blue", false, { "brand:b2,b1", "color:red" } }, // Not selected.
        { &color, "red", false, { "brand:b2,b1" } }, // The last value takes its condition along.
        { &brand, "b2", false, { "brand:b1" } },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.value) + (step.isInsert ? " in" : " out"));
        model->handleModelWithFilterModel(*step.condition, valueOf(*step.condition, step.value), step.isInsert);
        EXPECT_EQ(selection(), step.expected);
    }
    EXPECT_EQ(brand.filterValList.size(), 4u) << "the reply's condition keeps its values";
    // At this point b1 is the one value left. The lookup finds it by condition and value, while
    // red went away together with its condition and gives nothing.
    EXPECT_EQ(model->getFilterValModelWithFilterModel(brand, "b1"), valueOf(brand, "b1"));
    EXPECT_FALSE(model->getFilterValModelWithFilterModel(color, "red"));
}

TEST_F(TLGLParameterModelTest, SingleChoiceKeepsOneConditionAndValue)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    auto& color = *filter->filterConList[1];
    auto model = query();
    model->handleModelWithFilterModel(brand, valueOf(brand, "b1"), true);
    model->handleModelWithFilterModel(color, valueOf(color, "red"), true);
    // Two conditions were chosen by the multi-choice method, so this single-choice call has to
    // drop color as well as replace b1.
    model->shouChanghandleModelWithFilterModel(brand, valueOf(brand, "b2"), true);
    EXPECT_EQ(selection(), std::vector<std::string> { "brand:b2" });
    // Inserting the chosen value again is no toggle; b2 stays.
    model->shouChanghandleModelWithFilterModel(brand, valueOf(brand, "b2"), true);
    EXPECT_EQ(selection(), std::vector<std::string> { "brand:b2" });
    // Removal takes isInsert false, and since b2 was the last value, its condition leaves the list
    // too.
    model->shouChanghandleModelWithFilterModel(brand, valueOf(brand, "b2"), false);
    EXPECT_TRUE(selection().empty());
}

TEST_F(TLGLParameterModelTest, NamesOfTheSelectedValues)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    auto model = query();
    // An id with nothing selected gives an empty string, so callers get no special value for it.
    EXPECT_EQ(model->readNameWithFilterConId("brand"), "");
    model->handleModelWithFilterModel(brand, valueOf(brand, "b4"), true);
    EXPECT_EQ(model->readNameWithFilterConId("brand", true), "") << "only a non-hot value is chosen";
    model->handleModelWithFilterModel(brand, valueOf(brand, "b2"), true);
    model->handleModelWithFilterModel(brand, valueOf(brand, "b1"), true);
    // Names follow the order of choosing, b4, b2, b1, and are joined by commas without spaces.
    EXPECT_EQ(model->readNameWithFilterConId("brand"), "北辰,途洛,云桥");
    // With the flag set, b4 is left out because it is not hot; the remaining two keep their order.
    EXPECT_EQ(model->readNameWithFilterConId("brand", true), "途洛,云桥");
    // The single-choice reader gives one name, here that of b1, the value chosen last, whichever
    // way the flag is set.
    EXPECT_EQ(model->shouChangreadNameWithFilterConId("brand", true), "云桥");
    EXPECT_EQ(model->shouChangreadNameWithFilterConId("brand", false), "云桥");
    EXPECT_EQ(model->shouChangreadNameWithFilterConId("color", false), "");
}

TEST_F(TLGLParameterModelTest, CleanDataClearsTheCategoryOnlyForAKeyword)
{
    auto filter = sampleBigFilter();
    // The two rounds differ in keyWord alone. With a keyword the category is cleared, without one
    // it is kept, as it is then what still defines the query.
    for (bool hasKeyword : { true, false }) {
        SCOPED_TRACE(hasKeyword);
        // Without a new instance the second round would inherit the keyword of the first and test
        // the same case twice.
        TLGLParameterModel::destory();
        auto model = query();
        if (hasKeyword)
            model->keyWord = "手机";
        model->catId = "c1";
        model->regionID = "11010200";
        model->sortBy = 3;
        model->bigPromo = "p1";
        model->modelBigFilter = filter;
        model->priceTag = 1;
        model->price = "10x20";
        // All three become 1, so the sum checked below would be 3 if cleanData left them alone.
        model->deliveryType = model->stockState = model->promoType = 1;
        model->market = "21";
        model->receiveCatName = "手机";
        model->strLowestPrice = "10";
        model->handleModelWithFilterModel(*filter->filterConList[0], filter->filterConList[0]->filterValList[0], true);

        TLGLParameterModel::cleanData();
        EXPECT_EQ(model->catId.has_value(), !hasKeyword);
        EXPECT_EQ(model->priceTag, 0);
        EXPECT_FALSE(model->price);
        EXPECT_EQ(model->deliveryType + model->stockState + model->promoType, 0);
        EXPECT_EQ(model->market, "20");
        EXPECT_FALSE(model->receiveCatName);
        EXPECT_FALSE(model->strLowestPrice);
        EXPECT_TRUE(model->marySelectFilterConList.empty());
        // Region, sort order, promotion and the loaded filter survive; what goes is the choice
        // made within that filter.
        EXPECT_EQ(model->regionID, "11010200");
        EXPECT_EQ(model->sortBy, 3);
        EXPECT_EQ(model->bigPromo, "p1");
        EXPECT_EQ(model->modelBigFilter, filter);
    }
}

TEST_F(TLGLParameterModelTest, SameBrand)
{
    auto filter = sampleBigFilter();
    auto& brand = *filter->filterConList[0];
    auto& color = *filter->filterConList[1];
    // The choices in `before` are made through the multi-choice method; then brandId is requested
    // against a received condition list that does or does not contain the brand condition.
    struct Case {
        const char* name;
        std::vector<std::pair<TLMFilterCon*, const char*>> before;
        const char* brandId;
        bool hasBrandCondition;
        std::vector<std::string> expected;
    } cases[] = {
        { "empty selection", {}, "b2", true, { "brand:b2" } },
        { "brand chosen", { { &brand, "b1" }, { &brand, "b3" } }, "b2", true, { "brand:b2" } },
        { "other conditions", { { &color, "red" } }, "b2", true, { "color:red", "brand:b2" } },
        { "no such brand", { { &brand, "b1" } }, "b9", true, { "brand:" } },
        { "no brand condition", { { &color, "red" } }, "b2", false, { "color:red" } },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TLGLParameterModel::destory();
        auto model = query();
        model->price = "10x20";
        model->priceTag = 1;
        model->strLowestPrice = "10";
        for (const auto& [condition, value] : testCase.before)
            model->handleModelWithFilterModel(*condition, valueOf(*condition, value), true);
        // Copying the list lets one case drop the brand condition without shortening the sample
        // for the next. The conditions inside are still shared with the sample, which is why the
        // value count is checked at the end.
        std::vector<Ref<TLMFilterCon>> received = filter->filterConList;
        // Relies on brand being the first condition of the sample.
        if (!testCase.hasBrandCondition)
            received.erase(received.begin());
        // The requested brand replaces earlier brand choices, so b1 and b3 become b2, while
        // color:red keeps its place ahead of the new brand. An unknown b9 leaves a brand condition
        // with no values, "brand:". If no brand condition is received, the selection stays as it
        // was.
        model->sameBrandFliter(testCase.brandId, received);
        EXPECT_EQ(selection(), testCase.expected);
        // The price is set to an empty string here, whereas cleanData removes its value;
        // strLowestPrice is not touched.
        EXPECT_EQ(model->price, "");
        EXPECT_EQ(model->priceTag, 0);
        EXPECT_EQ(model->strLowestPrice, "10");
    }
    EXPECT_EQ(brand.filterValList.size(), 4u) << "the reply's brand condition keeps its values";
}

TEST_F(TLGLParameterModelTest, ClearFilterPriceDataDropsPriceAndBrand)
{
    auto filter = sampleBigFilter();
    auto model = query();
    // Chooses the first value of every sample condition, giving three conditions to tell apart.
    for (const auto& condition : filter->filterConList)
        model->handleModelWithFilterModel(*condition, condition->filterValList[0], true);
    EXPECT_EQ(selection(), (std::vector<std::string> { "brand:b1", "color:red", "1001:0x99" }));
    // The brand and 1001 conditions go as a whole, and color stays. The second call below finds
    // neither and must change nothing.
    model->clearFilterPriceData();
    EXPECT_EQ(selection(), std::vector<std::string> { "color:red" });
    model->clearFilterPriceData();
    EXPECT_EQ(selection(), std::vector<std::string> { "color:red" });
}

TEST_F(TLGLParameterModelTest, FilterConListJson)
{
    auto filter = sampleBigFilter();
    auto model = query();
    auto& brand = *filter->filterConList[0];
    model->handleModelWithFilterModel(brand, valueOf(brand, "b2"), true);
    // Just the selected b2 is written, not the four values of the sample's brand.
    EXPECT_EQ(TLGLParameterModel::changeModelToJSONArrayWithObjArray(model->marySelectFilterConList),
        Json::parse(R"([{"filterConId": "brand", "filterConName": "品牌",
            "filterValList": [{"filterVal": "b2", "filterValName": "途洛"}]}])"));
    // An emptied condition still has its id and name written, with filterValList as an empty array
    // and not left out. The copy is cleared so that brand itself is not the object being emptied.
    auto empty = brand.copy();
    empty->filterValList.clear();
    EXPECT_EQ(TLGLParameterModel::changeModelToJSONArrayWithObjArray({ empty }),
        Json::parse(R"([{"filterConId": "brand", "filterConName": "品牌", "filterValList": []}])"));
}
