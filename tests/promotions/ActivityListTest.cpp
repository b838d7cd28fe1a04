#include "src/home/activities/TLActivityGoodsGridItemView.h"
#include "src/home/activities/TLActivityNormalListVC1407.h"
#include "src/home/activities/TLActivityRuleViewController.h"
#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLFlagView.h"
#include "tests/home/HomeTestSupport.h"

#include "src/foundation/TLComUtil.h"
#include "src/network/TLCNetworkManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* activityPath = "/mobile/activities/generalActivityGoods.jsp";

Json activityGoods(int number)
{
    auto text = std::to_string(number);
    return { { "goodsNo", "G" + text }, { "skuID", "S" + text }, { "skuName", "商品" + text }, { "promPrice", "10.5" },
        { "originalPrice", "20" } };
}

Json goodsPage(int count, int first = 1)
{
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back(activityGoods(number));
    return list;
}

}

class ActivityListTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen(
            "TLFPTGoodsDetailController", { "goodsNo", "skuId", "strActivityId", "strZPHActivityId", "prop27" });
        ScreenStandIns::registerScreen("ActivityOpenerRecorder", {}, { "update" });
    }

    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        list.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    void answer(Json goods, Json info = Json::object(), Json extend = Json::object())
    {
        reply(activityPath,
            { { "isSuccess", "Y" }, { "goodsList", goods }, { "activityInfo", info },
                { "activityExtendAttr", extend } });
    }

    void open(Json param = { { "activityId", "A1" }, { "activityType", "0" }, { "activityName", "好物节" } },
        Json all = Json(), bool isPush = false)
    {
        list = std::make_shared<TLActivityNormalListVC1407>();
        list->paramDict = param;
        list->allActivityDictArray = all;
        list->isPushNotification = isPush;
        list->requestString = backEnd.baseURL() + activityPath;
        root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        navigation->pushViewController(list, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([this] { return list->tView != nullptr; });
        window->layoutIfNeeded();
    }

    // The list's last row, the footer, as the person sees it once scrolled into sight.
    std::string footerText()
    {
        long last = list->tView->numberOfRowsInSection(0) - 1;
        list->tView->scrollToRowAtIndexPath(NSIndexPath(0, last), UITableViewScrollPosition::Bottom, false);
        window->layoutIfNeeded();
        auto cell = list->tView->cellForRowAtIndexPath(NSIndexPath(0, last));
        return cell ? cell->textLabel()->text() : std::string();
    }

    Ref<TLActivityGoodsGridItemView> item(long row, long tag)
    {
        auto cell = list->tView->cellForRowAtIndexPath(NSIndexPath(0, row));
        return cell ? std::dynamic_pointer_cast<TLActivityGoodsGridItemView>(cell->contentView()->viewWithTag(tag))
                    : nullptr;
    }

    Ref<UIWindow> window;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    Ref<TLActivityNormalListVC1407> list;
};

TEST_F(ActivityListTest, EachOpenerSendsItsActivity)
{
    struct Case {
        const char* name;
        Json param;
        bool isPush;
        Json body;
    };
    Json withPage
        = { { "activityHtmlUrl", "https://m.tulo.example/a.html" }, { "activityId", "A1" }, { "activityType", "0" } };
    for (auto& each : std::vector<Case> {
             { "a push never sends the page", withPage, true,
                 { { "activityId", "A1" }, { "activityType", "0" }, { "currentPage", "1" }, { "pageSize", 10 } } },
             { "a floor sends it", withPage, false,
                 { { "activityHtmlUrl", "https://m.tulo.example/a.html" }, { "activityId", "A1" },
                     { "activityType", "0" }, { "currentPage", "1" }, { "pageSize", 10 } } },
             { "missing keys stay out", { { "activityId", "A9" } }, false,
                 { { "activityId", "A9" }, { "currentPage", "1" }, { "pageSize", 10 } } } }) {
        SCOPED_TRACE(each.name);
        backEnd.clearRequests();
        answer(goodsPage(2));
        open(each.param, Json(), each.isPush);
        auto bodies = bodiesTo(activityPath);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(bodies[0], each.body);
    }
}

TEST_F(ActivityListTest, NineGoodsGiveFiveRowsAndEndTheList)
{
    answer(goodsPage(9));
    open();
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 6);
    list->tView->scrollToRowAtIndexPath(NSIndexPath(0, 5), UITableViewScrollPosition::Bottom, false);
    window->layoutIfNeeded();
    EXPECT_TRUE(item(4, -1));
    EXPECT_FALSE(item(4, -2));
    auto last = list->tView->cellForRowAtIndexPath(NSIndexPath(0, 5));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->textLabel()->text(), "没有更多商品了");
    drain();
    EXPECT_EQ(bodiesTo(activityPath).size(), 1u);
}

TEST_F(ActivityListTest, FullPagesLoadTheNextUntilAShortOne)
{
    answer(goodsPage(10));
    open();
    answer(goodsPage(3, 11));
    EXPECT_EQ(footerText(), "加载中...");
    settle([this] { return list->goodslist.size() == 13; });
    window->layoutIfNeeded();
    auto bodies = bodiesTo(activityPath);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["currentPage"], "2");
    EXPECT_EQ(list->tView->numberOfRowsInSection(0), 8);
    list->tView->scrollToRowAtIndexPath(NSIndexPath(0, 7), UITableViewScrollPosition::Bottom, false);
    window->layoutIfNeeded();
    auto last = std::dynamic_pointer_cast<TLQGLoadMoreCell>(list->tView->cellForRowAtIndexPath(NSIndexPath(0, 7)));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->textLabel()->text(), "没有更多商品了");
}

TEST_F(ActivityListTest, AFailedNextPageKeepsTheGoodsAndIsAskedForAgain)
{
    answer(goodsPage(10));
    open();
    backEnd.route("POST", activityPath, FakeReply { .status = 500, .body = "" });
    list->requestMoreData();
    settle([this] { return !list->isLoading(); });
    EXPECT_EQ(footerText(), "加载更多...") << "the footer waits for a tap, not saying the list ended";
    EXPECT_EQ(list->goodslist.size(), 10u);
    answer(goodsPage(3, 11));
    list->performSelector("loadMore", {});
    settle([this] { return list->goodslist.size() == 13; });
    auto bodies = bodiesTo(activityPath);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2]["currentPage"], "2") << "the failed page, not the one after it";
    EXPECT_EQ(footerText(), "没有更多商品了");
}

TEST_F(ActivityListTest, TheHeaderFollowsTheRuleHeight)
{
    // Rule texts by their measured height: up to 30, between, 72 and more.
    std::string shortRule, middleRule, longRule;
    for (std::string text = "规"; longRule.empty(); text += "则") {
        double height = TLActivityNormalListVC1407::ruleTextHeight(text);
        if (height <= 30)
            shortRule = text;
        else if (height < 72 && middleRule.empty())
            middleRule = text;
        else if (height >= 72)
            longRule = text;
    }
    double shortHeight = TLActivityNormalListVC1407::ruleTextHeight(shortRule);
    double middleHeight = TLActivityNormalListVC1407::ruleTextHeight(middleRule);

    answer(goodsPage(4), { { "activityRuleTitle", "规则" }, { "activityTextDesc", "  " + shortRule + " \n" } });
    open();
    ASSERT_TRUE(list->tView->tableHeaderView());
    EXPECT_DOUBLE_EQ(list->tView->tableHeaderView()->frame().size.height, shortHeight + 49);
    EXPECT_FALSE(list->zhanKaiButton);

    answer(goodsPage(4), { { "activityRuleTitle", "规则" }, { "activityTextDesc", middleRule } });
    open();
    ASSERT_TRUE(list->tView->tableHeaderView());
    EXPECT_DOUBLE_EQ(list->tView->tableHeaderView()->frame().size.height, 80);
    EXPECT_FALSE(list->zhanKaiButton->isHidden());
    EXPECT_TRUE(list->shouQiButton->isHidden());
    UIDriver::tap(list->zhanKaiButton);
    EXPECT_DOUBLE_EQ(list->tView->tableHeaderView()->frame().size.height, middleHeight + 49);
    EXPECT_FALSE(list->shouQiButton->isHidden());
    UIDriver::tap(list->shouQiButton);
    EXPECT_DOUBLE_EQ(list->tView->tableHeaderView()->frame().size.height, 80);

    Json info = { { "activityRuleTitle", "规则" }, { "activityTextDesc", longRule }, { "activityName", "好物节" },
        { "activityDesc", "<p>规则</p>" } };
    answer(goodsPage(4), info);
    open();
    EXPECT_FALSE(list->tView->tableHeaderView());
    auto ruleButton = list->superNavBarView->btnRight();
    ASSERT_TRUE(ruleButton);
    EXPECT_TRUE(ruleButton->isHidden());
    Clock::advance(0.5);
    EXPECT_FALSE(ruleButton->isHidden());
    UIDriver::tap(ruleButton);
    UIViewController::finishTransitionsInFlight();
    auto rules = std::dynamic_pointer_cast<TLActivityRuleViewController>(navigation->topViewController());
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->activityDict, info);
}

TEST_F(ActivityListTest, ABannerStandsInForAMissingRule)
{
    answer(goodsPage(2), { { "activityRuleTitle", "规则" } }, { { "bananerImgUrl", "http://127.0.0.1:9/b.png" } });
    open();
    ASSERT_TRUE(list->tView->tableHeaderView());
    EXPECT_DOUBLE_EQ(list->tView->tableHeaderView()->frame().size.height, 80);
}

TEST_F(ActivityListTest, EveryTapGivesTheSameActivityTag)
{
    answer(goodsPage(2));
    Json all = Json::array({ { { "activityId", "A0" }, { "activityName", "首个" } },
        { { "activityId", "A1" }, { "activityName", "好物节" } } });
    open({ { "activityId", "A1" }, { "activityType", "0" } }, all);
    EXPECT_EQ(list->selectRow, 1);
    auto left = item(0, -1);
    ASSERT_TRUE(left);
    list->itemChooseForView(*left);
    list->itemChooseForView(*left);
    auto& log = ScreenStandIns::log();
    EXPECT_EQ(std::count(log.begin(), log.end(), "TLFPTGoodsDetailController.strActivityId=好物节_A1"), 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFPTGoodsDetailController.prop27=活动商品列表"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFPTGoodsDetailController.strZPHActivityId=A1"), log.end());
}

TEST_F(ActivityListTest, ARefreshThatCallsANextPageOffLetsTheListPageAgain)
{
    Json all = Json::array({ { { "activityId", "A1" }, { "activityType", "0" } } });
    answer(goodsPage(10));
    open({ { "activityId", "A1" }, { "activityType", "0" } }, all);
    reply(activityPath, { { "isSuccess", "Y" }, { "goodsList", goodsPage(10, 11) } }, 400);
    list->requestMoreData();
    ASSERT_TRUE(settle([this] { return bodiesTo(activityPath).size() == 2; }));
    // A new day refreshes the list while the second page is on its way.
    answer(goodsPage(10, 21));
    list->updateData();
    ASSERT_TRUE(settle([this] { return !list->goodslist.empty() && list->goodslist[0]["goodsNo"] == "G21"; }));
    EXPECT_FALSE(list->isLoading()) << "the list can page again";
}

TEST_F(ActivityListTest, ANewDayRefreshesOrClosesAndAsksTheOpener)
{
    Json all = Json::array({ { { "activityId", "A1" }, { "activityType", "0" } } });
    answer(goodsPage(10));
    open({ { "activityId", "A1" }, { "activityType", "0" } }, all);
    auto opener = ClassRegistry::shared().create("ActivityOpenerRecorder");
    list->superViewController = opener;

    answer(goodsPage(10, 21));
    TLComUtil::setDayCheckDate(NSDate::dateWithTimeIntervalSinceNow(-2 * 86400));
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    settle([this] { return list->goodslist.size() == 10 && list->goodslist[0]["goodsNo"] == "G21"; });
    EXPECT_EQ(bodiesTo(activityPath).back(),
        (Json { { "activityId", "A1" }, { "activityType", "0" }, { "currentPage", "1" }, { "pageSize", 10 } }));
    // A full page refreshed: the next page is asked at the end of the list and shown.
    answer(goodsPage(10, 31));
    EXPECT_EQ(footerText(), "加载中...");
    ASSERT_TRUE(settle([this] { return list->goodslist.size() == 20; }));
    EXPECT_EQ(bodiesTo(activityPath).back()["currentPage"], "2");

    reply(activityPath, { { "isSuccess", "Y" }, { "goodsList", Json::array() } });
    TLComUtil::setDayCheckDate(NSDate::dateWithTimeIntervalSinceNow(-2 * 86400));
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    settle([] {
        return !ScreenStandIns::log().empty() && ScreenStandIns::log().back() == "ActivityOpenerRecorder update ";
    });
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(ScreenStandIns::log().back(), "ActivityOpenerRecorder update ");
}

TEST(TLActivityGoodsGridItemView, PricesFlagAndIcons)
{
    struct Case {
        const char* name;
        Json goods;
        const char* price;
        std::optional<std::string> listPrice;
        bool flag;
        std::string firstIcon;
        std::string secondIcon;
    };
    for (auto& each : std::vector<Case> { { "list price above", { { "promPrice", "10.5" }, { "originalPrice", "20" } },
                                              "¥ 10.50", "¥ 20.00", false, "", "" },
             { "one price written twice", { { "promPrice", "12.10" }, { "originalPrice", "12.1" } }, "¥ 12.10",
                 std::nullopt, false, "", "" },
             { "no price", { { "promPrice", "0" }, { "originalPrice", "20" } }, "暂无价格", std::nullopt, false, "",
                 "" },
             { "mobile-exclusive", { { "promPrice", "9" }, { "originalPrice", "20" }, { "isSkuPalmVipPrice", "Y" } },
                 "¥ 9.00", std::nullopt, true, "", "" },
             { "icons",
                 { { "promPrice", "9" }, { "originalPrice", "9.00" },
                     { "promList", { { { "promType", 4 } }, { { "promType", 2 } }, { { "promType", "6" } } } } },
                 "¥ 9.00", std::nullopt, false, "cuxiao3", "cuxiao6" },
             { "unknown type",
                 { { "promPrice", "9" }, { "originalPrice", "9" }, { "promList", { { { "promType", 7 } } } } },
                 "¥ 9.00", std::nullopt, false, "", "" } }) {
        SCOPED_TRACE(each.name);
        auto view = std::make_shared<TLActivityGoodsGridItemView>();
        view->initWithFrameProductInfoInfoColor(CGRectMake(10, 10, 145, 145), each.goods,
            { { "promPriceColor", "ef3030" }, { "skuOrgPriceColor", "999999" } });
        EXPECT_EQ(view->priceLabel->text(), each.price);
        EXPECT_EQ(!view->listPriceLabel->isHidden(), each.listPrice.has_value());
        if (each.listPrice) {
            EXPECT_EQ(view->listPriceLabel->text(), *each.listPrice);
        }
        EXPECT_EQ(!view->flag->isHidden(), each.flag);
        auto iconName
            = [](const Ref<UIImageView>& icon) { return icon->image() ? icon->image()->name() : std::string(); };
        EXPECT_EQ(iconName(view->firstIcon), each.firstIcon);
        EXPECT_EQ(iconName(view->secondIcon), each.secondIcon);
    }
}

TEST(TLActivityGoodsGridItemView, AColourTheActivityLeavesOutOrBreaksKeepsTheTilesOwn)
{
    auto same = [](const Ref<UIColor>& colour, int red, int green, int blue) {
        return colour && *colour == *ControlStyle::rgbColor(red, green, blue);
    };
    const Json goods { { "promPrice", "9" }, { "originalPrice", "20" } };
    auto given = std::make_shared<TLActivityGoodsGridItemView>();
    given->initWithFrameProductInfoInfoColor(CGRectMake(0, 0, 145, 145), goods,
        { { "goodsbgColor", "#00ff00" }, { "skuNameColor", "0000FF" }, { "promPriceColor", "ef3030" },
            { "skuOrgPriceColor", "999999" }, { "goodsBorderColor", "#ff0000" } });
    EXPECT_TRUE(same(given->container->backgroundColor(), 0, 255, 0));
    EXPECT_TRUE(same(given->nameLabel->textColor(), 0, 0, 255));
    EXPECT_TRUE(same(given->priceLabel->textColor(), 239, 48, 48));
    EXPECT_TRUE(same(given->listPriceLabel->textColor(), 153, 153, 153));
    // Left out, or sent as no colour: the red card with a white name, a yellow price and a black list price.
    for (const Json& colours : { Json::object(),
             Json { { "goodsbgColor", "red" }, { "skuNameColor", "" }, { "promPriceColor", "#GG0000" },
                 { "skuOrgPriceColor", "12345" }, { "goodsBorderColor", nullptr } } }) {
        SCOPED_TRACE(colours.dump());
        auto view = std::make_shared<TLActivityGoodsGridItemView>();
        view->initWithFrameProductInfoInfoColor(CGRectMake(0, 0, 145, 145), goods, colours);
        EXPECT_TRUE(same(view->container->backgroundColor(), 239, 48, 48));
        EXPECT_TRUE(same(view->container->layer()->borderColor, 239, 48, 48));
        EXPECT_TRUE(same(view->nameLabel->textColor(), 255, 255, 255));
        EXPECT_TRUE(same(view->priceLabel->textColor(), 255, 255, 0));
        EXPECT_TRUE(same(view->listPriceLabel->textColor(), 0, 0, 0));
    }
}

TEST(TLActivityRuleViewController, ShowsTheNameAndTheHTMLWithoutABridge)
{
    auto rules = std::make_shared<TLActivityRuleViewController>();
    rules->setActivityDict(
        { { "activityName", "好物节" }, { "activityDesc", "<p>满<a href=\"https://m.tulo.example/r\">规则</a></p>" } });
    rules->view();
    for (int turn = 0; turn < 4; ++turn)
        NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(rules->titleLabel->text(), "好物节");
    EXPECT_EQ(rules->webView->pageHTML(), "<p>满<a href=\"https://m.tulo.example/r\">规则</a></p>");
    // Shown without a base address, and nothing of the app hears the page.
    EXPECT_EQ(rules->webView->request().URL, "about:blank");
    EXPECT_FALSE(rules->webView->delegate());

    auto empty = std::make_shared<TLActivityRuleViewController>();
    empty->view();
    for (int turn = 0; turn < 4; ++turn)
        NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(empty->titleLabel->text(), "");
    EXPECT_EQ(empty->webView->pageHTML(), "");
}
