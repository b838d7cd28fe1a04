// The group-buy channel home against the loopback back end: its categories, the bar, the pager and its swipes, the
// search button and the failure modes.

#include "src/promotions/groupbuy/TLFTGCategarySelect.h"
#include "src/promotions/groupbuy/TLFTGSYCollectionList.h"
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"
#include "tests/home/HomeTestSupport.h"

#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

namespace {

// Pushes the channel home onto a real navigation stack and checks how the back end's answers shape
// its title bar, its two-page pager and the strip of category pages inside the second page. Each
// test registers the category answer before open(), because opening the screen is what sends that
// request. open() then waits for the exchange and the layout, so the tests read finished frames
// and offsets. Title 0 is the content page and title n is category n - 1, a shift that runs
// through all the index checks.
constexpr const char* channelCategoryPath = "/mobile/groupon/grouponSearch/display/filter/newGroupOnFilterPanel.jsp";
constexpr const char* channelGoodsPath = "/mobile/groupon/grouponSearch/todayGroupOn.jsp";

// Child k gets the id 101 + k, so the third child is "103". The children sit inside one outer
// category, as the screen looks for them there.
Json categories(int count)
{
    Json children = Json::array();
    for (int k = 0; k < count; ++k)
        children.push_back({ { "categoryId", std::to_string(101 + k) }, { "categoryName", "类" + std::to_string(k) } });
    return { { "isSuccess", "Y" }, { "categoryList", Json::array({ { { "childCategoryList", children } } }) } };
}

// Holds the window and the navigation stack for one test. Replaced screens, recorded analytics
// calls and the network manager are shared by the process, so they are reset around each test.
class GroupBuyChannelHome : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLGroupSearchVC", { "sortByClause", "prop27", "sort" });
        ScreenStandIns::reset();
        // The content page gets no floors and the category pages get no goods, so what is left to
        // check is the titles, the pager and the requests.
        reply(cmsPagePath, { { "isSuccess", "Y" }, { "templetList", Json::array() } });
        reply(
            channelGoodsPath, { { "isSuccess", "Y" }, { "totalCount", 0 }, { "todayGrouponBuyList", Json::array() } });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        // A plain screen is the root, so the channel home is pushed as it would be from another
        // screen.
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Transitions are finished while the window and its screens still exist; the base class is
        // torn down last because its fixture was set up first.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        ScreenStandIns::restoreReplaced();
        TLCNetworkManager::resetForTesting();
        HomeBackEndTest::TearDown();
    }

    // Gives back the screen after its first category answer, good or bad, has been handled.
    Ref<TLFTGShouYeVC> open()
    {
        auto screen = std::make_shared<TLFTGShouYeVC>();
        screen->prop27 = "首页";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        // Waits until the request has reached the back end; only then is there an answer for the
        // next two calls to wait for.
        settle([&] { return !requestsTo(channelCategoryPath).empty(); });
        TestSupport::settleNetwork();
        drain();
        window->layoutIfNeeded();
        return screen;
    }

    // Counts recorded page states alone, so other analytics calls do not disturb a
    // before-and-after comparison.
    size_t pageStates()
    {
        size_t count = 0;
        for (const auto& call : RecordingAnalyticsKit::shared().calls())
            count += call.kind == AnalyticsCallKind::TrackState ? 1 : 0;
        return count;
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

}

TEST_F(GroupBuyChannelHome, ShowsNineteenChildCategoriesAtMostAndMovesThePagerWithTheBar)
{
    reply(channelCategoryPath, categories(25));
    auto screen = open();
    ASSERT_TRUE(screen->viewCategarySelect);
    // 25 children are cut to 19, and the fixed first title makes 20.
    EXPECT_EQ(screen->viewCategarySelect->aryCategaryList.size(), 20u);
    EXPECT_EQ(screen->viewCategarySelect->aryCategaryList.front(), "团购首页");
    // 109 + 459 = 568, so the pager fills the screen below the bar. Its content is 2 x 320 = 640
    // wide: the content page and the category strip.
    EXPECT_EQ(screen->scrvTGShouYe->frame(), CGRectMake(0, 109, 320, 459));
    EXPECT_EQ(screen->scrvTGShouYe->contentSize().width, 640);
    // The strip is not built until a category is first chosen.
    EXPECT_EQ(screen->viewGroupSYList, nullptr);

    screen->viewCategarySelect->categaryBarOptionalDelegateWithBtnIndex(*screen->viewCategarySelect->categaryBar, 3);
    TestSupport::settleNetwork();
    drain();
    ASSERT_TRUE(screen->viewGroupSYList);
    // Title 3 is category index 2: the pager stands on its second page at 320, the strip at 2 x
    // 320 = 640, and the goods request asks for 101 + 2 = "103".
    EXPECT_EQ(screen->scrvTGShouYe->contentOffset().x, 320);
    EXPECT_EQ(screen->viewGroupSYList->intCurIndex, 2);
    EXPECT_EQ(screen->intLastScrollIndex, 3);
    EXPECT_EQ(screen->viewGroupSYList->collectionView->contentOffset().x, 640);
    EXPECT_EQ(bodiesTo(channelGoodsPath).back().value("categoryId", ""), "103");

    // A swipe of the category pages to the next page selects its title.
    auto strip = screen->viewGroupSYList->collectionView;
    // 960 / 320 is category index 3, which is title 4. Setting the offset does not stand for the
    // end of a swipe, so the delegate call is made by hand.
    strip->setContentOffset(CGPointMake(960, 0), false);
    screen->viewGroupSYList->scrollViewDidEndDecelerating(*strip);
    EXPECT_EQ(screen->intLastScrollIndex, 4);
    EXPECT_EQ(screen->viewCategarySelect->intSelectedIndex, 4);

    // Title 0 brings the content page back and records its page state again.
    auto before = pageStates();
    screen->scrollToCurPageWithIndex(0);
    EXPECT_EQ(screen->scrvTGShouYe->contentOffset().x, 0);
    EXPECT_EQ(pageStates(), before + 1);

    // The pager swiped to page 1 selects the first category; a bounce at the last category keeps it.
    screen->scrvTGShouYe->setContentOffset(CGPointMake(320, 0), false);
    screen->scrollViewDidEndDecelerating(*screen->scrvTGShouYe);
    EXPECT_EQ(screen->intLastScrollIndex, 1);
    // 19 is the last of the titles 0 to 19. The pager is still at 320, so a second end of swipe
    // must not fall back to title 1.
    screen->intLastScrollIndex = 19;
    screen->scrollViewDidEndDecelerating(*screen->scrvTGShouYe);
    EXPECT_EQ(screen->intLastScrollIndex, 19);
}

TEST_F(GroupBuyChannelHome, WithoutChildCategoriesThePagerIsOnePage)
{
    reply(channelCategoryPath, categories(0));
    auto screen = open();
    ASSERT_TRUE(screen->viewCategarySelect);
    EXPECT_EQ(screen->viewCategarySelect->aryCategaryList, std::vector<std::string> { "团购首页" });
    EXPECT_EQ(screen->scrvTGShouYe->contentSize().width, 320);
    // There is no category behind title 1, so the call must not build the strip.
    screen->scrollToCurPageWithIndex(1);
    EXPECT_EQ(screen->viewGroupSYList, nullptr);
}

TEST_F(GroupBuyChannelHome, TheSearchButtonOpensSearchWithTheDefaultOrder)
{
    reply(channelCategoryPath, categories(2));
    auto screen = open();
    UIControl sender;
    screen->rightBtnClick(sender);
    // The screen's own prop27, set to "首页" in open(), is passed on with "团购:" before it. The
    // comparison fixes the order of the settings too.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLGroupSearchVC init", "TLGroupSearchVC.sortByClause=0",
            "TLGroupSearchVC.prop27=团购:首页", "TLGroupSearchVC.sort=0" }));
}

TEST_F(GroupBuyChannelHome, AFailureWhileConnectedShowsTheContentPageAlone)
{
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    // A 500 is still an answer from the server, so the screen falls back to its first title
    // instead of offering a retry.
    backEnd.route("POST", channelCategoryPath, FakeReply { .status = 500, .body = "{}" });
    auto screen = open();
    ASSERT_TRUE(screen->viewCategarySelect);
    EXPECT_EQ(screen->viewCategarySelect->aryCategaryList, std::vector<std::string> { "团购首页" });
    EXPECT_EQ(screen->scrvTGShouYe->contentSize().width, 320);
}

// A send that got nothing offers a retry, though the phone says it is online: the failure, not the phone's link, tells
// a time-out.
TEST_F(GroupBuyChannelHome, AFailureWithoutAnAnswerOffersARetry)
{
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    backEnd.route("POST", channelCategoryPath, FakeReply { .dropsConnection = true });
    auto screen = open();
    // Neither the bar nor the pager is built before an answer arrives; the warning view stands in
    // their place.
    EXPECT_EQ(screen->viewCategarySelect, nullptr);
    EXPECT_EQ(screen->scrvTGShouYe, nullptr);
    EXPECT_FALSE(UIDriver::findAllByClass(screen->view(), "TLCWarningView").empty());
    // The good answer has to be registered before the request is sent again.
    reply(channelCategoryPath, categories(3));
    screen->req_queryGroupCategary_URL();
    settle([&] { return screen->scrvTGShouYe != nullptr; });
    ASSERT_TRUE(screen->viewCategarySelect);
    EXPECT_EQ(screen->viewCategarySelect->aryCategaryList.size(), 4u);
    // One request from opening and one from the retry: nothing was sent again on its own.
    EXPECT_EQ(requestsTo(channelCategoryPath).size(), 2u);
}
