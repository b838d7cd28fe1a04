// The goods list's requests against the demo store's search, with queries from the shared query state.

#include "tests/catalog/CatalogSamples.h"
#include "tests/demo/DemoStoreRun.h"

#include "src/catalog/goodslist/TLGoodListCXRequest.h"
#include "src/catalog/goodslist/TLGoodListRequest.h"

#include <set>
#include <vector>

namespace {

// The query lives in a shared model, not in the requests, so it is thrown away before and after
// each test; a keyword left behind would change the next test's results.
class SearchDemoStoreTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        TLGLParameterModel::destory();
        DemoStoreRunTest::SetUp();
    }
    void TearDown() override
    {
        DemoStoreRunTest::TearDown();
        TLGLParameterModel::destory();
    }

    // Takes no arguments: callers set fields on the shared model first. A failed send is recorded
    // without stopping the test, and whatever result the request holds is returned.
    static Json search()
    {
        auto request = std::make_shared<TLGoodListRequest>();
        EXPECT_TRUE(send(*request));
        return request->idHandleredResult;
    }

    static std::vector<double> lowestPrices(const Json& reply)
    {
        std::vector<double> prices;
        // The reply has to contain goodsList, because a const lookup of a missing key is undefined
        // in this JSON library.
        for (const auto& goods : reply["goodsList"])
            prices.push_back(JsonDescription::floatValue(goods["lowestSalePrice"]));
        return prices;
    }
};

}

TEST_F(SearchDemoStoreTest, PagesSortsAndFilters)
{
    auto query = TLGLParameterModel::shared();
    query->keyWord = "手机";
    query->sortBy = 1;
    auto first = search();
    EXPECT_EQ(first["goodsList"].size(), 20u);
    // The shelves' 33 phones and accessories, then the cart's reserved phone, which only its name finds.
    EXPECT_EQ(first["pageBar"]["totalCount"], 34);
    // With 20 goods a page, 34 hits make two pages, and the second holds the remaining 14.
    EXPECT_EQ(first["pageBar"]["totalPage"], 2);
    auto prices = lowestPrices(first);
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
    query->currentPage = 2;
    EXPECT_EQ(search()["goodsList"].size(), 14u);

    auto filter = std::make_shared<TLMBigFilter>();
    // The filter choices come from the reply itself, so a search has to run before one can be
    // picked.
    filter->toSelf(first);
    ASSERT_EQ(filter->filterConList.size(), 3u);
    auto& brand = *filter->filterConList[0];
    EXPECT_EQ(brand.filterValList.size(), 15u);
    // The page is set back to 1, since the narrowed result may not reach page 2.
    query->currentPage = 1;
    query->handleModelWithFilterModel(brand, valueOf(brand, "b02"), true);
    // A lower bound with an open end, as the check for at least 100 below shows.
    query->price = "100x*";
    auto narrowed = search();
    ASSERT_FALSE(narrowed["goodsList"].empty());
    for (const auto& goods : narrowed["goodsList"]) {
        EXPECT_EQ(goods["brandIds"], "b02");
        EXPECT_GE(JsonDescription::floatValue(goods["lowestSalePrice"]), 100);
    }

    // A new model drops the keyword, brand and price; otherwise they would still narrow the
    // overseas search.
    TLGLParameterModel::destory();
    TLGLParameterModel::shared()->market = "21";
    auto overseas = search();
    for (const auto& goods : overseas["goodsList"])
        EXPECT_EQ(JsonDescription::describe(goods["marketTag"]), "1");
}

TEST_F(SearchDemoStoreTest, ListsOnlyNothingFoundAndThePromotion)
{
    auto query = TLGLParameterModel::shared();
    query->searchType = 3;
    auto lists = search();
    // For this search type the key is absent altogether, whereas the unknown word below returns
    // goodsList present but empty.
    EXPECT_FALSE(lists.contains("goodsList"));
    EXPECT_EQ(lists["specialFilterConList"].size(), 4u);

    query->searchType = 0;
    query->keyWord = "无此商品";
    auto nothing = search();
    EXPECT_TRUE(nothing["goodsList"].empty());
    EXPECT_EQ(nothing["pageBar"]["totalCount"], 0);

    query->keyWord = "途洛";
    EXPECT_EQ(search()["banner"]["type"], 1);

    auto promotion = std::make_shared<TLGoodListCXRequest>();
    ASSERT_TRUE(send(*promotion));
    EXPECT_EQ(promotion->idHandleredResult["salesPromotionInfo"]["activityTitle"], "年货节 满300减30");
}
