/*
 * Checks how a product model keeps its chosen suits and warranty and the saving it sums from them.
 * A helper builds a model with an inventory, and the tests then toggle rows by index and read back
 * the chosen indices, the decimal total and its two-place text. Toggling works on the lists in the
 * inventory, so that has to be in place first; the text can be read from the total alone.
 */
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDInventory.h"

#include <gtest/gtest.h>

namespace {

// Makes one suit per string, in order, so a row index in a test is the position in the argument
// list.
Ref<TLMPTGDModel> modelWithSuits(std::initializer_list<const char*> savings)
{
    auto model = std::make_shared<TLMPTGDModel>();
    model->modelInventory = std::make_shared<TLMPTGDInventory>();
    model->modelInventory->promotionBundle = std::make_shared<TLMPTGDPromotionBundle>();
    auto& suits = model->modelInventory->promotionBundle->suits;
    // Starts from an empty list, so that row 0 is the first saving passed in.
    suits.clear();
    for (const auto* saving : savings) {
        auto suit = std::make_shared<TLMPTGDSuit>();
        suit->savePrice = saving;
        suits.push_back(suit);
    }
    model->modelInventory->featureInfo = std::make_shared<TLMPTGDFeatureInfo>();
    model->modelInventory->featureInfo->warrantyList.push_back(std::make_shared<TLMPTGDWarranty>());
    return model;
}

TEST(TLMPTGDModel, SuitSavingsAreExactDecimals)
{
    // The third saving is not a number: row 2 can still be chosen but adds nothing to the total.
    auto model = modelWithSuits({ "0.10", "0.20", "不是数", "1.05" });
    model->toggleSuitAtIndex(0);
    model->toggleSuitAtIndex(1);
    // 0.10 + 0.20 has to equal 0.3 exactly; summed as doubles it would be 0.30000000000000004.
    EXPECT_EQ(model->fltSuitSavePrice, Decimal::fromString("0.3"));
    EXPECT_EQ(model->fltSuitSavePrice.toString(), "0.3");
    model->toggleSuitAtIndex(2);
    model->toggleSuitAtIndex(9);
    EXPECT_EQ(model->marySelectSuitsIndex, (std::vector<long long> { 0, 1, 2 })) << "a row the bundle lacks is ignored";
    // Toggling row 0 again takes its 0.10 away, and row 3 adds 1.05: 0.20 + 1.05 = 1.25.
    model->toggleSuitAtIndex(0);
    model->toggleSuitAtIndex(3);
    EXPECT_EQ(model->marySelectSuitsIndex, (std::vector<long long> { 1, 2, 3 }));
    EXPECT_EQ(model->fltSuitSavePrice.toString(), "1.25");
}

TEST(TLMPTGDModel, CleaningForgetsExactlyTheSkuChoices)
{
    auto model = modelWithSuits({ "0.10" });
    model->toggleSuitAtIndex(0);
    model->selectWarrantyAtIndex(1);
    EXPECT_EQ(model->intSelectWarrantyIndex, 1);
    ASSERT_TRUE(model->modelSelectWarranty);
    // These fields get values that differ from what cleaning leaves, so the checks below can tell
    // a reset field from a kept one.
    model->buyCount = 4;
    model->strTeleNum = "13800000001";
    model->strModelId = "GM1";
    model->isGiftProduct = true;
    model->strCurrentAttributeValue = "黑色 XL";
    model->isHaveShowSku = true;
    model->cleanSelectSkuData();

    EXPECT_EQ(model->buyCount, 1);
    EXPECT_FALSE(model->modelSelectWarranty);
    EXPECT_EQ(model->intSelectWarrantyIndex, -1);
    EXPECT_TRUE(model->marySelectSuitsIndex.empty());
    EXPECT_TRUE(model->fltSuitSavePrice.isZero());
    EXPECT_EQ(model->strTeleNum, "");
    EXPECT_EQ(model->strModelId, "GM1");
    EXPECT_TRUE(model->isGiftProduct);
    EXPECT_EQ(model->strCurrentAttributeValue, "黑色 XL");
    EXPECT_TRUE(model->isHaveShowSku);
    EXPECT_TRUE(model->modelInventory);

    // After cleaning, one chosen suit shows only its own saving.
    model->toggleSuitAtIndex(0);
    EXPECT_EQ(model->fltSuitSavePrice.toString(), "0.1");
}

TEST(TLMPTGDModel, ChoosingTheChosenWarrantyAgainClearsIt)
{
    auto model = modelWithSuits({});
    model->selectWarrantyAtIndex(0);
    EXPECT_EQ(model->intSelectWarrantyIndex, 0);
    model->selectWarrantyAtIndex(0);
    EXPECT_EQ(model->intSelectWarrantyIndex, -1);
    EXPECT_FALSE(model->modelSelectWarranty);
}

}

namespace {

TEST(TLMPTGDModel, TheSavingShowsTwoPlacesRoundedFromTheDecimal)
{
    // The ties 0.125 and 1.005 must round up, which rules out half-to-even (0.12 and 1.00). A
    // double holds 1.005 as slightly less, so rounding through one would also give 1.00.
    const std::pair<const char*, const char*> cases[] = {
        { "12.5", "12.50" }, { "3", "3.00" }, { "0.125", "0.13" }, { "1.005", "1.01" }, { "0", "0.00" }
    };
    for (const auto& [saving, shown] : cases) {
        auto model = std::make_shared<TLMPTGDModel>();
        model->fltSuitSavePrice = Decimal::fromString(saving);
        EXPECT_EQ(model->suitSavePriceText(), shown) << saving;
    }
}

}
