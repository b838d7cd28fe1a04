/*
 * Checks how the filter models start out, how a reply fills them and what their copies share with
 * the source. A new model holds one blank element per list, and toSelf replaces these with what
 * the reply contains. The expected names and counts depend on the shared samples.
 */
#include "tests/catalog/CatalogSamples.h"

#include "src/catalog/filter/TLMFilterCat.h"
#include "src/catalog/filter/TLMFilterSubCat.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <gtest/gtest.h>

TEST(FilterModels, NewModelsHoldOnePrototypePerList)
{
    auto filter = std::make_shared<TLMBigFilter>();
    ASSERT_EQ(filter->filterCatList.size(), 1u);
    ASSERT_EQ(filter->filterConList.size(), 1u);
    ASSERT_EQ(filter->specialFilterConList.size(), 1u);
    EXPECT_EQ(filter->filterCatList[0]->catList.size(), 1u);
    EXPECT_EQ(filter->filterConList[0]->filterValList.size(), 1u);
    EXPECT_EQ(filter->filterConList[0]->filterValList[0]->filterVal, "");
}

TEST(FilterModels, EveryReplyKeyIsMapped)
{
    auto reply = sampleFilterReply();
    // Taken out first, so the check covers only the remaining keys.
    reply.erase("goodsList");
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMBigFilter", reply));
}

TEST(FilterModels, ReplyFillsTheListsAndLeavesMissingOnesEmpty)
{
    auto filter = sampleBigFilter();
    ASSERT_EQ(filter->filterConList.size(), 3u);
    const auto& brand = *filter->filterConList[0];
    EXPECT_EQ(brand.isHot, 1) << "\"1\" as text counts as hot";
    EXPECT_EQ(brand.filterType, 1);
    ASSERT_EQ(brand.filterValList.size(), 4u);
    EXPECT_EQ(brand.filterValList[1]->isHot, 1);
    EXPECT_EQ(brand.filterValList[3]->pinyin, "") << "a value without pinyin";
    EXPECT_EQ(filter->filterCatList[0]->catList[0]->catName, "智能手机");
    EXPECT_EQ(filter->specialFilterConList[1]->isOuter, 1);

    auto sparse = std::make_shared<TLMBigFilter>();
    // One list is empty, one is null and one is absent. All three must end up empty, without the
    // element they started with.
    sparse->toSelf(Json::parse(R"({"filterConList": [], "specialFilterConList": null})"));
    EXPECT_TRUE(sparse->filterCatList.empty());
    EXPECT_TRUE(sparse->filterConList.empty());
    EXPECT_TRUE(sparse->specialFilterConList.empty());

    auto notADictionary = std::make_shared<TLMBigFilter>();
    // Even a reply of the wrong kind removes the starting element of filterCatList.
    notADictionary->toSelf(Json::array());
    EXPECT_TRUE(notADictionary->filterCatList.empty());
}

TEST(FilterModels, CopiedConditionSharesValuesInAListOfItsOwn)
{
    auto filter = sampleBigFilter();
    auto& source = filter->filterConList[0];
    // Set before both copies are made, so the last check can show that a value's copy doesn't take
    // the mark over.
    source->filterValList[0]->isSelected = true;
    auto copy = source->copy();
    EXPECT_EQ(copy->filterConId, "brand");
    EXPECT_EQ(copy->filterModel, 2);
    EXPECT_EQ(copy->sortByPinyin, "Y");
    ASSERT_EQ(copy->filterValList.size(), 4u);
    // Compares pointers: a change to a value reached through the copied condition also shows in
    // the source.
    EXPECT_EQ(copy->filterValList[0], source->filterValList[0]) << "the same value objects";
    // Emptying the copy's list must not touch the source, which still holds its four values.
    copy->filterValList.clear();
    EXPECT_EQ(source->filterValList.size(), 4u);

    auto value = source->filterValList[0]->copy();
    // Copying a value, unlike copying its condition, makes a new object.
    EXPECT_NE(value, source->filterValList[0]);
    EXPECT_EQ(value->filterValName, "云桥");
    EXPECT_EQ(value->isHot, 1);
    EXPECT_EQ(value->count, 5);
    EXPECT_FALSE(value->isSelected) << "a copied value starts unselected";
}
