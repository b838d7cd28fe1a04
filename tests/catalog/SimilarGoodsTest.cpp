#include "tests/catalog/RecommendBackEnd.h"

#include "src/catalog/recommend/SimilarGoodsLayout.h"
#include "src/catalog/recommend/TLFXiangSiGoodsListVC.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLXiangSiSPCell.h"
#include "src/catalog/recommend/TLXiangSiSPVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cstdlib>

namespace {

Json similarReply(int count, const std::string& groupID = "7")
{
    Json products = Json::array();
    for (int index = 0; index < count; ++index) {
        std::string fields = "a|b|c|d|e|f|g|h|i|j|k|l|m|" + groupID + "|o";
        products.push_back({ { "pid", "P" + std::to_string(index) }, { "sid", "S" + std::to_string(index) },
            { "pn", "相似" + std::to_string(index) }, { "price", "12.5" }, { "iurl", "" }, { "maima_param", fields } });
    }
    return { { "isSuccess", "Y" }, { "lst", Json::array({ { { "lst", products } } }) } };
}

class SimilarGoodsTest : public RecommendBackEndTest {
protected:
    void SetUp() override
    {
        RecommendBackEndTest::SetUp();
        ScreenStandIns::registerScreen(
            "TLFPTGoodsDetailController", { "goodsNo", "skuId", "strRecommendPostion", "prop27" });
        ScreenStandIns::reset();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        RecommendBackEndTest::TearDown();
    }

    Ref<TLXiangSiSPVC> openSimilar(
        const Json& product, const std::optional<std::string>& box, const std::string& prop27)
    {
        auto screen = std::dynamic_pointer_cast<TLXiangSiSPVC>(ClassRegistry::shared().create("TLXiangSiSPVC"));
        screen->performSelector("initWithDic:", { Value(product) });
        if (box)
            screen->setValueForKey("strBoxid", Value(*box));
        screen->prop27 = prop27;
        auto root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle([&] { return !screen->maryXiangSiData.empty() || hasEmptyView(screen->view()); });
        window->layoutIfNeeded();
        return screen;
    }

    static bool hasEmptyView(const Ref<UIView>& root)
    {
        return UIDriver::findByText(root, "暂时没有相关内容，过会儿来看看吧") != nullptr;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(SimilarGoodsTest, AsksOnceForFortyAndOpensRowsWithTheirPosition)
{
    replyRec(similarReply(3));
    auto screen = openSimilar(Json { { "goodsNo", "G1" }, { "skuID", nullptr }, { "skuName", "本品" } }, "", "收藏");
    auto bodies = recBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["boxid"], "box205");
    EXPECT_EQ(bodies[0]["uni"], "box205");
    EXPECT_EQ(bodies[0]["currentpage"], "1");
    EXPECT_EQ(bodies[0]["pagesize"], "40");
    EXPECT_EQ(bodies[0]["pid"], "G1");
    EXPECT_EQ(bodies[0].value("sid", ""), "");
    ASSERT_EQ(screen->maryXiangSiData.size(), 3u);
    EXPECT_FALSE(hasEmptyView(screen->view()));

    auto status = UIDriver::selectRow(screen->tbvFootprint, NSIndexPath::indexPathForRow(2, 1));
    ASSERT_TRUE(status) << status.error().message;
    UIViewController::finishTransitionsInFlight();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(UIDriver::selectRow(screen->tbvFootprint, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=P2",
            "TLFPTGoodsDetailController.skuId=S2", "TLFPTGoodsDetailController.strRecommendPostion=box205-7-0_3",
            "TLFPTGoodsDetailController.prop27=收藏:相似商品", "TLFPTGoodsDetailController init",
            "TLFPTGoodsDetailController.goodsNo=G1",
            "TLFPTGoodsDetailController.skuId=", "TLFPTGoodsDetailController.prop27=收藏:相似商品" }));
}

TEST_F(SimilarGoodsTest, AnEmptyReplyShowsTheEmptyViewOverTheBaseRow)
{
    replyRec(Json { { "isSuccess", "Y" }, { "lst", Json::array() } });
    auto screen = openSimilar(Json::object(), "box218", "");
    EXPECT_EQ(recBodies().at(0)["boxid"], "box218");
    EXPECT_TRUE(hasEmptyView(screen->view()));
    EXPECT_EQ(screen->tbvFootprint->numberOfRowsInSection(0), 1);
    EXPECT_EQ(screen->tbvFootprint->numberOfRowsInSection(1), 0);
}

namespace {

// Pages of the similar goods list: "totalPage" 3, one entry per page before the last "lst" entry, whose goods
// are the page's; page 3 is empty.
Json similarPage(int page)
{
    Json goods = Json::array();
    if (page < 3) {
        for (int index = 0; index < 2; ++index)
            goods.push_back({ { "pid", "P" + std::to_string(page) + std::to_string(index) }, { "sid", "" },
                { "pn", "货" }, { "price", 12.5 }, { "maima_param", "a|b" } });
    }
    return { { "isSuccess", "Y" }, { "totalPage", 3 },
        { "lst", Json::array({ { { "lst", Json::array({ { { "pid", "ignored" } } }) } }, { { "lst", goods } } }) } };
}

}

TEST_F(SimilarGoodsTest, TheListPagesUnderTotalPageAndKeepsItsGoodsOnAnEmptyPage)
{
    backEnd.route("POST", recPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
        int page = std::atoi(body.value("currentpage", "1").c_str());
        return FakeReply { .body = similarPage(page).dump() };
    });
    auto list
        = std::dynamic_pointer_cast<TLFXiangSiGoodsListVC>(ClassRegistry::shared().create("TLFXiangSiGoodsListVC"));
    list->performSelector("initWithDic:", { Value(Json { { "pid", "B" }, { "sid", "BS" } }) });
    list->setValueForKey("pageType", Value(2));
    list->setValueForKey("boxid", Value("box205"));
    auto root = std::make_shared<SBViewController>();
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(root);
    window->setRootViewController(navigation);
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    for (long page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(settle([&] { return list->page == page + 1; }));
        EXPECT_EQ(list->tabView->pullUpView->hasMore(), page < 3);
        if (page < 3)
            list->didBeginLoadData(*list->tabView->pullUpView);
    }
    auto bodies = recBodies();
    ASSERT_EQ(bodies.size(), 3u);
    for (size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(bodies[index]["currentpage"], std::to_string(index + 1));
        EXPECT_EQ(bodies[index]["boxid"], "box217");
        EXPECT_EQ(bodies[index]["uni"], "box217");
        EXPECT_EQ(bodies[index]["pagesize"], "20");
        EXPECT_EQ(bodies[index]["area"], "110105");
    }
    EXPECT_EQ(list->muData().size(), 4u);
    EXPECT_FALSE(hasEmptyView(list->view())) << "an empty later page leaves the goods shown";

    ASSERT_TRUE(UIDriver::selectRow(list->tabView, NSIndexPath::indexPathForRow(1, 1)));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=P11",
            "TLFPTGoodsDetailController.strRecommendPostion=box217--0_2",
            "TLFPTGoodsDetailController.prop27=相似商品" }));
}

TEST_F(SimilarGoodsTest, WithoutAStoredAreaTheFirstPageWaitsForTheLookup)
{
    storeDistrict("");
    backEnd.route("POST", areaPath,
        FakeReply { .body = R"({"isSuccess":"Y","provinceId":"31","provinceName":"上海","cityId":"3101",
            "cityName":"上海市","districtId":"310101","districtName":"黄浦区"})" });
    replyRec(Json { { "isSuccess", "Y" }, { "totalPage", 0 }, { "lst", Json::array() } });
    auto list = std::make_shared<TLFXiangSiGoodsListVC>();
    list->initWithDic(Json::object());
    auto root = std::make_shared<SBViewController>();
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(root);
    window->setRootViewController(navigation);
    navigation->pushViewController(list, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return list->page == 2; }));
    auto requests = backEnd.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, areaPath);
    EXPECT_EQ(recBodies().at(0)["area"], "310101");
    EXPECT_TRUE(hasEmptyView(list->view()));
    EXPECT_FALSE(list->tabView->pullUpView->hasMore());
}

TEST(SimilarGoodsLayout, PricesAndPositions)
{
    struct Case {
        Json price;
        const char* shown;
    } cases[] = { { "12.5", "¥ 12.50" }, { 12.5, "¥ 12.50" }, { 0, "暂无价格" }, { "-1", "暂无价格" },
        { "", "暂无价格" }, { nullptr, "暂无价格" }, { "abc", "暂无价格" },
        // Numbers a reply sends read by their shortest text: no binary noise, no cut digits.
        { 8.7, "¥ 8.70" }, { 99.9, "¥ 99.90" }, { 2.675, "¥ 2.68" }, { 12345678.99, "¥ 12345678.99" },
        { 123456789012, "¥ 123456789012.00" }, { "12345678901234567.895", "¥ 12345678901234567.90" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.price.dump());
        EXPECT_EQ(SimilarGoodsLayout::priceText(row.price), row.shown);
    }
    EXPECT_EQ(SimilarGoodsLayout::recommendPosition("box217", "", 2), "box217--0_2");
}
