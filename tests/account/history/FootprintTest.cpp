#include "src/account/history/TLMyFootprintCell.h"
#include "src/account/history/TLMyFootprintViewController.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/foundation/TLSqlite.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace FootprintTests {

constexpr const char* recommendPath = "/tulo/rec";

// `count` history rows numbered 1.., the last the newest.
void fillHistory(int count)
{
    for (int number = 1; number <= count; ++number) {
        auto text = std::to_string(number);
        ASSERT_TRUE(TLSqlite::addGoodsIdToHistory("G" + text, "足迹商品" + text, "", "1" + text, "", "S" + text));
    }
}

// Related goods for the SKUs, `count` each.
Json relatedReply(const std::vector<std::pair<std::string, int>>& skus)
{
    Json lists = Json::array();
    for (auto& [sku, count] : skus) {
        Json products = Json::array();
        for (int index = 1; index <= count; ++index) {
            auto text = std::to_string(index);
            products.push_back({ { "pid", "R" + sku + text }, { "sid", "RS" + sku + text }, { "iurl", "" },
                { "maima_param", "a|b|c|d|e|f|g|h|i|j|k|l|m|GR" + text } });
        }
        lists.push_back({ { "sid", sku }, { "pid", "X" }, { "lst", products } });
    }
    return { { "isSuccess", "Y" }, { "totalPage", "1" }, { "lst", lists } };
}

class FootprintTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        TLSqlite::deleteAllHistoryGoods();
    }

    void TearDown() override
    {
        footprint.reset();
        navigation.reset();
        AccountTest::TearDown();
    }

    void open()
    {
        footprint = std::make_shared<TLMyFootprintViewController>();
        footprint->prop27 = "我的途洛";
        navigation = CentreTests::show(window, footprint);
        settle();
    }

    void settle()
    {
        CentreTests::settle();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
    }

    void pullUp()
    {
        footprint->didBeginLoadData(*footprint->sbTableView->pullUpView);
        settle();
    }

    bool hasMore() const { return footprint->sbTableView->pullUpView->hasMore(); }

    Json lastRecommendBody() const
    {
        auto requests = backEnd.requestsTo(recommendPath);
        return requests.empty() ? Json() : CentreTests::bodyOf(requests.back());
    }

    Ref<TLMyFootprintCell> row(long section)
    {
        footprint->sbTableView->scrollToRowAtIndexPath(NSIndexPath(section, 0), UITableViewScrollPosition::Top, false);
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<TLMyFootprintCell>(
            footprint->sbTableView->cellForRowAtIndexPath(NSIndexPath(section, 0)));
    }

    CentreBackEnd backEnd;
    Ref<TLMyFootprintViewController> footprint;
    Ref<UINavigationController> navigation;
};

TEST_F(FootprintTest, PagesTheHistoryNewestFirstByTens)
{
    fillHistory(23);
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({})));
    open();
    ASSERT_EQ(footprint->maryHistoryData.size(), 10u);
    EXPECT_EQ(footprint->maryHistoryData.front()->pid, "G23");
    EXPECT_EQ(lastRecommendBody().value("boxid", ""), "box206");
    EXPECT_EQ(lastRecommendBody().value("sid", ""), "S23,S22,S21,S20,S19,S18,S17,S16,S15,S14");
    EXPECT_TRUE(hasMore());
    pullUp();
    EXPECT_EQ(footprint->maryHistoryData.size(), 20u);
    EXPECT_TRUE(hasMore());
    pullUp();
    ASSERT_EQ(footprint->maryHistoryData.size(), 23u);
    EXPECT_EQ(footprint->maryHistoryData.back()->pid, "G1");
    EXPECT_FALSE(hasMore());
}

TEST_F(FootprintTest, ExactlyTenEndsWithAnEmptyPage)
{
    fillHistory(10);
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({})));
    open();
    EXPECT_TRUE(hasMore());
    pullUp();
    EXPECT_EQ(footprint->maryHistoryData.size(), 10u);
    EXPECT_FALSE(hasMore());
    EXPECT_EQ(backEnd.requestsTo(recommendPath).size(), 2u);
    EXPECT_EQ(footprint->reqBigDataGuessUrLik->modelReqParam->pid, "");
}

TEST_F(FootprintTest, NoHistoryStillAsksAndShowsTheEmptyView)
{
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({})));
    open();
    ASSERT_EQ(backEnd.requestsTo(recommendPath).size(), 1u);
    EXPECT_EQ(lastRecommendBody().value("boxid", ""), "box206");
    EXPECT_EQ(footprint->reqBigDataGuessUrLik->modelReqParam->pid, "");
    EXPECT_EQ(footprint->reqBigDataGuessUrLik->modelReqParam->sid, "");
    EXPECT_TRUE(CentreTests::showsText(window, "您还没有浏览记录"));
    EXPECT_FALSE(footprint->superNavBarView->btnRight()->isEnabled());
}

TEST_F(FootprintTest, RowsShowTheirRelatedGoodsAndOpenThem)
{
    fillHistory(3);
    // S3 has five related goods, S2 none; a failed request would leave all three without.
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({ { "S3", 5 }, { "S1", 1 } })));
    open();
    auto newest = row(0);
    ASSERT_TRUE(newest);
    for (long i = 0; i < 3; ++i)
        EXPECT_FALSE(newest->relatedButton(i)->isHidden()) << i;
    EXPECT_FALSE(newest->labXGTJ->isHidden());
    auto middle = row(1);
    ASSERT_TRUE(middle);
    EXPECT_TRUE(middle->labXGTJ->isHidden());
    EXPECT_TRUE(middle->relatedButton(0)->isHidden());
    auto oldest = row(2);
    ASSERT_TRUE(oldest);
    EXPECT_FALSE(oldest->relatedButton(0)->isHidden());
    EXPECT_TRUE(oldest->relatedButton(1)->isHidden());

    oldest->relatedButton(0)->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    auto detail = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->goodsNo, "RS11");
    EXPECT_EQ(detail->skuId, "RSS11");
    EXPECT_EQ(detail->strRecommendPostion, "box206-GR1-3_1");
    EXPECT_EQ(detail->prop27, "我的途洛:我的足迹");
}

TEST_F(FootprintTest, FailedRecommendationsShowThePlainRows)
{
    fillHistory(2);
    backEnd.route("POST", recommendPath, FakeReply { .status = 500 });
    open();
    ASSERT_EQ(footprint->maryHistoryData.size(), 2u);
    EXPECT_TRUE(footprint->maryHistoryData[0]->lst.empty());
    EXPECT_TRUE(CentreTests::showsText(window, "足迹商品2"));
}

TEST_F(FootprintTest, AnEmptySkuMatchesAnEmptySid)
{
    ASSERT_TRUE(TLSqlite::addGoodsIdToHistory("G1", "无SKU", "", "1", "", ""));
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({ { "", 2 } })));
    open();
    ASSERT_EQ(footprint->maryHistoryData.size(), 1u);
    EXPECT_EQ(footprint->maryHistoryData[0]->lst.size(), 2u);
    EXPECT_EQ(footprint->maryHistoryData[0]->strProductName, "无SKU");
}

TEST(FootprintCellTest, PriceTexts)
{
    for (auto [price, shown] : std::vector<std::pair<std::string, std::string>> { { "0", "暂无价格" },
             { "", "暂无价格" }, { "abc", "暂无价格" }, { "12.5", "¥ 12.50" }, { "-3", "暂无价格" },
             // Large and three-place amounts keep their digits (a single-precision reading gave 12345679.00).
             { "12345678.99", "¥ 12345678.99" }, { "199999.99", "¥ 199999.99" }, { "2.675", "¥ 2.68" },
             { "0.005", "¥ 0.01" } })
        EXPECT_EQ(TLMyFootprintCell::priceText(price), shown) << price;
}

TEST_F(FootprintTest, ClearingAsksFirst)
{
    fillHistory(2);
    backEnd.route("POST", recommendPath, CentreTests::success(relatedReply({})));
    open();
    footprint->cleanBtnClicked(*footprint->superNavBarView->btnRight());
    ASSERT_TRUE(footprint->alertClean);
    footprint->customAlertViewClickedButtonAtIndex(*footprint->alertClean, 0);
    EXPECT_EQ(footprint->maryHistoryData.size(), 2u);
    EXPECT_EQ(TLSqlite::selectAllHistory()->size(), 2u);

    footprint->cleanBtnClicked(*footprint->superNavBarView->btnRight());
    footprint->customAlertViewClickedButtonAtIndex(*footprint->alertClean, 1);
    settle();
    EXPECT_TRUE(footprint->maryHistoryData.empty());
    EXPECT_FALSE(TLSqlite::selectAllHistory());
    EXPECT_TRUE(CentreTests::showsText(window, "您还没有浏览记录"));
    EXPECT_TRUE(CentreTests::showsText(window, "清空浏览历史成功"));
    EXPECT_FALSE(footprint->superNavBarView->btnRight()->isEnabled());
}

}
