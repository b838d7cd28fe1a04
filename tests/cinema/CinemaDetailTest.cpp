// The cinema page: what it asks for on opening and for each film, its rows and their heights, the page without
// films, buying a showtime or a voucher through the login, the phone sheet, the map icon and the bar while
// scrolling.

#include "tests/analytics/TrackingRecords.h"
#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLHomeMovieListModel.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLYingYuanDetailModel.h"
#include "src/cinema/cinemas/TLYingYuanDetailVC.h"
#include "src/cinema/cinemas/TLYingYuanDiZhiVC.h"
#include "src/cinema/core/TLLightTimer.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

#include <cmath>

namespace {

// Two dates with two and one showtimes. Each showtime has its own id, so P3 can only come from the
// first row of the second date.
Json showDates()
{
    auto showtime = [](const char* id) {
        return Json { { "foretellID", id }, { "foretellShowDate", "2026-12-18 19:35:00" },
            { "foretellSaleEndDate", "2026-12-18 19:00:00" }, { "foretellPrice", 30 }, { "foretellMallPrice", 35 },
            { "foretellMarketPrice", 60 } };
    };
    return { { "list",
        Json::array({ { { "showDate", "2026-12-18" }, { "showDateName", "今天" },
                          { "foretellList", Json::array({ showtime("P1"), showtime("P2") }) } },
            { { "showDate", "2026-12-19" }, { "showDateName", "明天" },
                { "foretellList", Json::array({ showtime("P3") }) } } }) } };
}

// Builds the film the strip would hand over, so that a test can call didSelectItem directly
// without touching the strip.
Ref<TLHomeMovieListItem> filmOfStrip(const char* id, const char* name)
{
    auto film = std::make_shared<TLHomeMovieListItem>();
    film->filmID = id;
    film->filmName = name;
    return film;
}

}

// Every request is answered by its method name. A test may replace an answer at any point, and
// requests sent after that get the new one.
class CinemaDetailTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        // The analytics kit and the alert presenter are shared by the whole process, so records or
        // alerts of an earlier test would otherwise be counted here.
        RecordingAnalyticsKit::shared().resetForTesting();
        AlertPresenter::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLThirdXuanZuoVC",
            { "dateIndex", "showDateName", "foretellID", "cinemaName", "strLastVPageName", "filmName", "fromVC" });
        ScreenStandIns::replaceScreen(
            "TLDHQOrderQueRenVC", { "cinimaName", "productID", "fromVC", "strLastVPageName" });
        ScreenStandIns::reset();
        // The record is read when the request is answered, not now, so a test can change
        // cinemaRecord and then open another page.
        answer("cinema_get", [this](const Json&) { return success(cinemaRecord); });
        answer("ticket_getList", [](const Json&) {
            return success({ { "list", Json::array({ { { "ticketID", "T1" }, { "ticketPrice", 30 } } }) },
                { "page", { { "pageIndex", 1 }, { "pageSize", 10 }, { "recordCount", 1 } } } });
        });
        answer("foretell_getList", [](const Json&) { return success(showDates()); });
        // The first film, F1, is the one the strip chooses by itself on opening, which leads to
        // requests beyond those of the page.
        answer("film_getList", [](const Json&) {
            return success({ { "list",
                                 Json::array({ { { "filmID", "F1" }, { "filmName", "长安夜行" }, { "filmGrade", "7.6" } },
                                     { { "filmID", "F2" }, { "filmName", "星河归途" } } }) },
                { "page", { { "pageIndex", 1 }, { "pageSize", 999 }, { "recordCount", 2 } } } });
        });
    }
    void TearDown() override
    {
        // The shared objects are cleared before the base fixture takes down its own part, the
        // reverse of SetUp.
        AlertPresenter::shared().resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        MovieFilmsFixture::TearDown();
    }

    // The name given here is shorter than the one in cinemaRecord, so the tests can tell whether a
    // text came from the opener or from the answer. On return the requests are answered and the
    // rows laid out.
    Ref<TLYingYuanDetailVC> openCinema(const Ref<TLMovieDetailItem>& film = nullptr)
    {
        auto screen = std::make_shared<TLYingYuanDetailVC>();
        screen->cinemaId = "C201";
        screen->cinemaName = "途洛影城";
        screen->strLastVPageName = "电影票:影院:立即购票:影院列表";
        screen->filmDetail = film;
        push(screen);
        settle();
        window->layoutIfNeeded();
        return screen;
    }

    // Asks the screen itself, not the table. No height at all becomes -1, which cannot be mistaken
    // for a row of height 0.
    static double rowHeight(const Ref<TLYingYuanDetailVC>& screen, long section, long row)
    {
        return screen
            ->tableViewHeightForRowAtIndexPath(
                *screen->movieDetailTabelView, NSIndexPath::indexPathForRow(row, section))
            .value_or(-1);
    }

    static std::vector<std::string> logOf(const std::string& className)
    {
        std::vector<std::string> entries;
        // The dot after the class name keeps out entries of a class whose name merely begins with
        // the same letters.
        for (auto& entry : ScreenStandIns::log())
            if (entry.starts_with(className + "."))
                entries.push_back(entry);
        return entries;
    }

    // The second phone entry holds no digits and the third has brackets, for the test of the phone
    // sheet. Type "2" is what brings the voucher row, as removing it shows.
    Json cinemaRecord { { "cinemaID", "C201" }, { "cinemaName", "途洛影城（王府井店）" },
        { "cinemaAddress", "东城区王府井大街138号新东安广场5层" }, { "cinemaType", { "1", "2" } },
        { "cinemaTel", "010-6512 3456,总机,+86(400)800" }, { "cinemaCoord", "39.913800,116.410800" },
        { "cityRegionName", "北京市" } };
};

TEST_F(CinemaDetailTest, OpeningAsksForTheCinemaAndItsVouchersAndRecordsThePage)
{
    auto screen = openCinema();
    ASSERT_EQ(sent("cinema_get").size(), 1u);
    EXPECT_EQ(sent("cinema_get")[0]["cinemaID"], "C201");
    // Once on opening, and again for the film the strip chose first.
    ASSERT_EQ(sent("ticket_getList").size(), 2u);
    // No film is known at the first request, so its film id is empty. The second follows once the
    // strip has chosen F1.
    EXPECT_EQ(sent("ticket_getList")[0]["filmID"], "");
    EXPECT_EQ(sent("ticket_getList")[0]["pageSize"], 10);
    EXPECT_EQ(sent("ticket_getList")[1]["filmID"], "F1");
    EXPECT_EQ(sent("film_getList").at(0)["cinemaID"], "C201");
    double address = TLYingYuanDetailHeadCell::addressHeight(cinemaRecord["cinemaAddress"]);
    // The address height is rounded up before the fixed 129 is added: 33.4 would give 34 + 129 =
    // 163.
    EXPECT_EQ(screen->headCellHeight, std::ceil(address) + 129);
    EXPECT_EQ(screen->imageHeadBackView->frame().size.height, screen->headCellHeight);
    EXPECT_EQ(rowHeight(screen, 0, 1), 69);
    // The row with the date tabs. Without dates the same row is 190 high, so the tabs take 45.
    EXPECT_EQ(rowHeight(screen, 0, 2), 235);
    EXPECT_TRUE(UIDriver::findByText(window, "途洛影城（王府井店）"));
    EXPECT_TRUE(UIDriver::findByText(window, "长安夜行"));
    // The page name ends in the name given by the opener, not the fuller one from the answer,
    // which is shown in the head row.
    EXPECT_EQ(screen->strPageName, "电影票:影院:影院详情:途洛影城");
    auto records = tableRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "电影票:影院:影院详情:途洛影城");

    // A cinema without vouchers keeps their row out of sight.
    cinemaRecord["cinemaType"] = { "1" };
    auto plain = openCinema();
    // The row stays in the table, so the rows after it keep their indexes; only its height shrinks
    // to almost nothing.
    EXPECT_EQ(rowHeight(plain, 0, 1), 0.001);
}

TEST_F(CinemaDetailTest, EachFilmAsksForItsShowtimesAndVouchersAndTheDatesSizeThePage)
{
    // Replaced before opening, so that the film chosen first by the strip finds no showtimes.
    answer("foretell_getList", [](const Json&) { return success({ { "list", Json::array() } }); });
    auto screen = openCinema();
    // A film without showtimes: no dates, the row without its tabs, the pages' empty page.
    EXPECT_EQ(rowHeight(screen, 0, 2), 190);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(*screen->movieDetailTabelView, 1), 0);
    // Only later requests get the dates. The page that is already open keeps its empty state until
    // another film is chosen.
    answer("foretell_getList", [](const Json&) { return success(showDates()); });
    auto film = filmOfStrip("F9", "长安夜行");
    screen->didSelectItem(film);
    settle();
    // One request for F1 on opening and one for F9, so choosing a film asks exactly once.
    ASSERT_EQ(sent("foretell_getList").size(), 2u);
    EXPECT_EQ(sent("foretell_getList")[1]["filmID"], "F9");
    EXPECT_EQ(sent("foretell_getList")[1]["cinemaID"], "C201");
    ASSERT_EQ(sent("ticket_getList").size(), 3u);
    EXPECT_EQ(sent("ticket_getList")[2]["filmID"], "F9");
    // Opening gives two records and the choice of another film adds one.
    EXPECT_EQ(tableRecords().size(), 3u);
    ASSERT_EQ(screen->paiQiListArray.size(), 2u);
    EXPECT_EQ(rowHeight(screen, 0, 2), 235);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(*screen->movieDetailTabelView, 1), 25);
    double least = UIScreen::mainScreen()->bounds().size.height * 200 / 480;
    // The first date has two showtimes, which need less than the least height, so the pages take
    // 200/480 of the screen.
    EXPECT_EQ(rowHeight(screen, 1, 0), least);
    screen->paiqiDateIndex(1);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->dateIndex, 1);
    // The second date is page 1, which starts one screen width to the right.
    EXPECT_EQ(screen->showtimePages->mainScllorView->contentOffset().x, UIScreen::mainScreen()->bounds().size.width);
}

TEST_F(CinemaDetailTest, ACinemaWithoutFilmsFillsThePageWithItsNotice)
{
    auto screen = openCinema();
    // The test posts the notice itself. With it the table falls back to a single section, as there
    // are no showtimes to show.
    NSNotificationCenter::defaultCenter().postNotificationName(TLYingYuanDetailVC::noFilmNotification);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->movieDetailTabelView->numberOfSections(), 1);
    // The row takes what the head row leaves: on a screen 480 high with a head row of 163 it would
    // be 317.
    EXPECT_EQ(rowHeight(screen, 0, 2), UIScreen::mainScreen()->bounds().size.height - screen->headCellHeight);
    EXPECT_TRUE(UIDriver::findByText(window, TLYingYuanDetailVC::noFilmText));
}

TEST_F(CinemaDetailTest, AShowtimeAfterTheLoginOpensSeatsForTheDateOfItsPage)
{
    int posts = 0;
    // Only serves as the identity under which the block is registered, so that it can be removed
    // again at the end.
    auto listener = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        listener, TLMovieTabBarC::loginNotification, nullptr, [&posts](const NSNotification&) { ++posts; });
    auto screen = openCinema();
    // The strip holds the film; the page only refers to it.
    auto film = filmOfStrip("F1", "长安夜行");
    screen->didSelectItem(film);
    settle();
    // The page now shows the first date, yet the purchase below is for the second. The date passed
    // by the button must win over the one shown.
    screen->paiqiDateIndex(0);
    // Rows that are not there open nothing.
    screen->selectSetTabIndex(1, 4);
    screen->selectSetTabIndex(5, 0);
    // Any screen that was wrongly opened would have arrived by now, which gives the check below
    // its meaning.
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(screen->presentedViewController());

    screen->selectSetTabIndex(1, 0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(screen->presentedViewController());
    // Before the login only the login screen may appear; the chosen showtime has to wait.
    EXPECT_TRUE(logOf("TLThirdXuanZuoVC").empty());
    logIn("P5");
    // The test calls the login's callback itself. The showtime chosen before must have been kept
    // until now.
    screen->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(posts, 1);
    // All values belong to the second date: index 1, its name and its showtime P3. The cinema's
    // name is the one given by the opener.
    EXPECT_EQ(logOf("TLThirdXuanZuoVC"),
        (std::vector<std::string> { "TLThirdXuanZuoVC.dateIndex=1", "TLThirdXuanZuoVC.showDateName=明天",
            "TLThirdXuanZuoVC.foretellID=P3", "TLThirdXuanZuoVC.cinemaName=途洛影城",
            "TLThirdXuanZuoVC.strLastVPageName=电影票:影院:影院详情:途洛影城", "TLThirdXuanZuoVC.filmName=长安夜行",
            "TLThirdXuanZuoVC.fromVC=0" }));
    // The block refers to the local counter, so it must be gone before this function ends; a later
    // login post would write to a dead variable.
    NSNotificationCenter::defaultCenter().removeObserver(listener.get());
}

TEST_F(CinemaDetailTest, AVoucherAfterTheLoginOpensItsOrderAndClosesTheSheet)
{
    auto screen = openCinema(std::make_shared<TLMovieDetailItem>());
    screen->buyCouponClick();
    ASSERT_TRUE(screen->sheet && screen->sheet->isVisible);
    // Voucher T1 comes from the fixture's answer, and at() fails loudly if the list is empty.
    screen->clickBuy(screen->duiHuanQuanArray.at(0));
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(screen->presentedViewController());
    logIn("P5");
    screen->tldOp_loginSuccessAndWillDismiss();
    // Unlike the seat screen, the order gets the cinema's name from the answer. The voucher's id
    // is passed on as the product.
    EXPECT_EQ(logOf("TLDHQOrderQueRenVC"),
        (std::vector<std::string> { "TLDHQOrderQueRenVC.cinimaName=途洛影城（王府井店）",
            "TLDHQOrderQueRenVC.productID=T1", "TLDHQOrderQueRenVC.fromVC=1",
            "TLDHQOrderQueRenVC.strLastVPageName=电影票:影院:影院详情:途洛影城" }));
    EXPECT_FALSE(screen->sheet->isVisible);
}

TEST_F(CinemaDetailTest, ThePhoneSheetOffersOnlyDialableNumbers)
{
    // Opened without openCinema, which would settle at once: the first tap has to come while the
    // answer is still outstanding.
    auto screen = std::make_shared<TLYingYuanDetailVC>();
    push(screen);
    // Before the cinema is known the icon does nothing.
    screen->gestureTapStyle(TLYingYuanDetailHeadCell::phoneTag);
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    settle();
    screen->gestureTapStyle(TLYingYuanDetailHeadCell::phoneTag);
    ASSERT_TRUE(screen->phoneSheet);
    std::vector<std::string> titles;
    for (long index = 0; index < screen->phoneSheet->numberOfButtons(); ++index)
        titles.push_back(screen->phoneSheet->buttonTitleAtIndex(index));
    // Blanks and brackets are dropped while the hyphen and the plus stay: "010-6512 3456" becomes
    // "010-65123456". The entry without digits gets no button, and the cancel button comes last.
    EXPECT_EQ(titles, (std::vector<std::string> { "010-65123456", "+86400800", "取消" }));
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消"));
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
    // The sheet is asked for again after being cancelled, so a closed sheet must not block the
    // next one.
    screen->gestureTapStyle(TLYingYuanDetailHeadCell::phoneTag);
    ASSERT_TRUE(AlertPresenter::shared().tapButton("+86400800"));
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "tel:+86400800");
}

TEST_F(CinemaDetailTest, TheMapIconOpensTheCinemasPlace)
{
    auto screen = openCinema();
    screen->gestureTapStyle(TLYingYuanDetailHeadCell::mapTag);
    UIViewController::finishTransitionsInFlight();
    // A cast to the wrong type gives null, so the assertion below checks both that a screen was
    // pushed and which one.
    auto place = std::dynamic_pointer_cast<TLYingYuanDiZhiVC>(navigation->topViewController());
    ASSERT_TRUE(place);
    EXPECT_EQ(place->titleName, "途洛影城（王府井店）");
    EXPECT_EQ(place->cityName, "北京市");
    // The longitude is the second part of the coordinate text, so swapped values would show here.
    EXPECT_DOUBLE_EQ(place->location.longitude, 116.4108);
}

TEST_F(CinemaDetailTest, ScrollingColoursTheBarAndLeavingStopsTheLightTimer)
{
    auto screen = openCinema();
    auto table = screen->movieDetailTabelView;
    // A fixed content height makes the scroll range known, as the rows' own heights depend on the
    // screen and the address.
    table->setContentSize(CGSizeMake(320, 1000));
    // Over the header's dark picture the clear bar's title is white; once the light rows lie under the bar, dark, for
    // a white title and arrow could not be seen on them.
    table->setContentOffset(CGPointMake(0, 10));
    screen->scrollViewDidScroll(*table);
    EXPECT_TRUE(*screen->superNavBarView->labelTitle->textColor() == *UIColor::whiteColor());
    table->setContentOffset(CGPointMake(0, 250));
    screen->scrollViewDidScroll(*table);
    // At 250 the picture behind the head row is out of the way and hidden; pulling the table down
    // later has to bring it back.
    EXPECT_TRUE(screen->imageHeadBackView->isHidden());
    EXPECT_TRUE(*screen->superNavBarView->labelTitle->textColor() == *ControlStyle::rgbColor(73, 77, 85));
    EXPECT_EQ(screen->superNavBarView->backgroundColor()->alpha(), 0) << "the bar itself stays clear";
    // The range is the content height less the table's: a table 480 high gives 520.
    double range = 1000 - table->frame().size.height;
    // A negative offset is a pull downwards. Pulled by the whole range, the bar is fully opaque
    // and its title dark.
    table->setContentOffset(CGPointMake(0, -range));
    screen->scrollViewDidScroll(*table);
    EXPECT_FALSE(screen->imageHeadBackView->isHidden());
    // The picture keeps its centre at half the width of 320 and half the head row's height, even
    // at this extreme pull.
    EXPECT_EQ(screen->imageHeadBackView->center(), CGPointMake(160, screen->headCellHeight / 2));
    EXPECT_EQ(screen->superNavBarView->backgroundColor()->alpha(), 1);
    EXPECT_TRUE(*screen->superNavBarView->labelTitle->textColor() == *ControlStyle::rgbColor(73, 77, 85));

    auto timer = TLLightTimer::shareLightTimer();
    // A repeating entry with the page as its target. Left in place, it would keep the timer
    // running after the page has gone.
    timer->scheduledTimerWithTimeInterval(1, screen, "closeSheet", Value(), true);
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The weak reference is taken while the test still holds the page; the next line then gives up
    // the test's own hold.
    WeakRef<TLYingYuanDetailVC> gone = screen;
    screen = nullptr;
    settle();
    // Expires only if nothing else holds the page, neither the navigation nor the timer nor a
    // pending block.
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(timer->entries().empty());
    // Once its last entry is gone the shared timer itself must stop, not just run on with nothing
    // to do.
    EXPECT_FALSE(timer->isTicking());
}
