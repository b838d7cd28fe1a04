/*
 * Covers the brand sale channel from its countdowns and row cell up to the whole screen with its
 * tabs. The timer and cell tests work on objects they build themselves, while the fixture opens
 * the channel against a fake back end and reads its tabs from the scroll bar. Two timers share the
 * countdown text but treat ended rows differently: the big brand tab drops them, the channel tabs
 * keep them. Timers are mostly moved by calling dealWithData, so a tick happens exactly where the
 * test puts it. Replies have to be set before open, because opening the screen sends the first
 * requests.
 */
#include "src/home/activities/TLMingPinZheKouCell.h"
#include "src/home/activities/TLMingPinZheKouTimer.h"
#include "src/home/activities/TLZhenPinHuiTimer.h"
#include "src/home/activities/TL_DaPaiDangVC.h"
#include "src/home/activities/TL_ZPH_DaoHangReq.h"
#include "src/home/activities/TL_ZPH_SuperVC.h"
#include "src/home/activities/TL_ZPH_ViewController.h"
#include "tests/home/HomeTestSupport.h"

#include "src/network/RequestFailure.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A null delay leaves the field out altogether, which is not the same as a delay of 0. Extra
// fields come last and may replace a default.
Json brand(const std::string& id, int kind, Json delay, Json extra = Json::object())
{
    Json item { { "activityId", id }, { "activityType", kind }, { "activityName", "品牌" + id },
        { "activityImgUrl", "" } };
    if (!delay.is_null())
        item["delayEndTime"] = delay;
    for (auto& [key, value] : extra.items())
        item[key] = value;
    return item;
}

// Removals are kept in the order they arrive and apart from the tick count, so either can be
// checked alone.
class TickRecorder final : public NSObject, public TLMingPinZheKouTimerDelegate, public TLZhenPinHuiTimerDelegate {
public:
    void deleteRowsAtActivity(long index) override { removed.push_back(index); }
    void didupdataTimer() override { ++ticks; }
    std::vector<long> removed;
    int ticks { 0 };
};

}

TEST(BrandSaleCountdownTest, TextsOfTheTwoCountdowns)
{
    struct Case {
        long long seconds;
        const char* text;
    };
    // From one day on the text counts days and rounds up: 86400 seconds are 1 day and 86401
    // already 2. Below that it is a clock, so 86399 gives 23:59:59.
    for (auto& each : std::vector<Case> { { 86400, "剩1天" }, { 86401, "剩2天" }, { 172800, "剩2天" },
             { 86399, "剩23:59:59" }, { 59, "剩00:00:59" }, { 3600, "剩01:00:00" } }) {
        SCOPED_TRACE(each.seconds);
        EXPECT_EQ(BrandSaleCountdown::countdownText(each.seconds), each.text);
    }
    TLZhenPinHuiTimer channel;
    // In the channel a time of 0 and a missing time both read as ended. A row past the end gives
    // an empty text.
    channel.dataArray = Json::array({ brand("a", 0, 0), brand("b", 0, "5"), brand("c", 0, nullptr) });
    EXPECT_EQ(channel.getUpdateTimeWithRow(0), "已结束");
    EXPECT_EQ(channel.getUpdateTimeWithRow(1), "剩00:00:05");
    EXPECT_EQ(channel.getUpdateTimeWithRow(2), "已结束");
    EXPECT_EQ(channel.getUpdateTimeWithRow(3), "");
    TLMingPinZheKouTimer big;
    big.dataArray = Json::array({ brand("a", 0, 0) });
    // The same 0 reads as a clock at zero here, because this timer's rows leave the list instead
    // of being marked as ended.
    EXPECT_EQ(big.getUpdateTimeWithRow(0), "剩00:00:00");
    EXPECT_EQ(big.getUpdateTimeWithRow(-1), "");
}

TEST(BrandSaleCountdownTest, TheBigBrandCountdownDropsEndedRowsButNotShopsOrWebPages)
{
    // The first tick takes a and b to 0 and c to 4. The second removes a and b and takes c to 3.
    // Kinds 49 and 50 start at 0 and -3 and simply count on to -2 and -5.
    auto recorder = std::make_shared<TickRecorder>();
    auto timer = std::make_shared<TLMingPinZheKouTimer>();
    timer->delegate = std::static_pointer_cast<TLMingPinZheKouTimerDelegate>(recorder);
    timer->dataArray = Json::array(
        { brand("a", 0, 1), brand("b", 0, "1"), brand("c", 0, 5), brand("shop", 49, 0), brand("web", 50, -3) });
    timer->dealWithData();
    EXPECT_EQ(recorder->ticks, 1);
    timer->dealWithData();
    // Two rows ran out in one tick: both left at the index the first had.
    EXPECT_EQ(recorder->removed, (std::vector<long> { 0, 0 }));
    ASSERT_EQ(timer->dataArray.size(), 3u);
    // The time is written back as text, although c came with the number 5.
    EXPECT_EQ(timer->dataArray[0]["delayEndTime"], "3");
    EXPECT_EQ(timer->dataArray[1]["delayEndTime"], "-2");
    EXPECT_EQ(timer->dataArray[2]["delayEndTime"], "-5");

    // 100 seconds away count 101; the next tick takes one more.
    auto back = std::make_shared<TLMingPinZheKouTimer>();
    back->dataArray = Json::array({ brand("x", 0, 150), brand("y", 0, 50) });
    back->delegate = std::static_pointer_cast<TLMingPinZheKouTimerDelegate>(recorder);
    // The recorder still holds the two removals of the first timer.
    recorder->removed.clear();
    back->dealWithDataSubFromBackGround(101);
    back->dealWithData();
    // x goes 150 - 101 - 1 = 48. y would be at 50 - 101, below zero, and leaves from index 1.
    EXPECT_EQ(recorder->removed, (std::vector<long> { 1 }));
    EXPECT_EQ(back->getUpdateTimeWithRow(0), "剩00:00:48");

    // The time is at 0 already, so the first tick removes the single row.
    timer->dataArray = Json::array({ brand("z", 0, 0) });
    timer->start();
    EXPECT_TRUE(timer->isRunning());
    timer->dealWithData();
    EXPECT_FALSE(timer->isRunning()) << "the last row gone stops the countdown";
}

TEST(BrandSaleCountdownTest, TheChannelCountdownKeepsEndedRows)
{
    auto timer = std::make_shared<TLZhenPinHuiTimer>();
    timer->dataArray = Json::array({ brand("a", 0, 1), brand("b", 0, nullptr), brand("c", 0, 50) });
    timer->start();
    timer->dealWithData();
    ASSERT_EQ(timer->dataArray.size(), 3u);
    EXPECT_EQ(timer->dataArray[0]["delayEndTime"], "0");
    // A row without a time gets 0 written in by the tick, and both ended rows stay.
    EXPECT_EQ(timer->dataArray[1]["delayEndTime"], "0");
    EXPECT_TRUE(timer->isRunning());
    timer->dealWithDataSubFromBackGround(101);
    timer->dealWithData();
    EXPECT_EQ(timer->getUpdateTimeWithRow(2), "已结束");
    // Ended rows stay in the list, so it never empties and the timer has to be stopped by hand.
    timer->stop();
}

TEST(TLMingPinZheKouCellTest, PictureHeightAndTags)
{
    struct Case {
        Json size;
        double width;
        double height;
    };
    // The text holds width and height of the picture: 750,300 on a width of 375 gives 375 * 300 /
    // 750 = 150. When a part is missing, zero or no number, the height falls back to 100 for a
    // width of 320, which is 117.1875 for 375.
    for (auto& each : std::vector<Case> { { nullptr, 320, 100 }, { "750,300", 375, 150 }, { "750,0", 375, 117.1875 },
             { "0,300", 375, 117.1875 }, { "750", 375, 117.1875 }, { "abc,def", 320, 100 }, { "", 320, 100 } }) {
        SCOPED_TRACE(each.size.dump());
        Json item = Json::object();
        if (!each.size.is_null())
            item["lengthAndWidth"] = each.size;
        EXPECT_DOUBLE_EQ(TLMingPinZheKouCell::pictureHeight(item, each.width), each.height);
    }

    // One cell is filled four times, as a table reuses its rows, so each filling has to undo what
    // the one before left.
    auto cell = std::make_shared<TLMingPinZheKouCell>();
    cell->initWithStyle(UITableViewCellStyle::Subtitle, "cell");
    auto longLabel
        = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(TLMingPinZheKouCell::longLabelTag));
    ASSERT_TRUE(longLabel);
    cell->initMingPinZheKouMDict(
        brand("a", 49, 0, { { "activityTag", "大促满减优惠叠加" }, { "longLabel", "低至1折" } }), "剩1天");
    // Kind 49 shows no countdown, even though a text is passed in.
    EXPECT_TRUE(cell->timerBtn->isHidden());
    // The tag is cut to five units, here the first five of its eight characters.
    EXPECT_EQ(cell->cuXiaoYuBtn->titleForState(UIControlState::Normal), "大促满减优");
    EXPECT_FALSE(longLabel->isHidden());
    EXPECT_EQ(cell->nameLable->text(), "品牌a");

    cell->initMingPinZheKouMDict(brand("b", 1, 5, { { "activityTag", "新😀品" } }), "剩00:00:05");
    EXPECT_FALSE(cell->timerBtn->isHidden());
    EXPECT_EQ(cell->timerBtn->titleForState(UIControlState::Normal), "剩00:00:05");
    // The emoji takes two UTF-16 units, so this tag has four and stays whole.
    EXPECT_EQ(cell->cuXiaoYuBtn->titleForState(UIControlState::Normal), "新😀品");
    EXPECT_TRUE(longLabel->isHidden()) << "a reused row drops the right-hand text it had";

    cell->initMingPinZheKouMDict(brand("c", 1, 5, { { "activityTag", "限时😀😀秒" } }), "");
    // The first three characters fill four units. The second emoji would need units five and six,
    // so it is left out whole and the tag ends one unit short.
    EXPECT_EQ(cell->cuXiaoYuBtn->titleForState(UIControlState::Normal), "限时😀") << "five units never split a pair";
    cell->initMingPinZheKouMDict(brand("d", 1, 5), "");
    EXPECT_TRUE(cell->cuXiaoYuBtn->isHidden());
}

// Opens the channel screen in a window of its own and records what its rows open.
class BrandSaleChannelTest : public HomeBackEndTest {
protected:
    static constexpr const char* channelsPath = TL_ZPH_DaoHangReq::path;
    static constexpr const char* firstTabPath = TL_ZPH_ViewController::firstTabPath;
    static constexpr const char* brandPath = TL_ZPH_ViewController::brandPath;

    // The analytics recorder and the background seconds are shared by the whole process, so both
    // are put back to a known state before each test.
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        ScreenStandIns::reset();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::replaceScreen(
            "TLActivityNormalListVC1407", { "prop27", "paramDict", "allActivityDictArray", "requestString" });
        ScreenStandIns::replaceScreen("TLDPHomeVC", { "prop27" }, { "initWithMerchantId:" });
        ScreenStandIns::replaceScreen("TLGroupGridsListVC", { "prop27", "activityId", "activityType", "activityName" });
        ScreenStandIns::replaceScreen("TLLingQuYouHuiQuanVC", { "activityId" });
        gBackgroundSeconds = 0;
    }

    // Open transitions end before the screens are dropped, and the real screen classes are back
    // before the base class goes down.
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        channel.reset();
        navigation.reset();
        window->setHidden(true);
        window.reset();
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    void answerChannels(const Json& body) { reply(channelsPath, body); }
    void answerBrands(const char* path, const Json& items)
    {
        reply(path, { { "isSuccess", "Y" }, { "activityList", items } });
    }

    // The referrer is handed over before the push, and the tabs use it in their tracking. The
    // scroll bar appears once the channel list has been answered, so waiting for it means waiting
    // for that reply.
    void open(const std::string& referrer = "主页")
    {
        channel = std::make_shared<TL_ZPH_ViewController>();
        channel->prop27 = referrer;
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(std::make_shared<UIViewController>());
        window->setRootViewController(navigation);
        navigation->pushViewController(channel, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        settle([this] { return channel->categaryScrollBar != nullptr; });
        drain();
        window->layoutIfNeeded();
    }

    // Gives null when there is no bar, when the index is past the last tab or when the page is of
    // another class. Callers therefore check the result before using it.
    template <class Page> Ref<Page> tab(size_t index)
    {
        if (!channel->categaryScrollBar || index >= channel->categaryScrollBar->maryVC.size())
            return nullptr;
        return std::dynamic_pointer_cast<Page>(channel->categaryScrollBar->maryVC[index]);
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<TL_ZPH_ViewController> channel;
};

TEST_F(BrandSaleChannelTest, TabsFromTheChannelListAndTheirRequests)
{
    // The second channel has no keyword. Its request must still carry the field, as an empty text.
    answerChannels({ { "isSuccess", "Y" },
        { "channelsList",
            Json::array({ { { "modelName", "服饰" }, { "keyword", "fs" } }, { { "modelName", "美妆" } } }) } });
    Json first = Json::array();
    for (int number = 0; number < 10; ++number)
        first.push_back(brand("B" + std::to_string(number), 0, 3600));
    // Two ended brands, one with a number and one with text, and an unknown kind: 10 - 3 leaves
    // the 7 rows awaited below.
    first[1]["delayEndTime"] = 0;
    first[4]["delayEndTime"] = "0";
    first[7]["activityType"] = 7;
    answerBrands(firstTabPath, first);
    answerBrands(brandPath, Json::array({ brand("C1", 0, nullptr), brand("C2", 1, 30) }));
    open();
    ASSERT_TRUE(channel->categaryScrollBar);
    // The big brand tab always comes first, and the channels follow in the order of the reply.
    EXPECT_EQ(channel->categaryScrollBar->maryTitle, (std::vector<std::string> { "大牌down", "服饰", "美妆" }));
    auto big = tab<TL_DaPaiDangVC>(0);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->prop27, "主页");
    settle([&] { return big->maryData.size() == 7; });
    EXPECT_EQ(bodiesTo(firstTabPath).at(0), (Json { { "currentPage", "1" }, { "pageSize", "10" } }));
    EXPECT_TRUE(big->tabV->pullUpView->hasMore()) << "ten came, before the filter";

    // A shop of kind 49 passes the filter with a time of 0, which made 7 + 1 rows. A single item
    // is less than a page, so nothing more is offered.
    answerBrands(firstTabPath, Json::array({ brand("D1", 49, 0) }));
    big->didBeginLoadData(*big->tabV->pullUpView);
    settle([&] { return big->maryData.size() == 8; });
    EXPECT_EQ(bodiesTo(firstTabPath).back()["currentPage"], "2");
    EXPECT_FALSE(big->tabV->pullUpView->hasMore());

    // The channel tabs load when the bar first shows them.
    channel->categaryScrollBar->automaticScroll(2, false);
    // Layout after the scroll gives the bar the chance to put the tab's page in place before it is
    // looked up.
    window->layoutIfNeeded();
    auto beauty = tab<TL_ZPH_SuperVC>(2);
    ASSERT_TRUE(beauty);
    // Asking for the view makes the page load it if that has not happened yet.
    beauty->view();
    // C1 has no time at all and is kept, because a channel tab does not drop such rows.
    settle([&] { return beauty->maryData.size() == 2; });
    ASSERT_FALSE(bodiesTo(brandPath).empty());
    EXPECT_EQ(bodiesTo(brandPath).back(), (Json { { "currentPage", "1" }, { "keyword", "" }, { "pageSize", "10" } }));
    EXPECT_EQ(beauty->strTapName, "美妆");
}

TEST_F(BrandSaleChannelTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    answerChannels({ { "isSuccess", "Y" }, { "channelsList", Json::array() } });
    Json ten = Json::array();
    for (int number = 0; number < 10; ++number)
        ten.push_back(brand("B" + std::to_string(number), 0, 3600));
    // The delay leaves time to pull while the first page is still on its way.
    reply(firstTabPath, { { "isSuccess", "Y" }, { "activityList", ten } }, 300);
    open();
    auto big = tab<TL_DaPaiDangVC>(0);
    ASSERT_TRUE(big);
    // Waits until the request has gone out, so that the pull below really meets a page under way.
    ASSERT_TRUE(settle([&] { return !bodiesTo(firstTabPath).empty(); }));
    ASSERT_TRUE(big->maryData.empty()) << "the first page is still on its way";
    big->didBeginLoadData(*big->tabV->pullUpView);
    ASSERT_TRUE(settle([&] { return big->maryData.size() == 10; }));
    // The same pull counts now, because the first page has arrived.
    big->didBeginLoadData(*big->tabV->pullUpView);
    ASSERT_TRUE(settle([&] { return big->maryData.size() == 20; }));
    std::vector<std::string> pages;
    for (const auto& body : bodiesTo(firstTabPath))
        pages.push_back(body.value("currentPage", ""));
    // Had the early pull been remembered or sent, there would be a third entry or a repeated
    // number.
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2" }));
}

TEST_F(BrandSaleChannelTest, AFailedNextPageIsAskedForAgain)
{
    answerChannels({ { "isSuccess", "Y" }, { "channelsList", Json::array() } });
    Json ten = Json::array();
    for (int number = 0; number < 10; ++number)
        ten.push_back(brand("B" + std::to_string(number), 0, 3600));
    answerBrands(firstTabPath, ten);
    open();
    auto big = tab<TL_DaPaiDangVC>(0);
    ASSERT_TRUE(big);
    ASSERT_TRUE(settle([&] { return big->maryData.size() == 10; }));
    // Replaces the reply after page one has arrived, so that just the second page fails.
    backEnd.route("POST", firstTabPath, FakeReply { .status = 500, .body = "{}" });
    big->didBeginLoadData(*big->tabV->pullUpView);
    // This shows that the request arrived, not that the page has heard of the failure, hence the
    // further wait.
    ASSERT_TRUE(settle([&] { return bodiesTo(firstTabPath).size() == 2; }));
    // The failure reaches the page.
    TestSupport::runUntil([] { return false; }, 0.5);
    drain();
    // The reply is set before the pull that asks for it. One new brand brings 10 to 11.
    answerBrands(firstTabPath, Json::array({ brand("D1", 49, 3600) }));
    big->didBeginLoadData(*big->tabV->pullUpView);
    ASSERT_TRUE(settle([&] { return big->maryData.size() == 11; }));
    std::vector<std::string> pages;
    for (const auto& body : bodiesTo(firstTabPath))
        pages.push_back(body.value("currentPage", ""));
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "2" })) << "the failed page's brands are asked for again";
}

TEST_F(BrandSaleChannelTest, WithoutChannelsOneTabAndAFailureShowsTheNoNetworkView)
{
    // The reply has no channel list at all, unlike the empty one in the tests above, and the big
    // brand tab is still there.
    answerChannels({ { "isSuccess", "Y" } });
    answerBrands(firstTabPath, Json::array());
    open();
    ASSERT_TRUE(channel->categaryScrollBar);
    EXPECT_EQ(channel->categaryScrollBar->maryVC.size(), 1u);

    backEnd.route("POST", channelsPath, FakeReply { .status = 500, .body = "" });
    // A second screen is pushed onto the first, so the failure meets one that has no tabs yet.
    auto failing = std::make_shared<TL_ZPH_ViewController>();
    navigation->pushViewController(failing, false);
    UIViewController::finishTransitionsInFlight();
    settle([&] { return failing->superViewWarning != nullptr; });
    EXPECT_TRUE(failing->superViewWarning);
    EXPECT_FALSE(failing->categaryScrollBar);
    // One request for each of the two screens: the failed one does not ask again by itself.
    EXPECT_EQ(bodiesTo(channelsPath).size(), 2u);
}

TEST_F(BrandSaleChannelTest, BigBrandRowsEndAndTapsOpenByKind)
{
    answerChannels({ { "isSuccess", "Y" } });
    // E1 has two seconds left and the kinds differ, so the rows serve for the countdown first and
    // for the taps afterwards.
    answerBrands(firstTabPath,
        Json::array({ brand("E1", 0, 2), brand("E2", 0, 3600), brand("E3", 49, 0), brand("E4", 10, 3600),
            brand("E5", 12, 3600) }));
    open("更多服务");
    auto big = tab<TL_DaPaiDangVC>(0);
    ASSERT_TRUE(big);
    settle([&] { return big->maryData.size() == 5; });
    ASSERT_TRUE(big->MPZKTimer);
    EXPECT_TRUE(big->MPZKTimer->isRunning());
    // Two ticks bring E1 from 2 to 0 with all five rows still there, and the third removes it.
    big->MPZKTimer->dealWithData();
    big->MPZKTimer->dealWithData();
    EXPECT_EQ(big->maryData.size(), 5u);
    big->MPZKTimer->dealWithData();
    ASSERT_EQ(big->maryData.size(), 4u) << "the row whose time ran out fades out";
    EXPECT_EQ(big->tabV->numberOfRowsInSection(0), 4);
    // E1 is gone, so every later brand is one row higher: E3 is at 1, E4 at 2 and E5 at 3. The
    // taps below use these rows.
    EXPECT_EQ(big->maryData[1]["activityId"], "E3");

    ScreenStandIns::reset();
    big->tableViewDidSelectRowAtIndexPath(*big->tabV, NSIndexPath(0, 1));
    UIViewController::finishTransitionsInFlight();
    auto log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLDPHomeVC initWithMerchantId: E3"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "TLDPHomeVC.prop27=大牌down"), log.end());
    // A copy is kept, so that begin, end and the found entry belong to the same container.
    auto calls = RecordingAnalyticsKit::shared().calls();
    auto action = std::find_if(calls.begin(), calls.end(), [](const AnalyticsCall& call) {
        // The name joins the referrer passed to open, the tab title and the list.
        return call.kind == AnalyticsCallKind::TrackAction && call.name == "更多服务:大牌down:活动列表";
    });
    ASSERT_NE(action, calls.end());
    bool rowNamed = false;
    // The row number in the tracking data counts from 1, so row 1 is reported as 2. The key it is
    // stored under is left open.
    for (const auto& [key, value] : action->data)
        rowNamed = rowNamed || value == "大牌down:活动列表:2";
    EXPECT_TRUE(rowNamed);

    ScreenStandIns::reset();
    // E4 is of kind 10 and E5 of kind 12, and each opens its own screen. The lines are searched
    // for one by one, so their order in the log does not matter.
    big->tableViewDidSelectRowAtIndexPath(*big->tabV, NSIndexPath(0, 2));
    big->tableViewDidSelectRowAtIndexPath(*big->tabV, NSIndexPath(0, 3));
    UIViewController::finishTransitionsInFlight();
    log = ScreenStandIns::log();
    for (auto* line : { "TLGroupGridsListVC.prop27=臻品惠:大牌down:活动列表", "TLGroupGridsListVC.activityName=品牌E4",
             "TLLingQuYouHuiQuanVC.activityId=E5" })
        EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
}

TEST_F(BrandSaleChannelTest, ChannelTabKeepsEndedRowsAndOpensTheGoodsList)
{
    answerChannels({ { "isSuccess", "Y" },
        { "channelsList", Json::array({ { { "modelName", "服饰" }, { "keyword", "fs" } } }) } });
    answerBrands(firstTabPath, Json::array());
    Json rows = Json::array();
    // Odd numbers are of kind 0 and even ones of kind 16. F3, at index 2, has one second and the
    // others 50.
    for (int number = 1; number <= 7; ++number)
        rows.push_back(brand("F" + std::to_string(number), number % 2 ? 0 : 16, number == 3 ? Json(1) : Json(50)));
    answerBrands(brandPath, rows);
    open();
    // The channel tab loads when it is shown, so the bar is moved to it before its rows are
    // awaited.
    channel->categaryScrollBar->automaticScroll(1, false);
    window->layoutIfNeeded();
    auto page = tab<TL_ZPH_SuperVC>(1);
    ASSERT_TRUE(page);
    page->view();
    settle([&] { return page->maryData.size() == 7; });
    ASSERT_FALSE(bodiesTo(brandPath).empty());
    EXPECT_EQ(bodiesTo(brandPath).back()["keyword"], "fs");
    page->ZhenPinHuiTimer->dealWithData();
    page->ZhenPinHuiTimer->dealWithData();
    // F3 has run out after two ticks but still takes up its row, unlike on the big brand tab.
    EXPECT_EQ(page->maryData.size(), 7u);
    EXPECT_EQ(page->ZhenPinHuiTimer->getUpdateTimeWithRow(2), "已结束");

    // Set before the notification, so that the screen finds the time away when it becomes active.
    // F1 had 50 - 2 = 48 seconds left, fewer than the 101.
    gBackgroundSeconds = 101;
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    page->ZhenPinHuiTimer->dealWithData();
    EXPECT_EQ(page->ZhenPinHuiTimer->getUpdateTimeWithRow(0), "已结束");

    ScreenStandIns::reset();
    // Row 1 is F2 of kind 16, which opens the goods list here just as kind 0 does in the
    // activities list.
    page->tableViewDidSelectRowAtIndexPath(*page->tabV, NSIndexPath(0, 1));
    UIViewController::finishTransitionsInFlight();
    auto log = ScreenStandIns::log();
    // The middle part is the channel's keyword, not the title shown on the tab.
    EXPECT_NE(std::find(log.begin(), log.end(), "TLActivityNormalListVC1407.prop27=臻品惠:fs:活动列表"), log.end());
    auto handed = std::find_if(log.begin(), log.end(),
        [](const std::string& line) { return line.rfind("TLActivityNormalListVC1407.allActivityDictArray=", 0) == 0; });
    ASSERT_NE(handed, log.end());
    // The text behind the equals sign is the whole list as JSON. All seven rows are handed on,
    // both kinds and the ended one included.
    auto all = Json::parse(handed->substr(std::string("TLActivityNormalListVC1407.allActivityDictArray=").size()));
    EXPECT_EQ(all.size(), 7u);
    EXPECT_NE(
        std::find(log.begin(), log.end(),
            "TLActivityNormalListVC1407.requestString=" + backEnd.baseURL() + "/mobile/promotion/videdoz/vipGoods.jsp"),
        log.end());
}

TEST_F(BrandSaleChannelTest, ATabWhoseFirstPageGotNothingOffersAReloadAndAFailedPullKeepsItsBrands)
{
    answerChannels({ { "isSuccess", "Y" }, { "channelsList", Json::array() } });
    // The connection is dropped without any reply, which the page has to tell apart from a reply
    // without brands.
    backEnd.route("POST", firstTabPath, FakeReply { .dropsConnection = true });
    open();
    auto big = tab<TL_DaPaiDangVC>(0);
    ASSERT_TRUE(big);
    ASSERT_TRUE(settle([&] { return big->superViewWarning != nullptr; }));
    EXPECT_TRUE(UIDriver::findByText(big->superViewWarning, RequestFailure::networkMessage));
    auto reload = UIDriver::findByText(big->superViewWarning, "重新加载");
    ASSERT_TRUE(reload);

    // The working reply has to be in place before the button is tapped, because the tap sends the
    // request.
    answerBrands(firstTabPath, Json::array({ brand("B1", 0, 3600) }));
    ASSERT_TRUE(UIDriver::tap(reload));
    ASSERT_TRUE(settle([&] { return big->maryData.size() == 1; }));

    // A pull that got nothing keeps the brand shown, with no view over it.
    backEnd.route("POST", firstTabPath, FakeReply { .dropsConnection = true });
    big->didBeginLoadData(*big->tabV->pullDownView);
    // The failed first load, the reload and this pull make three requests. The rows do not change,
    // so the request count is what can be waited for.
    ASSERT_TRUE(settle([&] { return bodiesTo(firstTabPath).size() == 3; }));
    drain();
    EXPECT_EQ(big->maryData.size(), 1u);
    EXPECT_FALSE(UIDriver::findByText(big->view(), "重新加载"));
}
