/*
 * Checks how the favourites screen opens, pages, fails and shows itself when empty, for goods as
 * well as shops. Each test scripts the replies by page number and then opens the screen or pulls
 * it, comparing the requests sent with the goods or shops still held. Once the goods list counts
 * as complete, the same pull-up moves on to the recommendations, so many checks look at both kinds
 * of request. Timing counts: the recommendations for an empty tab come after a delay, and the
 * tests move the clock themselves.
 */
#include "src/account/favourites/TLFNoShouCangView.h"
#include "src/account/favourites/TLFShouCangTitleView.h"
#include "src/account/favourites/TLMShouCangShangPinModel.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/favourites/FavouritesTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <atomic>

using namespace FavouritesTests;

namespace {

class FavouritesScreenTest : public FavouritesTest {
protected:
    // Lists the boxid of each recommendation request in the order sent. It tells the two uses
    // apart: "box220" for the list under the goods, "box204" for the strip on an empty tab.
    std::vector<std::string> recommendBoxes() const
    {
        std::vector<std::string> boxes;
        for (auto& request : backEnd.requestsTo(recommendPath))
            boxes.push_back(CentreTests::bodyOf(request).value("boxid", ""));
        return boxes;
    }

    // Calls the delegate directly, as the footer would after a pull, and does so whether or not
    // the footer still has more to load.
    void pullUp()
    {
        favourites->didBeginLoadData(*favourites->sbTableView->pullUpView);
        settle();
    }

    // Despite the const this changes the footer: it marks the list as ended and finishes a load,
    // which makes the screen decide on the text. Without a title label the result is empty.
    std::string noMoreText() const
    {
        auto footer = favourites->sbTableView->pullUpView;
        footer->setHasMore(false);
        footer->didLoadFinishWithReqState(0);
        CentreTests::settle();
        Clock::advance(1);
        return footer->titleLabel ? footer->titleLabel->text() : std::string();
    }
};

}

TEST_F(FavouritesScreenTest, OpensOnTheGoodsTabUnlessAskedForShops)
{
    backEnd.route("POST", goodsPath, CentreTests::success({ { "goodsList", goodsRange(1, 1) } }));
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", shopsRange(1, 1) } }));
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(0)));
    // Type 3 is not a tab of its own and falls back to goods; just type 2 opens the shops.
    for (long long type : { 0LL, 3LL, 2LL }) {
        SCOPED_TRACE(type);
        open(type);
        EXPECT_EQ(favourites->viewNavTitile->intCurrentSelect, type == 2 ? 2 : 1);
        EXPECT_TRUE(shows(type == 2 ? "收藏店铺1" : "收藏商品1"));
    }
}

TEST_F(FavouritesScreenTest, AWholeFirstPageTurnsToTheLikeListAtOnce)
{
    routeGoodsPages([](int, const Json&) {
        return Json { { "goodsList", goodsRange(1, 10) }, { "totalCount", 10 }, { "thirdCatList", categoryList(10) } };
    });
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(5, 2)));
    open();
    EXPECT_EQ(goodsBodies().size(), 1u);
    EXPECT_EQ(recommendBoxes(), std::vector<std::string> { "box220" });
    EXPECT_TRUE(favourites->isShowRecommend);
    // The list, the heading and three rows of two, the last with one goods.
    EXPECT_EQ(favourites->numberOfSectionsInTableView(*favourites->sbTableView), 5L);
    // Section 1 is the heading between the favourites and the recommendations. With the favourites
    // as section 0 and 5 goods in rows of two, that makes 1 + 1 + 3 = 5 sections.
    EXPECT_EQ(
        *favourites->tableViewHeightForRowAtIndexPath(*favourites->sbTableView, NSIndexPath::indexPathForRow(0, 1)),
        44);
    pullUp();
    EXPECT_EQ(goodsBodies().size(), 1u) << "pull-up pages the like list";
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(recommendPath).back()).value("currentpage", ""), "2");
}

TEST_F(FavouritesScreenTest, WithoutCategoriesPageOneCountsAsComplete)
{
    routeGoodsPages([](int, const Json&) { return Json { { "goodsList", goodsRange(1, 3) }, { "totalCount", 30 } }; });
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(2)));
    open();
    // Without a category list the reply's total of 30 is not taken over. interCount stays 0, so
    // three loaded goods already count as the whole list.
    EXPECT_EQ(favourites->interCount, 0);
    EXPECT_TRUE(favourites->isShowRecommend);
    EXPECT_EQ(recommendBoxes(), std::vector<std::string> { "box220" });
    EXPECT_TRUE(favourites->viewQuickFilter->isHidden());
}

TEST_F(FavouritesScreenTest, AFailedPageKeepsTheGoodsShownSaysSoAndAsksForThatPageAgain)
{
    int failures = 1;
    routeGoodsPages([&](int page, const Json&) {
        // The decrement runs just for page 3, so the first request for that page is refused and
        // the second gets goods 21 to 30.
        if (page == 3 && failures-- > 0)
            return Json { { "isSuccess", "N" }, { "failReason", "系统繁忙" } };
        return Json { { "goodsList", goodsRange(page * 10 - 9, 10) }, { "totalCount", 30 },
            { "thirdCatList", categoryList(30) } };
    });
    open();
    pullUp();
    EXPECT_EQ(favourites->maryShangPingInfo.size(), 20u);
    pullUp();
    // The page number is back at 2 after the failure, so the next pull asks for page 3 again
    // instead of skipping to 4.
    EXPECT_EQ(favourites->intCurrentPageProduct, 2);
    EXPECT_EQ(favourites->maryShangPingInfo.size(), 20u);
    // With goods already on screen a failure is told by a message; the full-screen warning stays
    // away and the table stays visible.
    EXPECT_FALSE(favourites->superViewWarning);
    EXPECT_FALSE(favourites->sbTableView->isHidden());
    EXPECT_TRUE(shows("系统繁忙"));
    pullUp();
    EXPECT_EQ(goodsBodies().back().value("currentPage", ""), "3");
    EXPECT_EQ(favourites->maryShangPingInfo.size(), 30u);
}

TEST_F(FavouritesScreenTest, ARefreshThatGotNothingKeepsTheGoodsAndTheNextPageFollowsThem)
{
    std::atomic<bool> dropsFirstPage { false }; // Read on a server thread.
    backEnd.route("POST", goodsPath, [&](const RecordedRequest& request) {
        auto page = std::atoi(CentreTests::bodyOf(request).value("currentPage", "1").c_str());
        auto reply = CentreTests::success(Json { { "goodsList", goodsRange(page * 10 - 9, 10) }, { "totalCount", 30 },
            { "thirdCatList", categoryList(30) } });
        // Just page 1 loses its connection, and not before the flag is set. Later pages still
        // answer, so the pull-up at the end can succeed.
        reply.dropsConnection = page == 1 && dropsFirstPage;
        return reply;
    });
    open();
    pullUp();
    ASSERT_EQ(favourites->maryShangPingInfo.size(), 20u);
    dropsFirstPage = true;
    favourites->didBeginLoadData(*favourites->sbTableView->pullDownView);
    settle();
    EXPECT_EQ(favourites->maryShangPingInfo.size(), 20u);
    EXPECT_FALSE(favourites->superViewWarning);
    EXPECT_FALSE(favourites->sbTableView->isHidden());
    EXPECT_TRUE(shows("网络请求失败,请检查你的网络"));
    pullUp();
    // The failed refresh must not leave the page number at 1. Pages 1 and 2 are still shown, so
    // page 3 follows; asking for page 2 would load goods 11 to 20 twice.
    EXPECT_EQ(goodsBodies().back().value("currentPage", ""), "3");
}

TEST_F(FavouritesScreenTest, AnEmptyLaterPageKeepsTheLoadedGoodsAndEndsPaging)
{
    routeGoodsPages([](int page, const Json&) {
        return Json { { "goodsList", page == 1 ? goodsRange(1, 10) : Json::array() }, { "totalCount", 15 },
            { "thirdCatList", categoryList(15) } };
    });
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(4)));
    open();
    pullUp();
    EXPECT_EQ(favourites->maryShangPingInfo.size(), 10u);
    EXPECT_TRUE(shows("收藏商品1"));
    EXPECT_FALSE(shows("您还没有收藏商品"));
    // Ten of 15 goods are loaded, yet the empty page counts as the end and the recommendations
    // take over.
    EXPECT_TRUE(favourites->isShowRecommend);
    EXPECT_EQ(recommendBoxes(), std::vector<std::string> { "box220" });
}

TEST_F(FavouritesScreenTest, ShopPagingFollowsTheTotalOrAFullPage)
{
    struct Case {
        int count;
        Json total; // null: no total in the reply
        bool hasMore;
    };
    // A total decides when there is one: 5 of "5" is the end, 4 of 9 is not. Without it, a full
    // page of five suggests more and a page of four does not.
    const Case cases[] = { { 5, nullptr, true }, { 4, nullptr, false }, { 5, "5", false }, { 4, 9, true } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.count);
        Json reply = { { "shopsList", shopsRange(1, row.count) } };
        if (!row.total.is_null())
            reply["totalCount"] = row.total;
        backEnd.route("POST", shopsPath, CentreTests::success(reply));
        open(2);
        EXPECT_EQ(favourites->sbTableView->pullUpView->hasMore(), row.hasMore);
    }
    // An empty page leaves the loaded shops in place.
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", Json::array() } }));
    // Continues from the last case, where four shops are loaded and the total promises more.
    pullUp();
    EXPECT_EQ(favourites->maryDianPuInfo.size(), 4u);
}

TEST_F(FavouritesScreenTest, AnEmptyGoodsTabAsksForTheStripAfterATenthOfASecond)
{
    backEnd.route("POST", goodsPath, CentreTests::success({ { "goodsList", Json::array() } }));
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(8)));
    // Set up by hand to control the clock: the first check has to come before the tenth of a
    // second has passed.
    favourites = std::make_shared<TLFShouCangVC>();
    navigation = CentreTests::show(window, favourites);
    settle();
    EXPECT_TRUE(recommendBoxes().empty());
    Clock::advance(0.1);
    settle();
    ASSERT_EQ(recommendBoxes(), std::vector<std::string> { "box204" });
    auto body = CentreTests::bodyOf(backEnd.requestsTo(recommendPath).back());
    EXPECT_EQ(body.value("pagesize", ""), "40");
    EXPECT_TRUE(shows("为您推荐"));
    EXPECT_TRUE(shows("推荐商品1"));
    EXPECT_TRUE(shows("您还没有收藏商品"));
    // The empty view starts 64 points down and is 568 - 245 = 323 points high, leaving the rest of
    // the screen to the strip.
    EXPECT_EQ(favourites->viewOfNoShouCanag->frame(), CGRectMake(0, 64, 320, 568 - 245));

    // A tile opens its product with the slot, group and position.
    favourites->collectionViewDidSelectItemAtIndexPath(
        *favourites->collectViewRecommend, NSIndexPath::indexPathForItem(1, 0));
    // Ends the push animation, so that the product page is the top controller when it is read.
    UIViewController::finishTransitionsInFlight();
    auto detail = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->goodsNo, "R2");
    // Item 1 is the second tile: it opens goods R2, and its position is counted from 1, hence the
    // final 2.
    EXPECT_EQ(detail->strRecommendPostion, "box204-G2-0_2");
}

TEST_F(FavouritesScreenTest, EmptyTabsSayWhatIsMissing)
{
    backEnd.route("POST", goodsPath, CentreTests::success({ { "goodsList", Json::array() } }));
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", Json::array() } }));
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(0)));
    open();
    Clock::advance(0.1);
    settle();
    EXPECT_TRUE(shows("您还没有收藏商品"));
    EXPECT_FALSE(shows("为您推荐")) << "no strip without recommendations";

    open(2);
    Clock::advance(0.1);
    settle();
    EXPECT_TRUE(shows("您还没有收藏店铺"));
    EXPECT_FALSE(shows("为您推荐"));
    // The one request dates from the goods tab. The shops tab was given the same tenth of a second
    // and added none.
    EXPECT_EQ(backEnd.requestsTo(recommendPath).size(), 1u) << "the shops tab asks for no strip";
}

TEST_F(FavouritesScreenTest, ANoMoreTextShowsOnlyUnderAListLongerThanTheScreen)
{
    backEnd.route("POST", recommendPath, CentreTests::success(recommendReply(0)));
    struct Case {
        const char* name;
        int goods;
        bool category;
        const char* expected;
    };
    // Two goods don't fill the screen and get no text, five do. A chosen category shows the text
    // even for the short list.
    const Case cases[] = {
        { "short list", 2, false, "" },
        { "short list with a category", 2, true, "看完喽，下次再逛吧" },
        { "long list", 5, false, "看完喽，下次再逛吧" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        routeGoodsPages([&](int, const Json&) {
            return Json { { "goodsList", goodsRange(1, row.goods) }, { "totalCount", row.goods },
                { "thirdCatList", categoryList(row.goods, { { "C1", row.goods } }) } };
        });
        open();
        if (row.category) {
            // Sets the state that choosing C1 would leave and applies it directly, without going
            // through the filter header.
            favourites->isShaiXuan = true;
            favourites->strShaiXuan = "C1";
            favourites->filterMakeSureClicked();
            settle();
        }
        EXPECT_EQ(noMoreText(), row.expected);
    }
    backEnd.route("POST", shopsPath, CentreTests::success({ { "shopsList", shopsRange(1, 2) } }));
    open(2);
    EXPECT_EQ(noMoreText(), "");
}
