// The films tab: its city, the two lists and their pages, the banner, buying and wanting a film.

#include "tests/analytics/TrackingRecords.h"
#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLCityListItem.h"
#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/films/TLMovieCell.h"
#include "src/cinema/films/TLMovieVC.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"

#include <algorithm>

namespace {

// Films "H<n>" now showing and "W<n>" coming soon, paged as asked.
Json filmsReply(const Json& params, size_t hotTotal, size_t willTotal)
{
    // A request without a status counts as one for films now showing; a status other than 1 is
    // answered from the coming-soon total.
    auto status = params.value("filmShowStatus", 1LL);
    auto total = static_cast<long long>(status == 1 ? hotTotal : willTotal);
    // Films are numbered from 0 through the whole list, not per page. The film in row 1 of the
    // coming-soon list is therefore W1, and with 45 films the second page of 30 starts at H30 and
    // holds 15.
    return MovieFilmsFixture::pageOf(params, total, 30, [status](long long index) {
        // ID and name are the same text, so a test can find a row by its label and know which film
        // ID a request from that row must carry.
        return Json { { "filmID", (status == 1 ? "H" : "W") + std::to_string(index) },
            { "filmName", (status == 1 ? "H" : "W") + std::to_string(index) }, { "filmShowStatus", status },
            { "filmFavoriteCount", 10 } };
    });
}

}

// Fixture for the tab with a list and a banner reply in place. The replies are produced on
// request, so a test shapes them through the two totals before it opens the tab.
class FilmsTabTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        RecordingAnalyticsKit::shared().resetForTesting();
        // The totals are read through this at the time of each request, not copied here. A test
        // can thus change willTotal after SetUp and still get the new number of films.
        answer("film_getList", [this](const Json& params) { return filmsReply(params, hotTotal, willTotal); });
        answer("ad_getList", [](const Json&) {
            return success({ { "list",
                { { { "adID", "A1" }, { "adSmallImage", "http://127.0.0.1:9/a.png" } },
                    { { "adID", "A2" }, { "adSmallImage", "http://127.0.0.1:9/b.png" } } } } });
        });
    }
    void TearDown() override
    {
        RecordingAnalyticsKit::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }

    // Returns after the first lists and the banner have arrived, so callers can check rows and
    // requests at once. A test that needs replies still on their way has to push the screen
    // itself.
    Ref<TLMovieVC> openTab()
    {
        auto screen = std::make_shared<TLMovieVC>();
        push(screen);
        settle();
        return screen;
    }

    // Finds a row by the title on screen rather than by index, which is what matters once cells
    // are reused. Cells that exist but are not visible are passed over, and null comes back when
    // no visible row has that title.
    Ref<TLMovieCell> visibleCellShowing(const std::string& title)
    {
        for (auto& view : UIDriver::findAllByClass(window, "TLMovieCell")) {
            auto cell = std::dynamic_pointer_cast<TLMovieCell>(view);
            if (cell && UIDriver::isVisible(cell) && cell->mTitleLabel->text() == title)
                return cell;
        }
        return nullptr;
    }

    // With 45 films the now-showing list needs two pages, 30 and then 15. The 8 coming-soon films
    // fit in one.
    size_t hotTotal { 45 };
    size_t willTotal { 8 };
};

// Nothing is stored beforehand, so the tab has to choose the city itself, write both its ID and
// its name to the user defaults and use that ID in its first requests.
TEST_F(FilmsTabTest, AFirstStartStoresBeijingAndAsksForItsListsAndBanner)
{
    auto screen = openTab();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("lastRegionID"), "2");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("LastRegionName"), "北京市");
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->cityDetail->regionName, "北京市");
    auto lists = sent("film_getList");
    ASSERT_EQ(lists.size(), 2u);
    // The two are sent together and may arrive in either order.
    std::sort(lists.begin(), lists.end(),
        [](const Json& a, const Json& b) { return a["filmShowStatus"] < b["filmShowStatus"]; });
    for (auto& [params, status] : { std::pair { lists[0], 1 }, std::pair { lists[1], 2 } }) {
        EXPECT_EQ(params["cityRegionID"], "2");
        EXPECT_EQ(params["filmShowStatus"], status);
        EXPECT_EQ(params["pageIndex"], 1);
        EXPECT_EQ(params["pageSize"], 30);
        // Nobody is logged in, and the field is still sent, as an empty string.
        EXPECT_EQ(params["userID"], "");
    }
    EXPECT_EQ(sent("ad_getList").at(0)["adType"], 1);
    // The total is 45, but one page of 30 is all that has been asked for.
    EXPECT_EQ(screen->hotShowDataArray.size(), 30u);
    EXPECT_EQ(screen->willShowDataArray.size(), 8u);
    EXPECT_TRUE(screen->movieTableView->tableHeaderView());
    EXPECT_EQ(screen->strPageName, "电影票:影片:热映影片");
}

TEST_F(FilmsTabTest, PagesFollowTheRowsHeldAndEachListKeepsItsOwn)
{
    // The next page is the rows held divided by 30, rounded up, plus one. 30 rows give 1 + 1 = 2,
    // while 31 rows already count as a second page begun and give 2 + 1 = 3, the same as 60.
    for (auto [rows, page] : { std::pair<size_t, long long> { 0, 1 }, { 30, 2 }, { 31, 3 }, { 60, 3 } })
        EXPECT_EQ(TLMovieVC::pageAfter(rows), page) << rows;

    // 50 films make the coming-soon list need a second page of 20, so both lists can be paged
    // here.
    willTotal = 50;
    auto screen = openTab();
    // The now-showing list is in front and holds 30 rows, so page 2 is asked for. It brings the
    // last 15 and leaves nothing more to load.
    screen->loadMoreRequest();
    settle();
    EXPECT_EQ(sent("film_getList").back()["pageIndex"], 2);
    EXPECT_EQ(screen->hotShowDataArray.size(), 45u);
    EXPECT_FALSE(screen->hotMovieHasMore);

    // The coming-soon list holds 30; one more page makes 50, and switching reports the page after them.
    screen->titleBtnClicked(*screen->rightButton);
    // Loading more acts on the list in front, which is now the coming-soon one. Its page count
    // starts from its own 30 rows, untouched by the 45 of the other list.
    screen->loadMoreRequest();
    settle();
    EXPECT_EQ(screen->willShowDataArray.size(), 50u);
    // Drops what the first switch and the loading recorded, so that the count below covers just
    // the next two switches.
    RecordingAnalyticsKit::shared().resetForTesting();
    screen->titleBtnClicked(*screen->leftButton);
    screen->titleBtnClicked(*screen->rightButton);
    auto records = tableRecords();
    ASSERT_EQ(records.size(), 2u);
    // The number at the end comes from the rows of the list switched to. 45 rows and 50 rows both
    // fill one page and part of a second, so both report 3.
    EXPECT_EQ(records[0].data["prop3"], "电影票:影片:热映影片:3");
    EXPECT_EQ(records[1].data["prop3"], "电影票:影片:即将上映:3");
    EXPECT_EQ(screen->strPageName, "电影票:影片:即将上映");
}

// Guards against doubled rows. Two runs ask for page one, and whichever replies come later must
// not append the same films to those already shown.
TEST_F(FilmsTabTest, ASecondRunBeforeTheRepliesAddsPageOneOnce)
{
    // The delay keeps the first replies away long enough for the second run to start. For the same
    // reason the screen is pushed by hand: openTab() would wait for the replies.
    replyDelayMilliseconds = 300;
    auto screen = std::make_shared<TLMovieVC>();
    push(screen);
    // Two list requests and the banner request make three. Waiting for them proves that the first
    // run has really gone out before the second begins.
    ASSERT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 3; }));
    // A retry sends the lists again while the first replies are on their way.
    screen->noNetReflash();
    settle();
    // Four list requests show that the second run was sent and not dropped. The sizes below stay
    // at one page, where adding both replies would give 60 and 16.
    EXPECT_EQ(sent("film_getList").size(), 4u);
    EXPECT_EQ(screen->hotShowDataArray.size(), 30u);
    EXPECT_EQ(screen->willShowDataArray.size(), 8u);
}

// A heart pressed while logged out is kept, not lost: it presents a screen for the login, and the
// save goes out after the login is reported.
TEST_F(FilmsTabTest, AHeartWhileLoggedOutLogsInSavesAndFetchesTheRowsAgain)
{
    answer("filmFavorite_save", [](const Json&) { return success({ { "saveResult", 1 } }); });
    auto screen = openTab();
    screen->titleBtnClicked(*screen->rightButton);
    // Row 1 of the list in front, the coming-soon one, which is why the save later names W1 and
    // not H1.
    screen->collectMovie(true, 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(screen->presentedViewController());
    EXPECT_TRUE(sent("filmFavorite_save").empty());
    logIn("P77");
    // The test reports the login itself. The pending heart is sent from this callback, with the
    // user ID that logIn() has just put in place.
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto saves = sent("filmFavorite_save");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]["filmID"], "W1");
    EXPECT_EQ(saves[0]["userID"], "P77");
    auto lists = sent("film_getList");
    EXPECT_EQ(lists.back()["filmShowStatus"], 2);
    EXPECT_EQ(lists.back()["pageIndex"], 1);
    // The rows are fetched again as a single page one as long as the rows held, 8 here, so one
    // request renews the whole list however many pages had been loaded.
    EXPECT_EQ(lists.back()["pageSize"], 8);
    // The flag must be down again, or a later login callback could be taken for the answer to this
    // heart.
    EXPECT_FALSE(screen->fromLogin);

    // Logged in, a heart marks the film at once and adds one to its count.
    screen->collectMovie(true, 2);
    settle();
    EXPECT_TRUE(screen->willShowDataArray[2]->hasColect);
    // The list reply says 10 for each film, and the save reply carries no count, so 11 can come
    // only from the screen's own addition.
    EXPECT_EQ(screen->willShowDataArray[2]->filmFavoriteCount, 11);
}

// The counterpart of the heart test: a buy also brings up the login, but it is not resumed. The
// user has to press again.
TEST_F(FilmsTabTest, ABuyAskedForBeforeALoginSendsNothingAfterIt)
{
    auto screen = openTab();
    screen->buyMovieWithIndex(0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(screen->presentedViewController());
    logIn("P77");
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_TRUE(sent("film_get").empty());
    EXPECT_TRUE(sent("filmFavorite_save").empty());
}

// Covers two choices: which film a reused cell stands for, and whether the film's own record
// allows buying.
TEST_F(FilmsTabTest, AReusedRowBuysTheFilmItShowsAndAComingSoonFilmBuysNothing)
{
    std::string status = "1";
    // The status is captured by reference, so the second half of the test can turn the same film
    // record into a coming-soon one.
    answer("film_get", [&status](const Json& params) {
        return success({ { "filmID", params["filmID"] }, { "filmName", "片" }, { "filmShowStatus", status } });
    });
    logIn("P77");
    auto screen = openTab();
    // Scrolls 2140 points down, far enough that the cells of the first rows are reused for later
    // films. The layout pass that follows puts the new rows in place before one is looked up.
    screen->movieTableView->setContentOffset(CGPointMake(0, 107 * 20));
    window->layoutIfNeeded();
    auto cell = visibleCellShowing("H21");
    ASSERT_TRUE(cell);
    // The button of the cell itself is pressed, not buyMovieWithIndex(), because the link from
    // cell to film is under test. A link left from the cell's earlier row would ask for another
    // film than H21.
    cell->butBuy->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    ASSERT_EQ(sent("film_get").size(), 1u);
    EXPECT_EQ(sent("film_get")[0]["filmID"], "H21");
    UIViewController::finishTransitionsInFlight();
    // The log keeps the order of events, so this also checks that the screen is created first and
    // then given the film and the name of the page it came from.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLYingYuanVC"),
        (std::vector<std::string> { "TLYingYuanVC init", "TLYingYuanVC.filmDetail=<TLMovieDetailItem>",
            "TLYingYuanVC.strLastVPageName=电影票:影片:热映影片" }));

    ScreenStandIns::reset();
    // The row still says now showing, since the lists use status 1 for H films. The second request
    // is therefore sent, and it is the status in its reply that keeps the cinema screen from
    // opening.
    status = "2";
    screen->buyMovieWithIndex(3);
    settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(sent("film_get").size(), 2u);
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(FilmsTabTest, AClosedBannerStaysClosedThroughARefresh)
{
    auto screen = openTab();
    ASSERT_TRUE(screen->movieTableView->tableHeaderView());
    screen->closeScllorView();
    screen->refrashRequest();
    settle();
    EXPECT_FALSE(screen->movieTableView->tableHeaderView());
    EXPECT_EQ(screen->hotShowDataArray.size(), 30u);
    // Both ads are still held, so the missing header is due to the closing and not to an empty
    // banner reply.
    EXPECT_EQ(screen->adListArray.size(), 2u);
}

// A second page is loaded first, so that a reload which went on from the old page number, or kept
// the old rows, would show.
TEST_F(FilmsTabTest, ACityChangeReloadsBothListsFromPageOneForTheNewCity)
{
    auto screen = openTab();
    screen->loadMoreRequest();
    settle();
    TLBaiduLocationManager::postCityChange(TLCityListItem::itemWith("3", "上海市"));
    settle();
    auto lists = sent("film_getList");
    // Two requests on opening, one for the second page and two for the new city make at least
    // five. The last two may be in either order, so the loop checks what they have in common.
    ASSERT_GE(lists.size(), 5u);
    for (size_t index = lists.size() - 2; index < lists.size(); ++index) {
        EXPECT_EQ(lists[index]["cityRegionID"], "3");
        EXPECT_EQ(lists[index]["pageIndex"], 1);
    }
    // 30 and not 45 or 75: the new city's first page replaces the old rows.
    EXPECT_EQ(screen->hotShowDataArray.size(), 30u);
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->cityDetail->regionID, "3");
    // A posted change moves the city in use and leaves the local city alone. Accepting the switch
    // prompt, tested further down, moves both.
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->LocalCityDetail->regionID, "2");
    EXPECT_TRUE(UIDriver::findByText(window, "上海市"));
}

// MARK: - City decision

namespace {

// The regions of a point: Shanghai near 31.2, 121.4, Beijing elsewhere.
Json regionsReply(const Json& params)
{
    // Looks at the start of the text alone, where the latitude stands: "31.230000,121.470000"
    // gives Shanghai, "39.900000,116.400000" Beijing. Without a coordinate the answer is Beijing
    // too.
    bool shanghai = params.value("coord", "").rfind("31.2", 0) == 0;
    // The first entry is of level 1 and has no name. The city is the level 2 entry, so code that
    // simply took the first one would fail these tests.
    return MovieFilmsFixture::success(Json::array({ { { "regionID", "1" }, { "regionLevel", 1 } },
        { { "regionID", shanghai ? "3" : "2" }, { "regionName", shanghai ? "上海市" : "北京市" },
            { "regionLevel", 2 } } }));
}

// The screen in front, as the app's tab bar manager keeps it.
void setFrontScreen(const Ref<NSObject>& screen)
{
    // A null screen is passed as an empty value, which the tests use to clear the front screen.
    ClassRegistry::shared().perform("TPTabBarManager", "setPushRootVC:", { screen ? Value(screen) : Value() });
}

}

class FilmsTabCityTest : public FilmsTabTest {
protected:
    void SetUp() override
    {
        FilmsTabTest::SetUp();
        answer("region_getThreeLevel", regionsReply);
    }

    // Leaves the user defaults as an earlier run would. Call it before openTab(), which settles
    // the city from them.
    static void store(const char* regionID, const char* regionName)
    {
        TLBTool::setNSUserDefaultsValue(regionID, "lastRegionID");
        TLBTool::setNSUserDefaultsValue(regionName, "LastRegionName");
    }
    // The fix (or failure) reaches the tab on a later turn, and its city request then goes out.
    void locate(std::optional<std::pair<double, double>> fix)
    {
        // Requests add up over a test, so the wait below is for one more than before. A fixed
        // count would be met at once by an earlier request.
        auto before = sent("region_getThreeLevel").size();
        if (fix)
            CLLocationManager::deliverFix(fix->first, fix->second);
        else
            CLLocationManager::failFix();
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(TestSupport::runUntil([&] { return sent("region_getThreeLevel").size() > before; }));
        settle();
    }
    // No alert reads as an empty string, so a table row can state "no prompt" as "".
    static std::string alertMessage()
    {
        auto alert = AlertPresenter::shared().topAlert();
        return alert ? alert->alertMessage() : std::string();
    }
};

TEST_F(FilmsTabCityTest, AFixInAnotherStoredCityOffersToSwitch)
{
    struct Case {
        const char* storedID;
        const char* storedName;
        std::string prompt;
    };
    // A fix in Shanghai asks when Beijing is stored and stays silent when Shanghai is. An ID that
    // is empty or a blank counts as no stored city, even with a name beside it, so there is
    // nothing to switch from.
    const Case cases[] = {
        { "2", "北京市", "当前的定位城市在上海市,是否切换?" },
        { "3", "上海市", "" },
        { "", "北京市", "" },
        { " ", "北京市", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string("stored \"") + row.storedID + "\"");
        // The alert and the location manager are shared by the whole process. Without these resets
        // a row would see the prompt or the city of the row before.
        AlertPresenter::shared().resetForTesting();
        TLBaiduLocationManager::resetForTesting();
        store(row.storedID, row.storedName);
        auto screen = openTab();
        locate(std::pair { 31.23, 121.47 });
        EXPECT_EQ(sent("region_getThreeLevel").back()["coord"], "31.230000,121.470000");
        EXPECT_EQ(alertMessage(), row.prompt);
        // Takes this row's tab off the stack, so the next row starts from the root again.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

// Answers the same prompt in both ways, first cancelling and then switching, and compares the list
// requests before and after.
TEST_F(FilmsTabCityTest, SwitchingStoresTheCityAndReloadsWhileCancellingReloadsNothing)
{
    store("2", "北京市");
    auto screen = openTab();
    locate(std::pair { 31.23, 121.47 });
    auto lists = sent("film_getList").size();
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));
    settle();
    EXPECT_EQ(sent("film_getList").size(), lists);
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("lastRegionID"), "2");
    EXPECT_TRUE(UIDriver::findByText(window, "北京市"));
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->LocalCityDetail->regionID, "2");

    int heard = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, TLBaiduLocationManager::changeCityNotification, nullptr, [&](const NSNotification&) { ++heard; });
    // Asks for the city again without a new fix. The prompt returns, so an earlier cancel does not
    // silence it.
    screen->initGetCityDetailRequest();
    settle();
    ASSERT_TRUE(UIDriver::tapAlertButton("切换"));
    settle();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("lastRegionID"), "3");
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("LastRegionName"), "上海市");
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->LocalCityDetail->regionID, "3");
    auto after = sent("film_getList");
    // One request for each list and no more: the switch must not reload twice, through the
    // notification and again by itself.
    ASSERT_EQ(after.size(), lists + 2);
    EXPECT_EQ(after.back()["cityRegionID"], "3");
    EXPECT_EQ(after.back()["pageIndex"], 1);
    EXPECT_TRUE(UIDriver::findByText(window, "上海市"));
}

TEST_F(FilmsTabCityTest, AFailedFixAsksOnceAndNeverOpensTheCityScreenTwice)
{
    store("2", "北京市");
    auto screen = openTab();
    // The tab is named as the front screen because the answer to the prompt depends on which
    // screen is in front.
    setFrontScreen(screen);
    locate(std::nullopt);
    // Without a fix a set coordinate is sent. The reply for it is Beijing, the stored city, so no
    // switch prompt gets in the way of the failure prompt.
    EXPECT_EQ(sent("region_getThreeLevel").back()["coord"], "39.983713,116.314638");
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "定位不成功");
    ASSERT_TRUE(UIDriver::tapAlertButton("是"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_STREQ(navigation->topViewController()->className(), "TLCityListVC");
    EXPECT_TRUE(TLBaiduLocationManager::shareLocationManager()->sendLocaionFailMessage);

    // Answered once: the prompt never comes again.
    screen->logionFailAlert();
    EXPECT_FALSE(AlertPresenter::shared().topAlert());

    // With the city screen already in front, a "是" of another prompt opens no second one.
    screen->regionFailNotExchangeCity = false;
    // The city list is now the front screen, which is the state in which a second "是" must be
    // ignored.
    setFrontScreen(navigation->topViewController());
    screen->logionFailAlert();
    ASSERT_TRUE(UIDriver::tapAlertButton("是"));
    UIViewController::finishTransitionsInFlight();
    // The root, the tab and one city list. A second city list would make four.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    setFrontScreen(nullptr);
}

TEST_F(FilmsTabCityTest, AFailedCityRequestKeepsTheStoredCityAndAsksTheNextPage)
{
    store("3", "上海市");
    auto screen = openTab();
    ASSERT_EQ(screen->hotShowDataArray.size(), 30u);
    // Replaced after the tab has opened, so the lists are already loaded for the stored city when
    // the request fails.
    answer("region_getThreeLevel", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    locate(std::pair { 39.9, 116.4 });
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    auto lists = sent("film_getList");
    EXPECT_EQ(lists.back()["cityRegionID"], "3");
    // 30 rows from the first page and 15 from the next. A reload from page one would have left 30.
    EXPECT_EQ(screen->hotShowDataArray.size(), 45u);
    EXPECT_EQ(TLBaiduLocationManager::shareLocationManager()->LocalCityDetail->regionName, "上海市");
}

// MARK: - Today's tickets

class FilmsTabTicketsTest : public FilmsTabTest {
protected:
    // The user is logged in before the tab opens, so its first appearance already fetches the
    // orders. orderCount is read on each request and can be changed between appearances.
    void SetUp() override
    {
        FilmsTabTest::SetUp();
        logIn("P1");
        answer("order_getList", [this](const Json&) {
            Json list = Json::array();
            for (int index = 0; index < orderCount; ++index)
                list.push_back({ { "orderID", "O" + std::to_string(index) }, { "orderStatus", 5 },
                    { "productList", { { { "cinemaName", "途洛影城" }, { "seatName", "5排8座" } } } } });
            return success({ { "list", list } });
        });
    }
    // Another screen over the tab and back: the tab appears again.
    void reappear()
    {
        // Without animation, so the tab is covered and shown again within this call. The final
        // settle lets the order reply decide about the overlay.
        push(std::make_shared<SBViewController>());
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        settle();
    }
    static size_t overlaysShown(const Ref<UIView>& root)
    {
        return UIDriver::findAllByClass(root, "TLMyMoiveTodayOrderView").size();
    }

    int orderCount { 2 };
};

TEST_F(FilmsTabTicketsTest, TheOverlayOpensByItselfOnceADay)
{
    // The cinema's own tab bar, which its tab bar controller lays over the screens' views.
    auto tabs = std::make_shared<UIView>();
    // A strip 49 points high along the bottom edge. It is in the window before the tab opens, so
    // the overlay has to come out above it.
    tabs->initWithFrame(CGRectMake(0, window->bounds().size.height - 49, window->bounds().size.width, 49));
    window->addSubview(tabs);
    auto screen = openTab();
    EXPECT_EQ(sent("order_getList").at(0)["orderType"], 2);
    EXPECT_EQ(overlaysShown(window), 1u);
    // Its veil lies over the cinema's own tab bar too: a finger on the tabs closes the card, never switches tabs.
    auto overlay = UIDriver::findByClass(window, "TLMyMoiveTodayOrderView");
    ASSERT_TRUE(overlay);
    // 20 points above the bottom edge lies inside the strip. The view hit must belong to the
    // overlay.
    auto touched = window->hitTest(CGPointMake(160, window->bounds().size.height - 20), nullptr);
    ASSERT_TRUE(touched);
    EXPECT_TRUE(touched->isDescendantOfView(overlay));
    // The day of the last automatic opening is stored as a date, and the later steps depend on it.
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("MovieVCTodayOrderDate"), TLOrderListParam::today());
    EXPECT_FALSE(UIDriver::findByTag(screen->titleRightView, TLMovieVC::cityLabelTag));
    EXPECT_EQ(UIDriver::findAllByImageName(screen->titleRightView, "Film_Btn_Ticket").size(), 1u);

    reappear();
    // The orders are fetched again on the second appearance, so it is the stored date and not a
    // missing reply that keeps the overlay closed.
    EXPECT_EQ(sent("order_getList").size(), 2u);
    EXPECT_EQ(overlaysShown(window), 0u);

    // One day on, today() no longer equals the stored date, and the overlay may open by itself
    // again.
    Clock::advance(24 * 60 * 60);
    reappear();
    EXPECT_EQ(overlaysShown(window), 1u);
}

TEST_F(FilmsTabTicketsTest, ATapOpensTheOverlayWithOrdersAndTheCityScreenWithout)
{
    // Marks today as already shown before the tab opens, so that the overlay seen below can come
    // only from the tap.
    TLBTool::setNSUserDefaultsValue(TLOrderListParam::today(), "MovieVCTodayOrderDate");
    auto screen = openTab();
    EXPECT_EQ(overlaysShown(window), 0u);
    ASSERT_TRUE(UIDriver::tap(screen->titleRightView));
    EXPECT_EQ(overlaysShown(window), 1u);
    EXPECT_EQ(navigation->topViewController(), screen);

    // With no orders left the next appearance turns the title's right side back into the city
    // label, and the same tap then leads to the city list.
    orderCount = 0;
    reappear();
    EXPECT_EQ(overlaysShown(window), 0u);
    EXPECT_TRUE(UIDriver::findByText(screen->titleRightView, "北京市"));
    ASSERT_TRUE(UIDriver::tap(screen->titleRightView));
    UIViewController::finishTransitionsInFlight();
    EXPECT_STREQ(navigation->topViewController()->className(), "TLCityListVC");
}
