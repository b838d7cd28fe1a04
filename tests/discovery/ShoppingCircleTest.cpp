/*
 * These tests check a ring of tag bubbles that fly out from a centre, drift, and open a goods list
 * when tapped. Two tests call the ring's static geometry and pan rules directly. The rest push the
 * real screens on a navigation controller above a plain account page, feed them canned replies,
 * and mostly move a controlled clock to see which animations run. Replies have to be routed before
 * the step that sends the request, and the screen size has to be set before positions are read.
 */
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/discovery/TLFShopingCircleListVC.h"
#include "src/discovery/TLFShopingCircleVC.h"
#include "src/discovery/TLFTransformAnimation.h"
#include "src/discovery/TLMShopingCircleModel.h"
#include "src/discovery/TLRShopCircleRequest.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/discovery/DiscoveryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DelayedPerforms.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* tagPath = "/mobile/profile/userTagRealtime.jsp";
constexpr const char* recommendPath = "/tulo/rec";

// Ids stay unique while names repeat after six: tags(7) ends with the first name again, but under
// the id T7.
std::vector<Ref<TLMShopingCircleModel>> tags(size_t count)
{
    std::vector<Ref<TLMShopingCircleModel>> list;
    const char* names[] = { "数码控", "吃货", "运动达人", "宝妈", "家居控", "旅行家" };
    for (size_t index = 0; index < count; ++index) {
        auto tag = std::make_shared<TLMShopingCircleModel>();
        tag->tagName = names[index % 6];
        tag->tagId = "T" + std::to_string(index + 1);
        list.push_back(tag);
    }
    return list;
}

// Product 2 is the one without a SKU, which the row-opening test relies on. The last of the 14
// values in maima_param carries the product number, so that G2 can be recognised later inside the
// recommendation position.
Json product(int number, const std::string& priceType)
{
    return { { "pid", "P" + std::to_string(number) }, { "sid", number == 2 ? "" : "K" + std::to_string(number) },
        { "pn", "商品" + std::to_string(number) }, { "price", "9.90" }, { "iurl", "" }, { "PriceType", priceType },
        { "maima_param", "1|2|3|4|5|6|7|8|9|10|11|12|13|G" + std::to_string(number) } };
}

// The goods sit two levels deep: an outer "lst" with one entry, whose own "lst" holds them. An
// empty array therefore still makes a successful reply, just one without goods.
FakeReply recommendation(Json products)
{
    return FakeReply { .body
        = Json { { "isSuccess", "Y" }, { "lst", Json::array({ { { "lst", std::move(products) } } }) } }.dump() };
}

// A null view counts as having no animation, so expecting false does not prove that the view
// exists.
bool hasAnimation(const Ref<UIView>& view, const std::string& key)
{
    return view && static_cast<bool>(view->layer()->animationForKey(key));
}

}

TEST(ShoppingCircleGeometry, TagsSitClockwiseOnTheRingFromJustUnderThirtyDegrees)
{
    // The ring is placed from the shared device profile, so the size is fixed first. At 320 points
    // wide the centre is at x = 160, and a ring of 260 less the 55 leaves a diameter of 205, a
    // radius of 102.5.
    DeviceProfile::shared().screenWidth = 320;
    DeviceProfile::shared().screenHeight = 568;
    auto centre = TLFShopingCircleVC::circleCentre();
    EXPECT_EQ(centre, CGPointMake(160, 276));
    EXPECT_DOUBLE_EQ(TLFShopingCircleVC::ringRadius() * 2 + 55, 260);
    for (size_t index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        auto place = TLFShopingCircleVC::tagPosition(index, 6);
        EXPECT_NEAR(std::hypot(place.x - centre.x, place.y - centre.y), 102.5, 1e-3);
        // With y growing downwards, a growing angle runs clockwise on screen. The remainder brings
        // the expected angle into the range atan2 returns: for index 3, 0.523 + 3.142 = 3.665
        // becomes about -2.618.
        double angle = std::atan2(place.y - centre.y, place.x - centre.x);
        double expected = std::remainder(0.523 + double(index) * std::numbers::pi / 3, 2 * std::numbers::pi);
        EXPECT_NEAR(angle, expected, 1e-5);
    }
}

TEST(ShoppingCircleGeometry, AReleasedPanClosesByItsSpeedAndDistance)
{
    // Several rows sit right at a limit. At -100 a drag of 0.81 closes and one of 0.8 does not, so
    // that limit is exclusive. Moving down, 0.2 is enough at 300 while 0.19 at 100 is not, and a
    // drag held still at 0.5 stays open.
    struct Case {
        double progress;
        double velocity;
        bool closes;
    };
    // Up is negative. A fast flick closes at any distance; a fast push down never closes; in between a long drag
    // closes, and a medium one only while moving down.
    const Case cases[] { { 0.05, -301, true }, { 1, 301, false }, { 0.81, -100, true }, { 0.8, -100, false },
        { 0.5, 100, true }, { 0.2, 300, true }, { 0.5, -100, false }, { 0.19, 100, false }, { 0.5, 0, false } };
    for (auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.progress) + " " + std::to_string(row.velocity));
        EXPECT_EQ(TLFShopingCircleVC::shouldCloseAfterPan(row.progress, row.velocity), row.closes);
    }
}

// Puts a plain page at the root as the account page, so that popping the circle has somewhere to
// return to. Each test opens the circle or a list on top of it.
class ShoppingCircleTest : public DiscoveryTest {
protected:
    void SetUp() override
    {
        DiscoveryTest::SetUp();
        DeviceProfile::shared().screenHeight = 568;
        account = std::make_shared<SBViewController>();
        navigation = show(account);
    }

    // The test's own references go first, so that the fixture does not keep the screens alive
    // while the base class tears down.
    void TearDown() override
    {
        circle.reset();
        account.reset();
        navigation.reset();
        DiscoveryTest::TearDown();
    }

    // Needs at least one tag, because the controller refuses an empty list. A failed assertion
    // here leaves only this helper, not the calling test. A second call replaces the circle held
    // by the fixture.
    void openCircle(size_t count)
    {
        circle = std::make_shared<TLFShopingCircleVC>();
        ASSERT_TRUE(circle->initWithArray(tags(count)));
        navigation->pushViewController(circle, false);
        settle();
    }

    Ref<SBViewController> account;
    Ref<TLFShopingCircleVC> circle;
    Ref<UINavigationController> navigation;
};

// An empty list is refused and a list of seven is cut to six. The scene is then followed through
// time: flights first, drift and meteors at half a second, a full stop in the background and a
// fresh start on return.
TEST_F(ShoppingCircleTest, TheDriftAndTheMeteorsStartWhenTheFourthTagLands)
{
    EXPECT_FALSE(std::make_shared<TLFShopingCircleVC>()->initWithArray({}));
    auto seven = std::make_shared<TLFShopingCircleVC>();
    ASSERT_TRUE(seven->initWithArray(tags(7)));
    EXPECT_EQ(seven->aryOfTag.size(), 6u);
    openCircle(4);
    ASSERT_TRUE(circle->bubble(3));
    // Four tags have the indexes 0 to 3; asking past the last gives null.
    EXPECT_EQ(circle->bubble(4), nullptr);
    EXPECT_EQ(circle->bubble(2)->text(), "运动\n达人");
    EXPECT_TRUE(hasAnimation(circle->bubble(0), "AppearGroupAnimation"));
    EXPECT_TRUE(hasAnimation(circle->imgvAstronaut, "astronaut"));
    EXPECT_FALSE(hasAnimation(circle->bubble(0), "bubbleAnimation"));
    Clock::advance(0.5);
    for (size_t index = 0; index < 4; ++index)
        EXPECT_TRUE(hasAnimation(circle->bubble(index), "bubbleAnimation")) << index;
    EXPECT_TRUE(circle->isStarMeteorite);
    EXPECT_FALSE(circle->imgvFastMeteorite->layer()->animationKeys().empty());
    // The fast meteor comes back 2.5 s after each crossing.
    Clock::advance(0.6);
    // The crossing had begun by 0.5 s and is over by 1.1 s. The one pending call is the meteor's
    // return, due by 3.6 s at the latest, which the next advance reaches.
    EXPECT_TRUE(circle->imgvFastMeteorite->layer()->animationKeys().empty());
    EXPECT_EQ(DelayedPerforms::shared().pendingCount(*circle), 1u);
    Clock::advance(2.5);
    EXPECT_FALSE(circle->imgvFastMeteorite->layer()->animationKeys().empty());

    // Away: everything stops, the pending meteor too; back: the scene plays again from the flights.
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidEnterBackground", nullptr);
    EXPECT_TRUE(circle->isClose);
    EXPECT_FALSE(hasAnimation(circle->bubble(0), "bubbleAnimation"));
    EXPECT_EQ(circle->bubble(0)->center(), TLFShopingCircleVC::circleCentre());
    // Five seconds is twice the meteor's pause, so a return that had survived the stop would show
    // here.
    Clock::advance(5);
    EXPECT_TRUE(circle->imgvFastMeteorite->layer()->animationKeys().empty());
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive", nullptr);
    EXPECT_FALSE(circle->isClose);
    EXPECT_TRUE(hasAnimation(circle->bubble(0), "AppearGroupAnimation"));
    // The bubble's own centre is already its final place while the flight is still playing; only
    // the drawn position travels.
    EXPECT_EQ(circle->bubble(0)->center(), TLFShopingCircleVC::tagPosition(0, 4));
}

TEST_F(ShoppingCircleTest, WithThreeTagsOnlyTheFlightsAndTheAstronautRun)
{
    openCircle(3);
    // One second is well beyond the half second at which four tags start to drift, so the missing
    // drift is not a matter of waiting longer.
    Clock::advance(1);
    EXPECT_FALSE(hasAnimation(circle->bubble(0), "bubbleAnimation"));
    EXPECT_FALSE(circle->isStarMeteorite);
    EXPECT_TRUE(hasAnimation(circle->imgvAstronaut, "astronaut"));
}

TEST_F(ShoppingCircleTest, ATapOpensTheBubbleWhereItIsSeen)
{
    openCircle(6);
    // Half a second lets the flights land, and 7.3 s more carries the bubble away from its resting
    // place. The assertion below makes sure of that, as otherwise the tap would not tell the drawn
    // position from the resting one.
    Clock::advance(0.5 + 7.3);
    auto drawn = circle->bubble(1)->layer()->presentationLayer();
    ASSERT_NE(drawn->position, TLFShopingCircleVC::tagPosition(1, 6));
    backEnd.route("POST", recommendPath, recommendation(Json::array()));
    // Clears what opening the circle may have recorded, so that the first call found afterwards
    // belongs to the tap.
    RecordingAnalyticsKit::shared().resetForTesting();
    ASSERT_TRUE(UIDriver::tapAt(circle->imgvBack, drawn->position).ok());
    settle();
    auto list = std::dynamic_pointer_cast<TLFShopingCircleListVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->modelTag->tagName, "吃货");
    EXPECT_EQ(list->prop27, "我的途洛:我的途洛首页:我的购物圈:用户标签");
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "我的途洛:我的途洛首页:我的购物圈:用户标签");
    // The event value is the page trail with the tapped tag's name added after a colon.
    EXPECT_EQ(calls.front().data.at("eVar39"), "我的途洛:我的途洛首页:我的购物圈:用户标签:吃货");
    // The circle stopped while covered; it no longer supplies the slide when it is popped later.
    EXPECT_TRUE(circle->isClose);
    list->btnClickBack(*std::make_shared<UIControl>());
    settle();
    EXPECT_EQ(navigation->delegate.lock(), nullptr);
}

TEST_F(ShoppingCircleTest, TheBackButtonPopsAtOnceAndAnUpwardPanSlidesTheAccountPageUp)
{
    openCircle(4);
    // The sender is a throwaway control that lives only until the call returns. The stack is
    // checked without settling, which is what shows that the pop is immediate.
    circle->btnClickBack(*std::make_shared<UIControl>());
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "no animation to wait for";

    openCircle(4);
    // Downward pans never begin.
    ASSERT_TRUE(UIDriver::pan(circle->imgvBack, { { 160, 200 }, { 160, 240 }, { 160, 280 }, { 160, 320 } }).ok());
    settle();
    EXPECT_EQ(navigation->topViewController(), circle);
    // The finger moves up 120 points. The circle leaves the stack at once, but the slide is still
    // to run, so the shadow and the parent view are checked before the clock moves.
    ASSERT_TRUE(UIDriver::pan(circle->imgvBack, { { 160, 400 }, { 160, 360 }, { 160, 320 }, { 160, 280 } }).ok());
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    auto shadow = account->view()->layer()->shadowOpacity;
    EXPECT_DOUBLE_EQ(shadow, 0.3) << "the account page slides up with its shadow";
    EXPECT_EQ(account->view()->superview(), navigation->view());
    // Once the full duration has passed, the shadow is cleared and the circle's view is out of the
    // hierarchy.
    Clock::advance(TLFTransformAnimation::duration);
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_DOUBLE_EQ(account->view()->layer()->shadowOpacity, 0);
    EXPECT_FALSE(circle->view()->superview());
}

// The request keeps all nine tags in reply order; the cut to six belongs to the circle controller.
// The same request object is then used again, so a list that was appended to would hold ten.
TEST_F(ShoppingCircleTest, TagRepliesReplaceTheListInReplyOrder)
{
    Json nine = Json::array();
    for (int index = 1; index <= 9; ++index)
        nine.push_back(
            { { "tagName", "标签" + std::to_string(index) }, { "weight", "1" }, { "tagId", std::to_string(index) } });
    backEnd.route("POST", tagPath, FakeReply { .body = Json { { "isSuccess", "Y" }, { "tagList", nine } }.dump() });
    auto request = std::make_shared<TLRShopCircleRequest>();
    bool finished = false;
    // The callback writes to a local variable by reference, so the test waits for it before going
    // on.
    request->reqSuccess([&](TLBaseDataRequest&, long long) { finished = true; }, nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return finished; }));
    ASSERT_EQ(request->maryUserTag.size(), 9u);
    EXPECT_EQ(request->maryUserTag[8]->tagName, "标签9");
    backEnd.route("POST", tagPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "tagList", Json::array({ nine[4] }) } }.dump() });
    finished = false;
    request->reqSuccess([&](TLBaseDataRequest&, long long) { finished = true; }, nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return finished; }));
    ASSERT_EQ(request->maryUserTag.size(), 1u);
    EXPECT_EQ(request->maryUserTag[0]->tagId, "5");
}

TEST_F(ShoppingCircleTest, TheTagListAsksForFortyGoodsAndNamesTheRowItOpens)
{
    backEnd.route("POST", recommendPath, recommendation(Json::array({ product(1, "1"), product(2, "0") })));
    auto list = std::make_shared<TLFShopingCircleListVC>();
    list->initWithShopingCircleModel(tags(1)[0]);
    list->prop27 = "来源";
    navigation->pushViewController(list, false);
    ASSERT_TRUE(waitFor([&] { return list->maryDataSource.size() == 2; }));
    settle();
    auto sent = backEnd.requestsTo(recommendPath);
    ASSERT_EQ(sent.size(), 1u);
    // The form field holds JSON text. A missing field is parsed as JSON null, so the comparisons
    // below fail without an exception.
    auto body = Json::parse(sent[0].field("body").value_or("null"), nullptr, false);
    EXPECT_EQ(body["boxid"], "box207");
    EXPECT_EQ(body["uni"], "box207");
    EXPECT_EQ(body["tag"], "T1");
    // Page size and page number are sent as strings; a JSON number 40 would not compare equal.
    EXPECT_EQ(body["pagesize"], "40");
    EXPECT_EQ(body["currentpage"], "1");

    auto table = list->sbTableView;
    // Row 0 has price type "1" and shows the badge. The same cell is then filled with the "0"
    // product, since cells are reused and must not keep the badge of an earlier row.
    auto badged = std::dynamic_pointer_cast<TLFShopingCircleCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(badged);
    EXPECT_FALSE(badged->imgvZSZX->isHidden());
    EXPECT_EQ(badged->labPrice->text(), "￥9.90");
    // The same cell showing a product of another price type hides the badge again.
    badged->refreshData(list->maryDataSource[1]);
    EXPECT_TRUE(badged->imgvZSZX->isHidden());

    list->tableViewDidSelectRowAtIndexPath(*table, NSIndexPath(0, 1));
    settle();
    auto goods = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->goodsNo, "P2");
    EXPECT_EQ(goods->skuId, "") << "a product without a SKU opens by its number";
    EXPECT_EQ(goods->prop27, "来源");
    // Built from the box, the tag id, the last value of maima_param (G2), and 0_2 for section 0,
    // row 1.
    EXPECT_EQ(goods->strRecommendPostion, "box207tagT1-G2-0_2");
}

TEST_F(ShoppingCircleTest, AnEmptyReplyAndAFailureShowTheirViews)
{
    backEnd.route("POST", recommendPath, recommendation(Json::array()));
    auto list = std::make_shared<TLFShopingCircleListVC>();
    list->initWithShopingCircleModel(tags(1)[0]);
    navigation->pushViewController(list, false);
    ASSERT_TRUE(waitFor([&] { return static_cast<bool>(list->superViewWarning); }));
    EXPECT_TRUE(UIDriver::findByText(list->view(), "暂时没有相关内容，过会儿来看看吧"));
    // The failing route is set before the list is asked again by hand. The working one is likewise
    // in place before the retry is tapped, because the tap sends the request.
    backEnd.route("POST", recommendPath, FakeReply { .status = 500 });
    list->req_URL_GoodList();
    ASSERT_TRUE(waitFor([&] { return static_cast<bool>(UIDriver::findByText(list->view(), "重新加载")); }));
    backEnd.route("POST", recommendPath, recommendation(Json::array({ product(1, "0") })));
    ASSERT_TRUE(UIDriver::tapText(list->view(), "重新加载").ok());
    ASSERT_TRUE(waitFor([&] { return list->maryDataSource.size() == 1; }));
}
