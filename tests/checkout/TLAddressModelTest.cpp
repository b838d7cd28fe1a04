/*
 * Pins down the starting values of TLAddressModel and what its copy carries over: the four levels
 * and the current level are kept, the consignee's id and street are not.
 */
#include "src/checkout/area/TLAddressModel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(TLAddressModel, FreshValuesHaveEmptyLevelsAndNoConsigneeAddress)
{
    auto fresh = std::make_shared<TLAddressModel>();
    // The dictionary names a code, a name and an id, yet the model must come out exactly like a
    // fresh one: none of these keys is taken over.
    auto fromDictionary = TLAddressModel::initWithDictionary(
        Json { { "addressLevelCode1", "11" }, { "addressLevelName1", "北京" }, { "strAddressId", "9" } });
    for (auto& value : { fresh, fromDictionary }) {
        EXPECT_EQ(value->currentLevel, 1);
        for (int level = 1; level <= 4; ++level) {
            EXPECT_EQ(value->levelCode(level), "");
            EXPECT_EQ(value->levelName(level), "");
        }
        EXPECT_EQ(value->addressLevelName4, std::optional<std::string>(""));
        EXPECT_FALSE(value->strAddressId);
        EXPECT_FALSE(value->strAddress);
    }
}

TEST(TLAddressModel, ACopyKeepsTheLevelsAndDropsTheConsigneeAddress)
{
    auto value = std::make_shared<TLAddressModel>();
    value->currentLevel = 3;
    value->setLevel(1, "11", "北京");
    // Level 2 stays unset, so the copy is also checked for keeping a gap as an empty string.
    value->setLevel(3, "110105", "朝阳区");
    value->strAddressId = "88";
    value->strAddress = "建国路 1 号";
    auto copy = value->copy();
    EXPECT_NE(copy, value);
    EXPECT_EQ(copy->currentLevel, 3);
    EXPECT_EQ(copy->levelName(1), "北京");
    EXPECT_EQ(copy->levelCode(3), "110105");
    EXPECT_EQ(copy->levelCode(2), "");
    EXPECT_FALSE(copy->strAddressId);
    EXPECT_FALSE(copy->strAddress);
}

}
