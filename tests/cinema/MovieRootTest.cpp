// The cinema root with its three tabs, the screen base's shared views and cache, and the paging table.

#include "src/account/TLFBaseUserInfo.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/core/TLReflashAndLoadMoreTableView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace movieRootTest {

// A cinema screen that counts its retries.
class RetryScreen final : public TLBaseMovieVC {
    TULO_OBJECT(RetryScreen, TLBaseMovieVC)
public:
    // Stores the flag as it stands during the call, so a test can see that the reload button had
    // already set it when the retry ran.
    void noNetReflash() override { retries.push_back(reLoadButtonClicked); }
    std::vector<bool> retries;
};

// A screen that owns a paging table, forwards its scroll events as the cinema screens do and counts its requests.
class PagingOwner final : public NSObject,
                          public TLReflashAndLoadMoreRequestDelegate,
                          public UITableViewDataSource,
                          public UITableViewDelegate {
    TULO_OBJECT(PagingOwner, NSObject)
public:
    // Ten rows of 100 points.
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 10; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        return cell;
    }
    // Ten rows of this height make a content of 1000 points. In the 400-point table of
    // PagingTableTest the last screenful therefore starts at offset 600.
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 100; }
    void refrashRequest() override { requests.push_back("refresh"); }
    void loadMoreRequest() override { requests.push_back("more"); }
    void scrollViewDidScroll(UIScrollView& scrollView) override
    {
        // The reference is weak and is set only after the table has been built, so a scroll event
        // that comes without a table is dropped.
        if (auto owned = table.lock())
            owned->tableViewDidScroll(scrollView);
    }
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate) override
    {
        // The end of the drag is passed on as well as the scrolling, because the paging table gets
        // both through its owner and not by itself.
        if (auto owned = table.lock())
            owned->tableViewDidEndDragging(scrollView, decelerate);
    }
    WeakRef<TLReflashAndLoadMoreTableView> table;
    std::vector<std::string> requests;
};

}

using namespace movieRootTest;

class MovieRootTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFMovieBaseReq.host", backEnd.baseURL());
        // The maximum of 6 differs from the built-in default of 2, so a test can tell the server's
        // settings from the defaults. One reply serves each call to the endpoint.
        backEnd.route("POST", TLFMovieBaseReq::endpointPath,
            FakeReply { .body = Json { { "isSuccess", "Y" },
                            { "data", R"({"foretell":{"minPurchaseQuantity":1,"maxPurchaseQuantity":6}})" } }
                                    .dump() });
        ScreenStandIns::registerScreen("TLMyMovieVC", {});
        ScreenStandIns::reset();
        TLFBaseUserInfo::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Transitions end and the window is hidden first, then the requests still running are
        // settled while the server can answer them. Only after that is the server stopped and the
        // shared state reset.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        TestSupport::settleNetwork();
        backEnd.stop();
        TLFBaseUserInfo::resetForTesting();
        NSBundle::resetForTesting();
    }

    // The push is not animated, and the layout is forced before returning, so callers can read
    // button and bar frames at once.
    Ref<TLMovieTabBarC> openRoot()
    {
        auto root = std::make_shared<TLMovieTabBarC>();
        navigation->pushViewController(root, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return root;
    }

    // Gives the bottom screen of a tab's stack, whatever has been pushed above it, or null when
    // the tab is not a navigation controller. An index outside the tabs throws from at().
    static Ref<UIViewController> stackRoot(const Ref<TLMovieTabBarC>& root, size_t index)
    {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(index));
        return stack ? stack->viewControllers().front() : nullptr;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST_F(MovieRootTest, TheBarSharesTheWidthAndTheMarkerSitsUnderTheChosenTab)
{
    // The positions below hold only for a screen 320 points wide, so another width stops the test
    // here.
    ASSERT_EQ(UIScreen::mainScreen()->bounds().size.width, 320);
    auto root = openRoot();
    ASSERT_EQ(root->tabBtnArray.size(), 3u);
    std::vector<double> lefts;
    for (auto& button : root->tabBtnArray)
        lefts.push_back(button->frame().origin.x);
    // The buttons start 103 points apart, and the marker moves by the same step: its centre goes
    // from 57 under the first tab to 160, the middle of the screen, under the second.
    EXPECT_EQ(lefts, (std::vector<double> { 11, 114, 217 }));
    EXPECT_EQ(root->lineImage->center().x, 57);
    EXPECT_EQ(root->baseBottomView->frame().origin.y, UIScreen::mainScreen()->bounds().size.height - 49);
    // Tags count from 1000, so the button at index 1 carries 1001.
    EXPECT_EQ(root->tabBtnArray[1]->tag, 1001);

    ASSERT_TRUE(UIDriver::tap(root->tabBtnArray[1]));
    EXPECT_EQ(root->selectedIndex(), 1);
    EXPECT_EQ(root->lineImage->center().x, 160);
    // The chosen button takes no taps until another one is chosen.
    EXPECT_FALSE(UIDriver::takesTap(root->tabBtnArray[1]));
    EXPECT_TRUE(UIDriver::takesTap(root->tabBtnArray[0]));
}

TEST_F(MovieRootTest, MyTicketsAsksForALoginFirst)
{
    auto root = openRoot();
    EXPECT_NE(std::string_view(stackRoot(root, 2)->className()), "TLMyMovieVC");
    ASSERT_TRUE(UIDriver::tap(root->tabBtnArray[2]));
    UIViewController::finishTransitionsInFlight();
    // The tap brings up the login sheet and leaves the first tab selected. The third tab is not
    // entered until the login has succeeded.
    EXPECT_TRUE(root->presentedViewController());
    EXPECT_EQ(root->selectedIndex(), 0);
    root->dismissViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();

    // Selected by program while logged out: the placeholder, no sheet.
    root->jumpToIndex(2);
    EXPECT_EQ(root->selectedIndex(), 2);
    EXPECT_NE(std::string_view(stackRoot(root, 2)->className()), "TLMyMovieVC");
    EXPECT_FALSE(root->presentedViewController());
    // Goes back to the first tab, so that finding index 2 selected further down can only come from
    // the login callback.
    root->jumpToIndex(0);

    int heard = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, TLMovieTabBarC::loginNotification, nullptr, [&](const NSNotification&) { ++heard; });
    // The login state is set before the callback runs, as it would be after a real login. The
    // callback then selects the third tab, puts the real screen in place of the placeholder and
    // posts the notification once.
    TLFBaseUserInfo::shared()->isLogined = true;
    root->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(root->selectedIndex(), 2);
    EXPECT_EQ(std::string_view(stackRoot(root, 2)->className()), "TLMyMovieVC");
    EXPECT_EQ(heard, 1);
    // The block holds a reference to the local counter, so it must not stay registered after the
    // test returns.
    NSNotificationCenter::defaultCenter().removeObserver(observer.get());
}

TEST_F(MovieRootTest, TheRootHoldsTheServersSiteSettings)
{
    auto root = openRoot();
    // Read before the network has been given time to run, so this is still the default. After the
    // reply the same key holds "6", the "foretell" maximum from the server.
    EXPECT_EQ(root->movieShareMessageSetDic["MovieShareMessage_SeatMaxKey"], "2");
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
    ASSERT_TRUE(TestSupport::settleNetwork());
    EXPECT_EQ(root->movieShareMessageSetDic["MovieShareMessage_SeatMaxKey"], "6");
    EXPECT_FALSE(root->movieShareMessageSetDic.contains("MovieShareMessage_canUseCouponKey"));
}

TEST_F(MovieRootTest, ASecondScreenHidesTheBarAndTheTabRootShowsItAgain)
{
    auto root = openRoot();
    auto stack = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(0));
    stack->pushViewController(std::make_shared<TLBaseMovieVC>(), false);
    UIViewController::finishTransitionsInFlight();
    TestSupport::settleNetwork();
    // The clock is moved on before the hidden flag is read. On the way back the bar has to be
    // visible as soon as the transition has finished, with no such step.
    Clock::advance(0.4);
    EXPECT_TRUE(root->baseBottomView->isHidden());
    stack->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(root->baseBottomView->isHidden());
    // Being visible is not enough: the bar must also stand in its old place, 49 points above the
    // bottom edge.
    EXPECT_EQ(root->baseBottomView->frame().origin.y, UIScreen::mainScreen()->bounds().size.height - 49);
}

TEST_F(MovieRootTest, TheNoNetworkViewShowsOnlyOnAFirstShowingWithoutNetwork)
{
    auto offline = std::make_unique<ClassMethodStandIn>(
        "TLCNetworkManager", "currentNetworkStatus", [](const Values&) { return Value(0LL); });
    auto screen = std::make_shared<RetryScreen>();
    navigation->pushViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(UIDriver::findAllByClass(screen->view(), "TLCMovieNotNetView").size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(screen->view(), "重新加载"));
    EXPECT_EQ(screen->retries, std::vector<bool> { true });
    // Hiding the view also clears the reload flag, so a later retry starts from false.
    screen->hiddenNoNetView();
    EXPECT_FALSE(screen->reLoadButtonClicked);
    EXPECT_TRUE(UIDriver::findAllByClass(screen->view(), "TLCMovieNotNetView").empty());

    // Covering the screen and popping back makes it appear again while still offline. The view was
    // removed above and must not be added a second time.
    navigation->pushViewController(std::make_shared<SBViewController>(), false);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(UIDriver::findAllByClass(screen->view(), "TLCMovieNotNetView").empty());
}

TEST_F(MovieRootTest, TheEmptyViewKeepsItsFirstText)
{
    auto screen = std::make_shared<RetryScreen>();
    // Asking for the view loads it, since this screen is never pushed or put in a window.
    screen->view();
    screen->showEmptyViewForText("暂无影片", CGRectMake(0, 64, 320, 300));
    screen->hiddenEmptyView();
    // The second call brings back the view made by the first and ignores its own arguments. The
    // text stays the first one and the top stays at 64, not 0, but the view is visible again after
    // having been hidden.
    screen->showEmptyViewForText("暂无影院", CGRectMake(0, 0, 320, 100));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "暂无影片"));
    EXPECT_FALSE(UIDriver::findByText(screen->view(), "暂无影院"));
    auto empty = UIDriver::findByClass(screen->view(), "TLMovieEmptyView");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isHidden());
    EXPECT_EQ(empty->frame().origin.y, 64);
}

TEST(TLBaseMovieVC, TheCacheSurvivesARestartAndACorruptFileIsNothing)
{
    Json cities { { "hot", Json::array({ "北京", "上海" }) }, { "version", 3 } };
    ASSERT_TRUE(TLBaseMovieVC::saveDataInFileName("citycontentdic", cities));
    // Only the file stays from one run to the next.
    NSBundle::resetForTesting();
    // The value must come back equal as a whole, with the nested list in order and the version
    // still the number 3 and not text.
    EXPECT_EQ(TLBaseMovieVC::getDataInFileName("citycontentdic"), cities);
    EXPECT_FALSE(TLBaseMovieVC::getDataInFileName("missing"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next line reads it. The text breaks off inside a key, and the reader must answer
    // with nothing, as it does for a missing file.
    std::ofstream(Sandbox::documentsPath() + "/broken.plist") << "<plist><dict><key>broken";
    EXPECT_FALSE(TLBaseMovieVC::getDataInFileName("broken"));
}

class PagingTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        owner = std::make_shared<PagingOwner>();
        table = std::make_shared<TLReflashAndLoadMoreTableView>();
        // The last two arguments ask for the refresh header and the load-more footer, in that
        // order. Both are on here, so the tests may use headView and footView without checking
        // them.
        table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain,
            std::static_pointer_cast<TLReflashAndLoadMoreRequestDelegate>(owner), true, true);
        // Set before the owner becomes the delegate, so that scroll events reach the table from
        // the first one on.
        owner->table = table;
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(owner));
        table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(owner));
        window->addSubview(table);
        // Loading the rows and then laying out gives the table its content height of 1000, which
        // the footer's position and the pulls depend on.
        table->reloadData();
        window->layoutIfNeeded();
    }
    void TearDown() override { window->setHidden(true); }

    // The user drags the table from the last screenful to this far past its last row and lets go there.
    void pullPastTheEnd(double overshoot)
    {
        // The offset is put back to 600 for each pull, so overshoots do not add up. The drag is
        // negative because the finger moves up: an overshoot of 60 takes the offset to 660.
        table->setContentOffset(CGPointMake(0, 600));
        ASSERT_TRUE(UIDriver::drag(table, CGPointMake(0, -overshoot)));
    }

    Ref<UIWindow> window;
    Ref<PagingOwner> owner;
    Ref<TLReflashAndLoadMoreTableView> table;
};

TEST_F(PagingTableTest, APullOfSixtyPointsPastTheLastRowLoadsMore)
{
    // The footer sits directly under the tenth row, at 10 times 100 points.
    EXPECT_EQ(table->footView->frame().origin.y, 1000);
    pullPastTheEnd(59);
    EXPECT_EQ(owner->requests, std::vector<std::string> {});
    // The limit is inclusive: 59 points ask for nothing and exactly 60 start the loading.
    pullPastTheEnd(60);
    EXPECT_EQ(owner->requests, std::vector<std::string> { "more" });
    EXPECT_EQ(table->footView->statusLabel->text(), "正在加载...");
    // Nothing more until the screen is done.
    pullPastTheEnd(80);
    EXPECT_EQ(owner->requests.size(), 1u);

    // The table is told that nothing is left before the loading is ended, so the footer comes to
    // rest with an empty text in place of its prompt. From then on even a pull of 80 points asks
    // for nothing.
    table->setHasMore(false);
    table->doneLoadingData();
    EXPECT_EQ(table->footView->statusLabel->text(), "");
    pullPastTheEnd(80);
    EXPECT_EQ(owner->requests.size(), 1u);
}

TEST_F(PagingTableTest, APullUpDuringARefreshChangesNothing)
{
    // Starts the refresh through the header's callback, with no pull down. The table now counts as
    // loading, which is what holds back the pull up that follows.
    table->refreshHeaderDidTriggerRefresh(*table->headView);
    EXPECT_EQ(owner->requests, std::vector<std::string> { "refresh" });
    pullPastTheEnd(80);
    EXPECT_EQ(owner->requests.size(), 1u);
    // The footer must not show that it is loading, since no request for more was made. Ending the
    // refresh then leaves it with its usual prompt.
    EXPECT_EQ(table->footView->state(), TLpullLoadMoreFootView::stateNormal);
    table->doneLoadingData();
    EXPECT_FALSE(table->isLoading());
    EXPECT_EQ(table->footView->statusLabel->text(), "上拉加载更多");
}

TEST(TLReflashAndLoadMoreTableView, ShortContentKeepsTheFooterBelowTheVisibleArea)
{
    auto table = std::make_shared<TLReflashAndLoadMoreTableView>();
    table->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain, {}, false, true);
    // The content of 100 points is shorter than the table, so the footer goes to the table's
    // height of 400 and stays out of sight. With long content, as in the fixture above, the
    // content height decides instead.
    table->setContentSize(CGSizeMake(320, 100));
    EXPECT_EQ(table->footView->frame().origin.y, 400);
    EXPECT_FALSE(table->headView);

    auto plain = std::make_shared<TLReflashAndLoadMoreTableView>();
    plain->initWithFrame(CGRectMake(0, 0, 320, 400), UITableViewStyle::Plain, {}, false, false);
    // With neither header nor footer, both scroll handlers still have to run without touching the
    // absent views, and must not start a load. The table is also its own scroll view here, and it
    // has no request delegate.
    plain->tableViewDidScroll(*plain);
    plain->tableViewDidEndDragging(*plain, false);
    EXPECT_FALSE(plain->isLoading());
}
