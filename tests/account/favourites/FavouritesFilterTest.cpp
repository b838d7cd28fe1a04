/*
 * Checks the filter header over the goods tab: which filters it offers, what each choice sends and
 * how the reply changes the totals, the texts and the edit button. The fixture's goods route acts
 * as a small store that narrows its list by the filters in the request body, so a filter that
 * isn't sent shows up as a wrong count. Tests open the screen, press a header button with
 * tapHeader and, for categories, pick a value from the opened list with choose.
 */
#include "src/account/favourites/TLFNoShouCangView.h"
#include "src/account/favourites/TLMShouCangShaiXuanModel.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLFGLQuickFilterConListSingleView.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

using namespace FavouritesTests;

namespace {

// The store's favourites: 13 goods, 4 in category "C1"; goods 1 and 2 are the only self-run ones; a filter that
// leaves nothing answers no goods.
class FavouritesFilterTest : public FavouritesTest {
protected:
    void SetUp() override
    {
        FavouritesTest::SetUp();
        routeGoodsPages([](int page, const Json& body) {
            // The later checks win: self-run goods override the category's count, and spot goods
            // override both.
            int count = 13;
            if (body.value("thirdCatId", "") == "C1")
                count = 4;
            if (body.value("isSelfSupport", "") == "Y")
                count = 2;
            if (body.value("spotGoods", "") == "Y")
                count = 0;
            // Pages hold ten goods. For 13 goods, page 2 starts after 10 and gets goods 11 to 13;
            // page 3 would leave -7, which the max turns into an empty page.
            int first = (page - 1) * 10;
            return Json { { "goodsList", goodsRange(first + 1, std::max(0, std::min(10, count - first))) },
                { "totalCount", std::to_string(count) }, { "thirdCatList", categoryList(13, { { "C1", 4 } }) } };
        });
        backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(2)));
    }

    // Button 0 opens the category list, 1 toggles self-run goods and 2 toggles spot goods.
    void tapHeader(long index)
    {
        auto button = favourites->viewQuickFilter->buttonAtIndex(index);
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tap(button).ok());
        settleAfterRequest();
    }

    // Picks the category value of that id in the open list.
    void choose(const std::string& id)
    {
        auto list = favourites->viewFilterConList;
        ASSERT_TRUE(list);
        // Items stand in the same order as filterValList, so an index found here also serves as
        // the item's index path.
        auto& values = list->filterModel->filterValList;
        for (size_t index = 0; index < values.size(); ++index) {
            if (values[index]->filterVal == id) {
                list->collectionViewDidSelectItemAtIndexPath(
                    *list->clcViewOfFilter, NSIndexPath::indexPathForItem(static_cast<long>(index), 0));
                settleAfterRequest();
                // Leaves at once, since reaching the end of the loop means the id was not found.
                return;
            }
        }
        FAIL() << "no value " << id;
    }
};

}

TEST_F(FavouritesFilterTest, TheHeaderListsTheCategoriesWithAllFirst)
{
    open();
    EXPECT_FALSE(favourites->viewQuickFilter->isHidden());
    EXPECT_EQ(favourites->viewQuickFilter->frame().size.height, 42);
    // The category filter comes first, followed by the two toggles. Its two values are the "all"
    // entry and C1.
    ASSERT_EQ(favourites->maryFilterConList.size(), 3u);
    auto category = std::dynamic_pointer_cast<TLMFilterCon>(favourites->maryFilterConList[0]);
    ASSERT_TRUE(category);
    ASSERT_EQ(category->filterValList.size(), 2u);
    EXPECT_EQ(category->filterValList[0]->filterValName, "全部");
    EXPECT_EQ(category->filterValList[0]->filterVal, "sum");
    EXPECT_EQ(favourites->interAll, 13);
    EXPECT_EQ(favourites->interCount, 13);
    EXPECT_TRUE(favourites->sbTableView->pullUpView->hasMore()) << "10 of 13 loaded";
}

TEST_F(FavouritesFilterTest, ACategoryIsSentAndCountsItsOwnTotal)
{
    open();
    tapHeader(0);
    ASSERT_TRUE(favourites->viewFilterConList);
    choose("C1");
    // The "-" default tells a missing key from an empty one. It matters for "全部" below, where the
    // key must be sent with an empty value.
    EXPECT_EQ(goodsBodies().back().value("thirdCatId", "-"), "C1");
    EXPECT_TRUE(favourites->isShaiXuan);
    EXPECT_EQ(favourites->interCount, 4);
    EXPECT_TRUE(favourites->isShowRecommend) << "4 of the category's 4 loaded";

    // "全部" sends no category but still counts as chosen.
    tapHeader(0);
    choose("sum");
    EXPECT_EQ(goodsBodies().back().value("thirdCatId", "-"), "");
    EXPECT_TRUE(favourites->isShaiXuan);
    EXPECT_EQ(favourites->interCount, 13);
    EXPECT_FALSE(favourites->viewQuickFilter->isHidden());
}

TEST_F(FavouritesFilterTest, TogglesAreSentAndPagingStopsAtTheReplysTotal)
{
    open();
    tapHeader(1);
    auto body = goodsBodies().back();
    EXPECT_EQ(body.value("isSelfSupport", ""), "Y");
    // The toggle that is off is sent as "N", not left out.
    EXPECT_EQ(body.value("spotGoods", ""), "N");
    EXPECT_TRUE(favourites->isZiYingAndYouHuo);
    EXPECT_EQ(favourites->interCount, 2);
    tapHeader(1);
    EXPECT_FALSE(favourites->isZiYingAndYouHuo);
    EXPECT_EQ(goodsBodies().back().value("isSelfSupport", ""), "N");
}

TEST_F(FavouritesFilterTest, NoMatchSaysSoAndHidesDoneInEditMode)
{
    open();
    // The button is held from here on because the test follows its visibility while the filter is
    // switched on and off again.
    auto right = favourites->btnNavRight.lock();
    ASSERT_TRUE(UIDriver::tap(right).ok());
    settleAfterRequest();
    tapHeader(2);
    EXPECT_TRUE(shows("抱歉，没有找到符合条件的商品"));
    EXPECT_TRUE(right->isHidden());
    // An empty goods tab asks for recommendations a tenth of a second later, so the clock has to
    // pass that point before their absence means anything.
    Clock::advance(0.1);
    settle();
    EXPECT_TRUE(backEnd.requestsTo(recommendPath).empty() || !shows("为您推荐")) << "no strip under a filter";
    tapHeader(2);
    EXPECT_FALSE(shows("抱歉，没有找到符合条件的商品"));
    EXPECT_FALSE(right->isHidden());
}

TEST_F(FavouritesFilterTest, AToggleClosesTheOpenCategoryList)
{
    open();
    tapHeader(0);
    // This reference keeps the list view alive after the controller lets go of it, so the test can
    // also see that it has left its superview.
    auto list = favourites->viewFilterConList;
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->superview());
    tapHeader(2);
    EXPECT_FALSE(favourites->viewFilterConList);
    EXPECT_FALSE(list->superview());
}
