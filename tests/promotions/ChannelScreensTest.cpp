// The rush-buy channel's screens: the tab bar and its columns, the brand view's countdown texts and rows, and the
// brand goods list, against the loopback back end.

#include "src/promotions/TLFQGMyRemindVC.h"
#include "src/promotions/channel/TLFFourBrandsView.h"
#include "src/promotions/channel/TLFQGBrandsVC.h"
#include "src/promotions/channel/TLFQGSYTabBarVC.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGShouYeVC.h"
#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"
#include "src/promotions/channel/TLMBrandItem.h"
#include "src/ui/controls/TLBView.h"
#include "tests/promotions/ChannelTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITabBarController.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The type number picks the screen: 52 gives TLFQGShouYeVC, 53 gives TLFQGBrandsVC, and 99 serves
// as a type that has none.
Json channelColumn(long long type, const std::string& name)
{
    return { { "promsType", type }, { "promsName", name }, { "defaultImageUrl", "qg_normal" },
        { "selectImageUrl", "qg_select" } };
}

// A channel page with the given content columns, one banner and two slots around now.
Json channelPage(const Json& columns)
{
    Json floors = Json::array({ { { "templetCode", "focusPhotoListTemplet" }, { "templetVerson", "1.0" },
        { "focusPhotoListTemplet", Json::array({ { { "imageUrl", "b.png" } } }) } } });
    // The first slot runs from 2000 to 2099 and the second starts in 2098, so one is running and
    // one is still to come, by the reply's server time as well as by the clock of the machine
    // running the test.
    floors.push_back({ { "templetCode", "commonTabTagTemplet" }, { "templetVerson", "1.0" },
        { "commonTabTagTemplet",
            Json::array({ { { "keyProms", "s0" }, { "rushBuyStartDate", "2000-01-01 10:00:00" },
                              { "rushBuyEndDate", "2099-01-01 10:00:00" } },
                { { "keyProms", "s1" }, { "rushBuyStartDate", "2098-01-01 10:00:00" },
                    { "rushBuyEndDate", "2099-01-01 10:00:00" } } }) } });
    // Null columns leave the column floor out completely, while an array without usable columns
    // still sends the floor. The two cases take different paths and must both end with the
    // reminders alone.
    if (!columns.is_null())
        floors.push_back({ { "templetCode", "commonBottomColumnTemplet" }, { "templetVerson", "1.0" },
            { "backImgUrl", "../bar.png" },
            { "commonBottomColumnTemplet",
                { { "defaultFontColor", "#666666" }, { "selectFontColor", "#ef3030" },
                    { "bottomColumnList", columns } } } });
    return { { "isSuccess", "Y" }, { "serverTime", "2026-01-01 10:00:00" }, { "templetList", floors } };
}

// The preview list is cleared first so that its length is exactly the given count. The remaining
// time is a text, as in the reply, and comes back unchanged in the tap reports.
Ref<TLMBrandItem> brandItem(long long dynamicFlag, size_t previews)
{
    auto item = std::make_shared<TLMBrandItem>();
    item->brandGoodsBeans.clear();
    item->promMsg = "品牌日";
    item->remainingTime = "95";
    item->dynamicFlag = dynamicFlag;
    for (size_t index = 0; index < previews; ++index) {
        auto goods = std::make_shared<TLMBrandGoodsBeansItem>();
        goods->skuRushBuyPrice = "9.90";
        item->brandGoodsBeans.push_back(goods);
    }
    return item;
}

}

class ChannelTabBarTest : public ChannelScreenTest {
protected:
    // The view model's state is static and would carry over into the next test, so it is reset
    // here, before the base fixture takes down what it set up.
    void TearDown() override
    {
        TLFQGSYViewModel::resetForTesting();
        ChannelScreenTest::TearDown();
    }

    // The reply must be in place and the page index set before the push, since the push starts the
    // load and the index chooses the first column. The wait ends on columns or on a warning view,
    // so a failed load returns instead of using up the wait; callers have to check which of the
    // two they got.
    Ref<TLFQGSYTabBarVC> open(const Json& page, long curPageIndex = 0)
    {
        reply(cmsPagePath, page);
        auto channel = std::make_shared<TLFQGSYTabBarVC>();
        channel->curPageIndex = curPageIndex;
        navigation->pushViewController(channel, false);
        UIViewController::finishTransitionsInFlight();
        settle([&] { return !channel->viewControllers().empty() || channel->warningView; });
        window->layoutIfNeeded();
        return channel;
    }

    // Picks the tab items out of the bar's other subviews and keeps subview order, which the tests
    // read as column order. The result is empty when no bar was built.
    static std::vector<Ref<TLCQGTabBarItem>> items(const TLFQGSYTabBarVC& channel)
    {
        std::vector<Ref<TLCQGTabBarItem>> found;
        if (channel.viewBG)
            for (auto& subview : channel.viewBG->subviews())
                if (auto item = std::dynamic_pointer_cast<TLCQGTabBarItem>(subview))
                    found.push_back(item);
        return found;
    }

    // Each column is wrapped in its own navigation stack, so the screen itself is the stack's
    // first controller. An index past the last column throws from at(), and a column that is no
    // navigation controller gives null.
    static Ref<UIViewController> rootOf(const TLFQGSYTabBarVC& channel, size_t index)
    {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(channel.viewControllers().at(index));
        return stack ? stack->viewControllers().front() : nullptr;
    }
};

TEST_F(ChannelTabBarTest, BuildsTheContentColumnsThenTheReminders)
{
    struct Case {
        const char* name;
        Json columns;
        std::vector<std::string> screens;
    };
    // Type 99 is skipped without leaving a gap, and the reminders are added at the end though the
    // reply does not list them. Of five content columns the first four are kept, so with the
    // reminders the bar holds five; the fifth, e, is lost.
    std::vector<Case> cases {
        { "52, 99, 53",
            Json::array({ channelColumn(52, "精品速抢"), channelColumn(99, "别的"), channelColumn(53, "品牌疯抢") }),
            { "TLFQGShouYeVC", "TLFQGBrandsVC", "TLFQGMyRemindVC" } },
        { "five content columns",
            Json::array({ channelColumn(52, "a"), channelColumn(53, "b"), channelColumn(52, "c"),
                channelColumn(53, "d"), channelColumn(52, "e") }),
            { "TLFQGShouYeVC", "TLFQGBrandsVC", "TLFQGShouYeVC", "TLFQGBrandsVC", "TLFQGMyRemindVC" } },
        { "no column templet", Json(), { "TLFQGMyRemindVC" } },
        { "no content column", Json::array({ channelColumn(99, "别的") }), { "TLFQGMyRemindVC" } },
    };
    double width = UIScreen::mainScreen()->bounds().size.width;
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto channel = open(channelPage(row.columns));
        std::vector<std::string> screens;
        for (size_t index = 0; index < channel->viewControllers().size(); ++index)
            screens.push_back(rootOf(*channel, index)->className());
        EXPECT_EQ(screens, row.screens);
        auto bar = items(*channel);
        // When the reminders are the single screen there is nothing to switch to: no items are
        // made, and the screen is told that no bar covers its bottom edge.
        if (row.screens.size() == 1) {
            EXPECT_TRUE(bar.empty());
            EXPECT_FALSE(std::dynamic_pointer_cast<TLFQGMyRemindVC>(rootOf(*channel, 0))->hasBottomBar);
        } else {
            ASSERT_EQ(bar.size(), row.screens.size());
            // The items share the width evenly: on a screen 320 wide, three items take about
            // 106.67 each and five take 64.
            EXPECT_DOUBLE_EQ(bar.back()->frame().size.width, width / static_cast<double>(bar.size()));
            EXPECT_EQ(bar.back()->labTitle->text(), "我的提醒");
            EXPECT_TRUE(bar.front()->isSelected());
        }
        // The bar's picture is no web address: nothing is fetched for it.
        EXPECT_TRUE(requestsTo("/bar.png").empty());
        // Each case pushes a new channel, so the old one is popped first; otherwise the channels
        // would pile up on the same navigation stack.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(ChannelTabBarTest, SelectsByIndexTracksTheColumnAndAsksForALoginBeforeTheReminders)
{
    auto columns = Json::array({ channelColumn(52, "精品速抢"), channelColumn(53, "品牌疯抢") });
    logIn("P1", "N");
    auto channel = open(channelPage(columns), 7);
    // Three screens have indexes 0 to 2, so for a logged-in user 7 is pulled back to the last one,
    // the reminders.
    EXPECT_EQ(channel->selectedIndex(), 2);
    EXPECT_TRUE(items(*channel).at(2)->isSelected());
    EXPECT_EQ(channel->strPageName, "抢购:我的提醒");
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    TLFBaseUserInfo::shared()->isLogined = false;
    // A guest's index out of range opens the first column, never the reminders behind the login.
    for (long index : { 3L, 7L, -1L, std::numeric_limits<long>::max(), std::numeric_limits<long>::min() }) {
        SCOPED_TRACE(index);
        // Pulling 3 or 7 back to the last index would land on the reminders, so a guest goes to 0
        // instead. The two extreme values also catch index arithmetic that overflows or narrows
        // the number.
        channel = open(channelPage(columns), index);
        EXPECT_EQ(channel->selectedIndex(), 0);
        EXPECT_TRUE(items(*channel).at(0)->isSelected());
        EXPECT_FALSE(items(*channel).at(2)->isSelected());
        EXPECT_EQ(channel->strPageName, "抢购:精品速抢");
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    channel = open(channelPage(columns));
    EXPECT_EQ(channel->strPageName, "抢购:精品速抢");
    auto bar = items(*channel);
    // Opening the channel may already have been tracked, so the recorder is emptied first and the
    // next check sees the tap alone.
    RecordingAnalyticsKit::shared().resetForTesting();
    bar[0]->btnSelectedClick(*bar[0]);
    EXPECT_TRUE(RecordingAnalyticsKit::shared().calls().empty()) << "the column already shown";
    bar[1]->btnSelectedClick(*bar[1]);
    EXPECT_EQ(channel->selectedIndex(), 1);
    // The page being left becomes prop27 and the new column becomes the page name, so the old name
    // has to be copied before it is overwritten.
    EXPECT_EQ(channel->prop27, "抢购:精品速抢");
    EXPECT_EQ(channel->strPageName, "抢购:品牌疯抢");
    EXPECT_FALSE(bar[0]->isSelected());

    // Logged out, the reminders ask for a login and the column stays.
    bar[2]->btnSelectedClick(*bar[2]);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(channel->selectedIndex(), 1);
    EXPECT_FALSE(bar[2]->isSelected());
    // A login repeats the tap.
    logIn("P1", "N");
    // The login callback is called directly on the item that asked for it, with no login screen in
    // between. The user must be logged in by then, or the repeated tap would ask for a login
    // again.
    bar[2]->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(channel->selectedIndex(), 2);
    EXPECT_TRUE(bar[2]->isSelected());
}

TEST_F(ChannelTabBarTest, IconsLoadFromTheWebOnlyForWebAddresses)
{
    auto channel = open(channelPage(Json::array({ channelColumn(52, "精品速抢") })));
    auto item = items(*channel).front();
    // The image set while the item was built is removed first, so a null image afterwards shows
    // that the call itself set nothing.
    item->imgv->setImage(nullptr);
    item->setImageWithStrUrl("");
    EXPECT_EQ(item->imgv->image(), nullptr) << "an empty text changes nothing";
    item->setImageWithStrUrl("../../etc/x");
    EXPECT_EQ(item->imgv->image(), nullptr) << "a local name may not leave the bundle";
    item->setImageWithStrUrl(backEnd.baseURL() + "/icon.png");
    // The wait stops at the first request, and the count after it checks that no second one had
    // been made by then.
    settle([&] { return !requestsTo("/icon.png").empty(); });
    EXPECT_EQ(requestsTo("/icon.png").size(), 1u);
}

TEST_F(ChannelTabBarTest, AFailedLoadOffersARetryBelowTheBarThenTheColumnsComeAndTheBarSlidesAway)
{
    bool fails = true;
    auto page = channelPage(Json::array({ channelColumn(52, "精品速抢") })).dump();
    // The route reads both locals by reference, so changing fails turns the same route from an
    // error into a good reply. It may therefore be called only while this test body is running.
    backEnd.route("POST", cmsPagePath,
        [&](const RecordedRequest&) { return fails ? FakeReply { .status = 500 } : FakeReply { .body = page }; });
    // The channel is pushed by hand because open() would register its own good reply for the same
    // path and replace the failing one.
    auto channel = std::make_shared<TLFQGSYTabBarVC>();
    navigation->pushViewController(channel, false);
    UIViewController::finishTransitionsInFlight();
    ASSERT_TRUE(settle([&] { return channel->warningView != nullptr; }));
    EXPECT_DOUBLE_EQ(channel->warningView->frame().origin.y, 64);
    EXPECT_TRUE(channel->viewControllers().empty());

    fails = false;
    // The warning is held in a local because the retry may clear the channel's own pointer, and
    // the view must still exist to show that it left its superview.
    auto warning = channel->warningView;
    ASSERT_EQ(warning->viewBtns->subviews().size(), 1u);
    // The cast result is dereferenced at once, so the button count is asserted before it; an empty
    // list would make front() undefined.
    warning->btnOptionClick(*std::dynamic_pointer_cast<TLCWarnVButton>(warning->viewBtns->subviews().front()));
    EXPECT_EQ(warning->superview(), nullptr);
    ASSERT_TRUE(settle([&] { return !channel->viewControllers().empty(); }));
    window->layoutIfNeeded();
    UIViewController::finishTransitionsInFlight();
    double height = UIScreen::mainScreen()->bounds().size.height;
    // The bar is 49 high and sits on the bottom edge: on a screen 568 high its top is at 519.
    EXPECT_DOUBLE_EQ(channel->viewBG->frame().origin.y, height - 49);

    auto home = std::dynamic_pointer_cast<TLFQGSYBaseVC>(rootOf(*channel, 0));
    // The push goes through the column screen's own method, which moves the bar down by its full
    // height, to just below the visible area, instead of removing it.
    home->pushToSubVC(std::make_shared<SBViewController>());
    UIViewController::finishTransitionsInFlight();
    EXPECT_DOUBLE_EQ(channel->viewBG->frame().origin.y, height);
    // The way back is a plain pop on the column's stack, so the bar has to return without the
    // column screen being asked.
    std::dynamic_pointer_cast<UINavigationController>(channel->viewControllers().front())
        ->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_DOUBLE_EQ(channel->viewBG->frame().origin.y, height - 49);
}

TEST(TLFFourBrandsView, CountdownTextsByBrandType)
{
    struct Case {
        long long type;
        long long seconds;
        std::string text;
    };
    // Type 1 counts down to the end and type 2 to the start. Hours are not folded into days: 90061
    // is 25 * 3600 + 61, so 25:01:01. The clock gives way to the three-day text at 3 * 86400 =
    // 259200, and one second less still reads 71:59:59. Zero and below count as over, so -5 shows
    // 已开始 for type 2.
    std::vector<Case> cases {
        { 1, 90061, "距结束 25:01:01" },
        { 1, 259199, "距结束 71:59:59" },
        { 1, 259200, "距结束 3天以上" },
        { 1, 0, "已结束" },
        { 2, -5, "已开始" },
        { 2, 59, "距开始 00:00:59" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.text);
        auto view = std::make_shared<TLFFourBrandsView>();
        view->initWithFrame(CGRectZero);
        view->brandsType = row.type;
        view->setModel(brandItem(0, 0));
        // The model brings its own 95 seconds, so the refresh comes after setModel; the other way
        // round, the model could put its value over the case's.
        view->refreshTimeWithDelayEndTime(row.seconds);
        EXPECT_EQ(view->labelTime->text(), row.text);
        // The seconds are kept as given, not cut off at zero: -5 is stored as the text -5 even
        // though the label shows no number.
        EXPECT_EQ(view->remainingTime, std::to_string(row.seconds));
        // A clock takes the width of the widest clock, so the label keeps still as it counts.
        auto measured = row.text.find(':') != std::string::npos ? "距结束 99:59:59"
            : row.seconds < 1                                   ? "已结束"
                                                                : row.text;
        // Both brand types are measured by the same sample texts: a 距开始 clock gets the width of
        // 距结束 99:59:59, and 已开始 that of 已结束. The three-day text is neither a clock nor over, so it
        // is measured as it stands. A fixed 30 is added to the measured width.
        EXPECT_DOUBLE_EQ(view->labelTime->frame().size.width,
            TextMetrics::sizeWithFont(measured, UIFont::boldSystemFontOfSize(11)).width + 30);
    }
}

TEST(TLFFourBrandsView, TilesFollowThePreviewGoodsAndTapsReportTheirKind)
{
    auto view = std::make_shared<TLFFourBrandsView>();
    view->initWithFrame(CGRectZero);
    std::vector<std::string> taps;
    // Each tap is written as index, remaining time and kind, so one comparison covers what was
    // tapped and in which order.
    view->blockBrandImgClicked = [&](const Ref<TLMBrandItem>&, long index, const std::string& remaining, long kind) {
        taps.push_back(std::to_string(index) + " " + remaining + " " + std::to_string(kind));
    };
    // Looks the tiles up afresh on each call, because setModel changes which tiles are in the view
    // and a list kept from before would be stale.
    auto tiles = [&] {
        std::vector<Ref<TLCQGGoodsView>> found;
        for (auto& subview : view->backgroundView->subviews())
            if (auto tile = std::dynamic_pointer_cast<TLCQGGoodsView>(subview))
                found.push_back(tile);
        return found;
    };
    // A tile has two subviews of its own, and whatever comes on top of them is counted as a
    // separator. A new permanent subview in the tile means changing the 2 here.
    auto separators = [](const Ref<TLCQGGoodsView>& tile) { return static_cast<int>(tile->subviews().size()) - 2; };
    view->setModel(brandItem(1, 5));
    // Five preview goods are cut to three tiles, and all three carry a separator, the last one
    // too. With two goods the second tile ends the row and has none.
    ASSERT_EQ(tiles().size(), 3u);
    for (auto& tile : tiles())
        EXPECT_EQ(separators(tile), 1);
    view->setModel(brandItem(1, 2));
    ASSERT_EQ(tiles().size(), 2u);
    EXPECT_EQ(separators(tiles()[0]), 1);
    EXPECT_EQ(separators(tiles()[1]), 0);
    EXPECT_EQ(UIDriver::findByText(tiles()[1], "￥9.90") != nullptr, true);
    // The second tile reports index 1 with kind 1 and the big picture index 0 with kind 0. The
    // kind is what separates a tap on the first tile from a tap on the picture.
    view->smallGoodsClicked(*tiles()[1]);
    view->loopScrollViewDidSelectIndex(0);
    EXPECT_EQ(taps, (std::vector<std::string> { "1 95 1", "0 95 0" }));
    // With the flag at 0 no previews are shown even though the item has five, and the tiles of the
    // model before it must be gone, as happens when a row is reused.
    view->setModel(brandItem(0, 5));
    EXPECT_TRUE(tiles().empty());
}

TEST(TLFQGBrandsCell, RowHeightsFollowTheScreenWidth)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    // At a width of 320 a row with previews is 186 + 10 = 196 high and one without is 75 + 10 =
    // 85. A null model is sized like a row without previews, so a height can be asked for before
    // there is data.
    EXPECT_DOUBLE_EQ(TLFQGBrandsCell::getSizeWithModel(brandItem(1, 0)).height, width * 186 / 320 + 10);
    EXPECT_DOUBLE_EQ(TLFQGBrandsCell::getSizeWithModel(brandItem(0, 0)).height, width * 75 / 320 + 10);
    EXPECT_DOUBLE_EQ(TLFQGBrandsCell::getSizeWithModel(nullptr).height, width * 75 / 320 + 10);
}
