/*
 * Checks how a goods link becomes a goods page. The link's filled-in values are turned into an
 * ordered list of keys, which is then set on the page, and the keys the page does not take come
 * back to the caller. The tests compare the page's fields, the order of the keys, the refused
 * names and the result of opening with and without a navigation.
 */
#include "src/ui/base/GoodsPageLink.h"
#include "src/product/TLFPTGoodsDetailController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Every value of the link set, so that each of its keys is tried on the page.
GoodsPageLink fullLink()
{
    return { .enumPageSource = 2,
        .goodsNo = "G1",
        .skuId = "S1",
        .strModelId = "M1",
        .strRecommendPostion = "box1-g-0_1",
        .strZPHActivityId = "Z1",
        .strActivityId = "A1",
        .isYuShou = true,
        .prop27 = "购物车" };
}

}

TEST(GoodsPageLinkTest, eachKeyOfTheLinkIsTakenByTheGoodsPage)
{
    // make() hands back a base type, so the page is cast to the class whose fields the rows below
    // read.
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(GoodsPage::make(fullLink()));
    ASSERT_TRUE(page) << "the goods page is registered under " << GoodsPage::className;
    // The same keys are set a second time only to see the list of refused ones, which must be
    // empty.
    EXPECT_TRUE(GoodsPage::setKeys(*page, fullLink().keys()).empty());
    struct Row {
        const char* key;
        std::string read;
        std::string expected;
    };
    for (const auto& [key, read, expected] : std::vector<Row> {
             { "enumPageSource", std::to_string(page->enumPageSource), "2" },
             { "goodsNo", page->goodsNo, "G1" },
             { "skuId", page->skuId, "S1" },
             { "strModelId", page->strModelId, "M1" },
             { "strRecommendPostion", page->strRecommendPostion, "box1-g-0_1" },
             { "strZPHActivityId", page->strZPHActivityId, "Z1" },
             { "strActivityId", page->strActivityId, "A1" },
             { "isYuShou", page->isYuShou ? "true" : "false", "true" },
             { "prop27", page->prop27, "购物车" },
         })
        EXPECT_EQ(read, expected) << key;
    EXPECT_EQ(fullLink().keys().size(), 9U) << "a key added to the link gets a row here";
}

TEST(GoodsPageLinkTest, valuesLeftOutAreNotSetAndTheOrderIsTheLinks)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : GoodsPageLink { .goodsNo = "G1", .skuId = "S1", .prop27 = "我的收藏" }.keys())
        keys.push_back(key);
    // goodsNo and skuId come out before prop27, and the six values left unset yield no key.
    EXPECT_EQ(keys, (std::vector<std::string> { "goodsNo", "skuId", "prop27" }));
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(GoodsPage::make({ .goodsNo = "G1" }));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->skuId, "");
    EXPECT_EQ(page->enumPageSource, 0U);
}

TEST(GoodsPageLinkTest, aKeyThePageDoesNotTakeIsReported)
{
    auto page = std::make_shared<TLFPTGoodsDetailController>();
    // goodsNO differs from goodsNo only in the case of its last letter, yet it is refused and the
    // field stays empty; a refused first key does not stop skuId and prop16 after it from being
    // set.
    auto refused = GoodsPage::setKeys(*page,
        { { "goodsNO", Value("G1") }, { "skuId", Value("S1") }, { "prop16", Value("最途洛") },
            { "frome", Value("x") } });
    EXPECT_EQ(refused, (std::vector<std::string> { "goodsNO", "frome" }));
    EXPECT_EQ(page->goodsNo, "");
    EXPECT_EQ(page->skuId, "S1");
    EXPECT_EQ(page->prop16, "最途洛") << "the page's own tracking value, passed into its page view";
}

TEST(GoodsPageLinkTest, opensOnTheNavigationGivenAndNothingWithoutOne)
{
    auto navigation = std::make_shared<UINavigationController>();
    auto page = GoodsPage::open(navigation, { .goodsNo = "G1" });
    ASSERT_TRUE(page);
    EXPECT_EQ(navigation->viewControllers().size(), 1U);
    EXPECT_FALSE(GoodsPage::open(nullptr, { .goodsNo = "G1" }));
}
