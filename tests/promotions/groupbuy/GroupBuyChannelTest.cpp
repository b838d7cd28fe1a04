// The group-buy channel home's categories and sort entries, and its content page's grid rows.

#include "src/promotions/groupbuy/TLFTGSYList.h"
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"

#include "src/home/content/TLMGoodsListItem.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Json categoryReply(int children)
{
    Json list = Json::array();
    for (int k = 0; k < children; ++k)
        list.push_back({ { "categoryId", std::to_string(k) }, { "categoryName", "类" + std::to_string(k) } });
    return { { "categoryList", Json::array({ { { "childCategoryList", list } } }) } };
}

TEST(GroupBuyChannel, KeepsAtMostNineteenChildCategories)
{
    struct Case {
        int children;
        size_t kept;
    };
    for (auto [children, kept] : { Case { 25, 19 }, Case { 20, 19 }, Case { 19, 19 }, Case { 0, 0 } }) {
        auto found = TLFTGShouYeVC::childCategories(categoryReply(children));
        ASSERT_EQ(found.size(), kept) << children;
        if (kept)
            EXPECT_EQ(found.back().value("categoryId", ""), std::to_string(kept - 1));
    }
    for (const Json& reply : { Json(), Json::object(), Json { { "categoryList", Json::array() } },
             Json { { "categoryList", "x" } }, Json { { "categoryList", Json::array({ 1 }) } } })
        EXPECT_TRUE(TLFTGShouYeVC::childCategories(reply).empty()) << reply.dump();
}

TEST(GroupBuyChannel, SortEntriesAreAlwaysTheSameThree)
{
    Json expected = Json::array({ { { "sortName", "默认" }, { "sortId", "0" } },
        { { "sortName", "折扣" }, { "sortId", "2" } }, { { "sortName", "时间" }, { "sortId", "5" } } });
    EXPECT_EQ(TLFTGShouYeVC::sortList(), expected);
}

TEST(GroupBuyChannel, GroupsHotGoodsIntoGridRows)
{
    auto goods = [](int count) {
        std::vector<Ref<TLMGoodsListItem>> list;
        for (int k = 0; k < count; ++k)
            list.push_back(std::make_shared<TLMGoodsListItem>());
        return list;
    };
    struct Case {
        int count;
        bool isPad;
        std::vector<size_t> rows;
    };
    for (const auto& [count, isPad, rows] : { Case { 5, false, { 2, 2, 1 } }, Case { 7, true, { 3, 3, 1 } },
             Case { 6, true, { 3, 3 } }, Case { 0, false, {} } }) {
        auto list = goods(count);
        auto grid = TLFTGSYList::changDataToGirdValue(list, isPad);
        std::vector<size_t> sizes;
        for (const auto& row : grid)
            sizes.push_back(row.size());
        EXPECT_EQ(sizes, rows) << count;
        if (!grid.empty())
            EXPECT_EQ(grid[0][0], list[0]);
    }
}

}
