// The cinemas tab and the cinemas showing a film: what they ask for, the order of their sections whatever order
// the replies come in, the empty city, narrowing by keyword and district, the city and location changes, and what
// a chosen cinema hands its detail.

#include "tests/analytics/TrackingRecords.h"
#include "tests/cinema/CinemaListsFixture.h"

#include "src/cinema/api/TLChangQuYingYuanListRequest.h"
#include "src/cinema/api/TLMovieDetailModel.h"
#include "src/cinema/api/TLYingYuanListModel.h"
#include "src/cinema/api/TLYingYuanListRequest.h"
#include "src/cinema/cinemas/TLChooseMovieVC.h"
#include "src/cinema/cinemas/TLYingYuanCell.h"
#include "src/cinema/cinemas/TLYingYuanVC.h"
#include "src/cinema/city/TLCityListVC.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/core/TLMultipleTextLabel.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

#include <algorithm>
#include <array>

namespace {

// Only the id is filled in: the requests send it, and the recorded detail shows the film by its
// class name alone.
Ref<TLMovieDetailItem> film(const std::string& id)
{
    auto item = std::make_shared<TLMovieDetailItem>();
    item->filmID = id;
    return item;
}

// A title without a section gives an empty list, so a missing section and one without rows look
// the same here. Where the difference matters, the tests compare the key arrays too.
std::vector<std::string> rowNames(const CinemaSections::Sections& sections, const std::string& title)
{
    std::vector<std::string> names;
    auto rows = sections.find(title);
    if (rows != sections.end())
        for (auto& cinema : rows->second)
            names.push_back(cinema->cinemaName);
    return names;
}

// Finding the label is not enough, since it may stay in the view tree while hidden. A screen
// without the label counts as not showing it.
bool emptyViewShows(const Ref<UIViewController>& screen)
{
    auto label = UIDriver::findByText(screen->view(), CinemaSections::emptyCityText);
    return label && UIDriver::isVisible(label);
}

}

class CinemasTabTest : public CinemaListsFixture {
protected:
    // The film and the web flag are set before the push, because the screen's requests depend on
    // them as soon as it loads. The layout comes after the replies have settled, so that the table
    // has its rows and cells when a test looks for them or selects one.
    Ref<TLYingYuanVC> openTab(const Ref<TLMovieDetailItem>& forFilm = nullptr, bool fromWap = false)
    {
        auto screen = std::make_shared<TLYingYuanVC>();
        screen->filmDetail = forFilm;
        screen->fromWap = fromWap;
        push(screen);
        settle();
        window->layoutIfNeeded();
        return screen;
    }
};

using ChooseCinemaTest = CinemasTabTest;

TEST_F(CinemasTabTest, ThePositionGoesOnlyWithAFixAndWithoutAFilm)
{
    // The three Json fields hold the expected values of the keys that vary for each request. A
    // null nearby means that the request must not be sent at all.
    struct Case {
        bool located;
        const char* film;
        Json often;
        Json nearby;
        Json city;
    };
    const char* point = "39.908000,116.397000";
    // Without a fix the usual cinemas still send an empty coord, while the city list leaves the
    // key out and the nearby list is not asked for. With a film the position is withheld even
    // though the device is located, yet the nearby request goes out.
    const Case cases[] = {
        { false, nullptr, { { "coord", "" } }, nullptr, { { "cityRegionID", "2" } } },
        { true, nullptr, { { "coord", point } }, { { "coord", point } },
            { { "coord", point }, { "cityRegionID", "2" } } },
        { true, "F1", { { "coord", "" }, { "filmID", "F1" } }, { { "filmID", "F1" } },
            { { "cityRegionID", "2" }, { "filmID", "F1" } } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.located ? "located" : "not located") + (row.film ? " with a film" : ""));
        // The screens of earlier rows stay on the navigation stack, so the record is cleared to
        // count only what this row's screen sends.
        backEnd.clearRequests();
        // Nothing in the loop takes a fix back, so the row without one has to stay first in the
        // table.
        if (row.located)
            locate(39.908, 116.397);
        openTab(row.film ? film(row.film) : nullptr);
        // Only the keys that vary are compared; the page is always the first.
        auto pick = [](const Json& params) {
            Json kept = Json::object();
            for (auto key : { "coord", "filmID", "cityRegionID" })
                if (params.contains(key))
                    kept[key] = params[key];
            return kept;
        };
        auto often = sent("cinema_getOftenGoList");
        auto nearby = sent("cinema_getNearList");
        auto city = sent("cinema_getList");
        // These two stop the test before the first element is read. The nearby list may rightly be
        // empty, so it is only compared in size and then guarded by the condition below.
        ASSERT_EQ(often.size(), 1u);
        ASSERT_EQ(city.size(), 1u);
        EXPECT_EQ(pick(often[0]), row.often);
        EXPECT_EQ(often[0]["pageSize"], 2);
        EXPECT_EQ(nearby.size(), row.nearby.is_null() ? 0u : 1u);
        if (!nearby.empty()) {
            EXPECT_EQ(pick(nearby[0]), row.nearby);
            EXPECT_EQ(nearby[0]["pageSize"], 2);
        }
        EXPECT_EQ(pick(city[0]), row.city);
        // The city is asked for in one large page because the screen narrows by keyword and
        // district over what it already holds; the usual and nearby sections ask for two cinemas
        // each.
        EXPECT_EQ(city[0]["pageSize"], 2000);
        EXPECT_EQ(city[0]["pageIndex"], 1);
    }
}

// This screen treats the position differently from the tab: with the same film and fix, the tab
// leaves it out of the nearby and city requests, and this one sends it in both.
TEST_F(ChooseCinemaTest, AFilmsCinemasAskWithoutPositionExceptTheNearbyAndTheCity)
{
    locate(39.908, 116.397);
    auto screen = std::make_shared<TLChooseMovieVC>();
    screen->filmDetail = film("F7");
    push(screen);
    settle();
    // The checked access makes a request that was never sent fail the test with an exception
    // instead of reading past the end of the list.
    auto often = sent("cinema_getOftenGoList").at(0);
    EXPECT_EQ(often["coord"], "");
    EXPECT_EQ(often["filmID"], "F7");
    auto nearby = sent("cinema_getNearList").at(0);
    EXPECT_EQ(nearby["coord"], "39.908000,116.397000");
    EXPECT_EQ(nearby["filmID"], "F7");
    auto city = sent("cinema_getList").at(0);
    EXPECT_EQ(city["coord"], "39.908000,116.397000");
    EXPECT_EQ(city["cityRegionID"], "2");
    EXPECT_EQ(city["pageSize"], 10000);
    EXPECT_EQ(city["filmID"], "F7");
    // The two fixed sections come first, then the districts in the order their first cinemas
    // appear in the city reply: C1 opens 东城区, C2 opens 西城区, and C3 joins the first.
    EXPECT_EQ(screen->headKeyArray, (std::vector<std::string> { "常去影院", "附近影院", "东城区", "西城区" }));
    // The same cinema stands nearby and in its district; this list shows no distances.
    EXPECT_EQ(rowNames(screen->movieDic, "附近影院"), (std::vector<std::string> { "星光影城" }));
    EXPECT_EQ(rowNames(screen->movieDic, "东城区"), (std::vector<std::string> { "星光影城", "东方影城" }));
    window->layoutIfNeeded();
    auto cells = UIDriver::findAllByClass(screen->view(), "TLYingYuanCell");
    // Without this check the loop below would pass on a table that has no cells.
    ASSERT_FALSE(cells.empty());
    for (auto& cell : cells)
        EXPECT_TRUE(std::dynamic_pointer_cast<TLYingYuanCell>(cell)->distanceLabel->isHidden());
}

// Both lists take the replies as they come; the three are answered here in every order.
TEST_F(CinemasTabTest, SectionsKeepTheirOrderWhateverOrderTheRepliesCome)
{
    // A fix makes both screens ask for the nearby cinemas, so that three replies are due on each.
    locate(39.9, 116.4);
    // Nothing answers the first sends: the replies below are handed over in turn.
    answer("cinema_getOftenGoList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    answer("cinema_getNearList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    answer("cinema_getList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    std::vector<std::string> expected { "常去影院", "附近影院", "东城区", "西城区" };
    // Index 0 is the usual list, 1 the nearby and 2 the city. The array starts sorted, so the do
    // loop runs the first order and then the other five, until next_permutation wraps round to the
    // start and returns false.
    std::array<int, 3> order { 0, 1, 2 };
    do {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        auto tab = openTab();
        auto choose = std::make_shared<TLChooseMovieVC>();
        choose->filmDetail = film("F1");
        push(choose);
        settle();
        Json replies[] = { listReply(often), listReply(nearby), listReply(city) };
        // The requests stand in the same order as the replies, so one index picks a request and
        // its own answer. The raw pointers are borrowed from the two screens, which stay alive for
        // the whole pass.
        TLFMovieBaseReq* tabRequests[]
            = { tab->changQuYingYuanRequest.get(), tab->nearByYingYuanRequest.get(), tab->yingYuanRequest.get() };
        TLFMovieBaseReq* chooseRequests[] = { choose->changQuYingYuanRequest.get(), choose->nearByYingYuanRequest.get(),
            choose->yingYuanRequest.get() };
        // The refused answers have already come back by now. The flags are raised again by hand so
        // that each screen sees three requests under way and does not take the first reply for the
        // last.
        for (auto* request : tabRequests)
            request->isLoading = true;
        for (auto* request : chooseRequests)
            request->isLoading = true;
        for (int index : order) {
            tab->requestFinished(replies[index], *tabRequests[index]);
            choose->requestFinished(replies[index], *chooseRequests[index]);
        }
        EXPECT_EQ(tab->headKeyArray, expected);
        EXPECT_EQ(tab->selectedHeadKeyArray, expected);
        EXPECT_EQ(choose->headKeyArray, expected);
        // The district menu puts "全市" in front and leaves out the usual and nearby sections, which
        // are not districts.
        EXPECT_EQ(tab->searchV->arrQuYu, (std::vector<std::string> { "全市", "东城区", "西城区" }));
        EXPECT_EQ(tab->chooseTableView->numberOfSections(), 4);
        // Section 2 is 东城区, after the two fixed sections, and holds C1 and C3.
        EXPECT_EQ(tab->chooseTableView->numberOfRowsInSection(2), 2);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(CinemasTabTest, AnEmptyCityRecordsNothingAndSaysSoOnceAllAreBack)
{
    // The fixture's answers read these members when a request arrives, so they have to be emptied
    // before the screen opens.
    often = nearby = city = Json::array();
    locate(39.9, 116.4);
    auto screen = openTab();
    EXPECT_TRUE(screen->headKeyArray.empty());
    // The tab gives itself no page name for an empty city, unlike the list of a film's cinemas,
    // which is named and recorded even then.
    EXPECT_EQ(screen->strPageName, "");
    EXPECT_TRUE(tableRecords().empty());
    EXPECT_TRUE(emptyViewShows(screen));
    EXPECT_EQ(screen->chooseTableView->numberOfSections(), 0);
}

TEST_F(CinemasTabTest, ALastRequestThatFailsBringsNoEmptyViewNorDistricts)
{
    // There is no fix in this test, so only the usual and city requests take part, and both are
    // refused while the screen opens.
    answer("cinema_getOftenGoList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    answer("cinema_getList", [](const Json&) { return Json { { "isSuccess", "N" } }; });
    auto screen = openTab();
    // The usual cinemas come back empty while the city is still loading; the city then fails.
    screen->changQuYingYuanRequest->isLoading = screen->yingYuanRequest->isLoading = true;
    // An empty success alone does not settle that the city is empty, because the city request is
    // still marked as loading.
    screen->requestFinished(listReply(Json::array()), *screen->changQuYingYuanRequest);
    screen->requestFail(Json { { "isSuccess", "N" } }, *screen->yingYuanRequest);
    // All requests are back and there is nothing to list, but the last to end was a failure, and
    // the empty view is judged only when a success comes in.
    EXPECT_TRUE(screen->justAllRequestBack());
    EXPECT_FALSE(emptyViewShows(screen));
    // Not even "全市" is offered, since no city list has come in to build the menu from.
    EXPECT_TRUE(screen->searchV->arrQuYu.empty());
    // The same answers the other way round: the empty success comes last and says the city is empty.
    screen->changQuYingYuanRequest->isLoading = screen->yingYuanRequest->isLoading = true;
    screen->requestFail(Json { { "isSuccess", "N" } }, *screen->yingYuanRequest);
    // Now no request is left loading when the empty success arrives, so the same two answers lead
    // to the empty view.
    screen->requestFinished(listReply(Json::array()), *screen->changQuYingYuanRequest);
    EXPECT_TRUE(emptyViewShows(screen));
}

TEST_F(ChooseCinemaTest, AnEmptyCityStillRecordsThePageAndALaterSectionHidesTheEmptyView)
{
    often = nearby = city = Json::array();
    auto screen = std::make_shared<TLChooseMovieVC>();
    screen->filmDetail = film("F1");
    screen->strLastVPageName = "电影票:影片:热映影片:F1";
    push(screen);
    settle();
    EXPECT_EQ(screen->strPageName, "电影票:影院:立即购票:影院列表");
    auto records = tableRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "电影票:影院:立即购票:影院列表");
    EXPECT_TRUE(emptyViewShows(screen));

    // The request has already ended, so its flag is raised again before a second reply is handed
    // over.
    screen->changQuYingYuanRequest->isLoading = true;
    // The cinema has no district, which makes no difference here: the usual cinemas go under their
    // fixed title and are not grouped by region.
    screen->requestFinished(listReply(Json::array({ cinema("C9", "常去的影城") })), *screen->changQuYingYuanRequest);
    EXPECT_FALSE(emptyViewShows(screen));
    EXPECT_EQ(screen->headKeyArray, std::vector<std::string> { "常去影院" });
}

TEST_F(CinemasTabTest, AKeywordNarrowsEverySectionAndTheDistrictsShowWhatWasLastStored)
{
    // Added last on purpose. A cinema without a district id opens a group for the whole city, and
    // if it came first the later Beijing cinemas would join that group instead of forming
    // districts.
    city.push_back(cinema("C4", "首都电影资料馆"));
    auto screen = openTab();
    ASSERT_EQ(screen->headKeyArray, (std::vector<std::string> { "常去影院", "东城区", "西城区", "北京市" }));
    auto field = screen->searchV->sBar->searchTextField;
    // The bar reports the keys of a turn of the main loop when it ends.
    auto turn = [] { NSRunLoop::mainRunLoop().runOnce(); };
    ASSERT_TRUE(UIDriver::typeText(field, "影城"));
    turn();
    // The name of C4 contains 影 but not 影城, so its section 北京市 is the one that drops out.
    EXPECT_EQ(screen->selectedHeadKeyArray, (std::vector<std::string> { "常去影院", "东城区", "西城区" }));
    EXPECT_EQ(rowNames(screen->searchMovieDic, "东城区"), (std::vector<std::string> { "星光影城", "东方影城" }));

    // The match is exact in letter case.
    ASSERT_TRUE(UIDriver::deleteBackward(field, 2));
    ASSERT_TRUE(UIDriver::typeText(field, "imax"));
    // The deletion and the new keyword fall in the same turn, so the bar reports "imax" and not
    // the empty text between them, which would have restored the full lists.
    turn();
    EXPECT_TRUE(screen->selectedHeadKeyArray.empty());
    ASSERT_TRUE(UIDriver::deleteBackward(field, 4));
    ASSERT_TRUE(UIDriver::typeText(field, "星光"));
    turn();
    // Only C1 carries 星光, so the other sections vanish from the keys and 东城区 shrinks from two rows
    // to one.
    EXPECT_EQ(screen->selectedHeadKeyArray, std::vector<std::string> { "东城区" });
    EXPECT_EQ(rowNames(screen->searchMovieDic, "东城区"), std::vector<std::string> { "星光影城" });

    // "全市" shows every section: the narrowed one as narrowed, the others as the last keyword left them.
    screen->quYuSelected("全市");
    EXPECT_EQ(screen->selectedHeadKeyArray, screen->headKeyArray);
    // Choosing a district only changes which sections are shown and does not filter the rows
    // again, so 东城区 keeps its single match.
    EXPECT_EQ(rowNames(screen->searchMovieDic, "东城区"), std::vector<std::string> { "星光影城" });
    // No keyword matched this section, and a section without a match keeps the rows it had, so its
    // full list comes back.
    EXPECT_EQ(rowNames(screen->searchMovieDic, "北京市"), std::vector<std::string> { "首都电影资料馆" });
    // An empty district name works like "全市".
    screen->quYuSelected("");
    EXPECT_EQ(screen->selectedHeadKeyArray, screen->headKeyArray);
    screen->quYuSelected("西城区");
    EXPECT_EQ(screen->selectedHeadKeyArray, std::vector<std::string> { "西城区" });
    EXPECT_EQ(screen->searchV->labQuYu->text(), "西城区");
    EXPECT_EQ(screen->chooseTableView->numberOfSections(), 1);

    // Emptying the keyword shows everything again.
    screen->searchYinYuantext("");
    // Unlike "全市", an empty keyword also refills the rows from the full lists, so 东方影城 is back in
    // its district.
    EXPECT_EQ(screen->selectedHeadKeyArray, screen->headKeyArray);
    EXPECT_EQ(rowNames(screen->searchMovieDic, "东城区"), (std::vector<std::string> { "星光影城", "东方影城" }));
}

TEST_F(CinemasTabTest, OnlyANearbyCinemaHandsTheDeviceCityToItsDetail)
{
    locate(39.9, 116.4);
    auto screen = openTab(film("F1"));
    // A film's list shows the distances of a located device.
    auto cells = UIDriver::findAllByClass(screen->view(), "TLYingYuanCell");
    ASSERT_FALSE(cells.empty());
    EXPECT_FALSE(std::dynamic_pointer_cast<TLYingYuanCell>(cells[0])->distanceLabel->isHidden());
    // Section 1 is the nearby one. Its detail is given city 17, where the device is, and not city
    // 2, which the tab is listing.
    ASSERT_TRUE(UIDriver::selectRow(screen->chooseTableView, NSIndexPath::indexPathForRow(0, 1)));
    EXPECT_EQ(detailLog(),
        (std::vector<std::string> { "TLYingYuanDetailVC.cinemaId=C1", "TLYingYuanDetailVC.strCityID=17",
            "TLYingYuanDetailVC.filmDetail=<TLMovieDetailItem>", "TLYingYuanDetailVC.cinemaName=星光影城",
            "TLYingYuanDetailVC.strLastVPageName=电影票:影院:立即购票:影院列表" }));
    // The pushed detail has to finish appearing and be popped again, so that the list is on top
    // for the second choice. The log is then emptied to hold only that choice's settings.
    UIViewController::finishTransitionsInFlight();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    ScreenStandIns::reset();
    // The same cinema C1, chosen from its district: no strCityID is handed over, so the section
    // decides this and not the cinema.
    ASSERT_TRUE(UIDriver::selectRow(screen->chooseTableView, NSIndexPath::indexPathForRow(0, 2)));
    EXPECT_EQ(detailLog(),
        (std::vector<std::string> { "TLYingYuanDetailVC.cinemaId=C1",
            "TLYingYuanDetailVC.filmDetail=<TLMovieDetailItem>", "TLYingYuanDetailVC.cinemaName=星光影城",
            "TLYingYuanDetailVC.strLastVPageName=电影票:影院:立即购票:影院列表" }));
}

TEST_F(CinemasTabTest, ACityChangeResetsTheBarAndListsTheNewCity)
{
    auto screen = openTab();
    // A keyword and a district are set first, so that the reset has something to undo.
    ASSERT_TRUE(UIDriver::typeText(screen->searchV->sBar->searchTextField, "星光"));
    NSRunLoop::mainRunLoop().runOnce();
    screen->quYuSelected("东城区");
    // The new answers must be in place before the change is posted, because the screen asks for
    // its lists again in response.
    city = Json::array({ cinema("C301", "外滩光影影城", "301", "黄浦区") });
    often = Json::array();
    TLBaiduLocationManager::postCityChange(TLCityListItem::itemWith("3", "上海市"));
    settle();
    auto label = std::dynamic_pointer_cast<UILabel>(screen->titleRightView->viewWithTag(TLYingYuanVC::cityLabelTag));
    EXPECT_EQ(label->text(), "上海市");
    EXPECT_EQ(location->cityDetail->regionID, "3");
    // This is the bar's caption when no district is chosen.
    EXPECT_EQ(screen->searchV->labQuYu->text(), "区域");
    EXPECT_EQ(screen->searchV->sBar->searchTextField->text(), "");
    // The first city request went out for Beijing when the tab opened, so the latest one is the
    // one to check.
    EXPECT_EQ(sent("cinema_getList").back()["cityRegionID"], "3");
    EXPECT_EQ(screen->headKeyArray, std::vector<std::string> { "黄浦区" });
    EXPECT_EQ(screen->searchV->arrQuYu, (std::vector<std::string> { "全市", "黄浦区" }));
}

TEST_F(CinemasTabTest, TheCityNameOpensTheCityScreenWhoseChoiceReachesTheTab)
{
    auto screen = openTab();
    ASSERT_TRUE(UIDriver::tap(screen->titleRightView));
    UIViewController::finishTransitionsInFlight();
    // The city screen must have finished its push by now, or the top screen would not yet be the
    // one to cast. A failed cast gives null, which the next line catches.
    auto cities = std::dynamic_pointer_cast<TLCityListVC>(navigation->topViewController());
    ASSERT_TRUE(cities);
    EXPECT_EQ(cities->cityName, "北京市");
    cities->selectCity(TLCityListItem::itemWith("3", "上海市"));
    UIViewController::finishTransitionsInFlight();
    settle();
    EXPECT_EQ(screen->currentCityDetail->regionName, "上海市");
    EXPECT_EQ(sent("cinema_getList").back()["cityRegionID"], "3");
}

TEST_F(CinemasTabTest, ALocationResultAsksAgainAndRebuildsEverySection)
{
    auto screen = openTab();
    screen->quYuSelected("西城区");
    ASSERT_EQ(sent("cinema_getNearList").size(), 0u);
    // The notice carries only a state, so the position has to be stored in the location manager
    // before it is posted.
    locate(39.9, 116.4);
    NSNotificationCenter::defaultCenter().postNotificationName(
        TLBaiduLocationManager::locationNotification, nullptr, { { "state", 1 } });
    // The sections are emptied at once and come back unfiltered; the bar keeps its district until then.
    EXPECT_TRUE(screen->headKeyArray.empty());
    EXPECT_EQ(screen->searchV->labQuYu->text(), "西城区");
    settle();
    EXPECT_EQ(sent("cinema_getNearList").size(), 1u);
    // One city request from opening the tab and one from the notice: the whole set is asked for
    // again, not just the nearby cinemas.
    EXPECT_EQ(sent("cinema_getList").size(), 2u);
    // The rebuilt list shows every section again, although 西城区 was chosen before the notice.
    EXPECT_EQ(screen->selectedHeadKeyArray, (std::vector<std::string> { "常去影院", "附近影院", "东城区", "西城区" }));
}

TEST_F(CinemasTabTest, AScreenFromAWebPageOnlyGainsTheNearbySectionOnAFix)
{
    auto screen = openTab(nullptr, true);
    // This notice comes while the device still has no fix, and it must not lead to a nearby
    // request.
    NSNotificationCenter::defaultCenter().postNotificationName(
        TLBaiduLocationManager::locationNotification, nullptr, { { "state", 2 } });
    settle();
    EXPECT_EQ(sent("cinema_getNearList").size(), 0u);
    locate(39.9, 116.4);
    NSNotificationCenter::defaultCenter().postNotificationName(
        TLBaiduLocationManager::locationNotification, nullptr, { { "state", 1 } });
    settle();
    EXPECT_EQ(sent("cinema_getNearList").size(), 1u);
    // The lists already shown are not asked for again, whereas a tab that was not opened from a
    // web page reloads them all.
    EXPECT_EQ(sent("cinema_getList").size(), 1u);
    // The late section takes its fixed place after the usual cinemas instead of being added at the
    // end.
    EXPECT_EQ(screen->headKeyArray, (std::vector<std::string> { "常去影院", "附近影院", "东城区", "西城区" }));
}

TEST_F(ChooseCinemaTest, AScreenFromAWebPageAsksForTheNearbyCinemasOnceOnALateFix)
{
    // Opened beside the web screen for comparison: it has the same film but must not react to the
    // notices.
    auto plain = std::make_shared<TLChooseMovieVC>();
    plain->filmDetail = film("F1");
    push(plain);
    auto fromWeb = std::make_shared<TLChooseMovieVC>();
    fromWeb->filmDetail = film("F1");
    fromWeb->fromWap = true;
    push(fromWeb);
    settle();
    locate(39.9, 116.4);
    // The second round repeats the same notice to show that the request is not sent again.
    for (int notice = 0; notice < 2; ++notice) {
        NSNotificationCenter::defaultCenter().postNotificationName(
            TLBaiduLocationManager::locationNotification, nullptr, { { "state", 1 } });
        settle();
    }
    // Only the screen from the web page listens, and only its first notice asks.
    EXPECT_EQ(sent("cinema_getNearList").size(), 1u);
    // One city request for each of the two screens, both sent on opening; the notices add none.
    EXPECT_EQ(sent("cinema_getList").size(), 2u);
    EXPECT_EQ(fromWeb->headKeyArray, (std::vector<std::string> { "常去影院", "附近影院", "东城区", "西城区" }));
    EXPECT_EQ(plain->headKeyArray, (std::vector<std::string> { "常去影院", "东城区", "西城区" }));
}

TEST_F(ChooseCinemaTest, ACinemaOpensItsDetailForTheFilm)
{
    auto screen = std::make_shared<TLChooseMovieVC>();
    screen->filmDetail = film("F1");
    push(screen);
    // Chosen when only the usual cinemas have come: no page name to hand on yet.
    screen->requestFinished(listReply(often), *screen->changQuYingYuanRequest);
    // The screen is pushed but not settled, so the usual cinemas just handed over are its only
    // section, and section 0 is theirs.
    ASSERT_TRUE(UIDriver::selectRow(screen->chooseTableView, NSIndexPath::indexPathForRow(0, 0)));
    // The name is set before the film here, while the tab sets the film first. The log keeps the
    // order of the settings, so the two expectations differ.
    EXPECT_EQ(detailLog(),
        (std::vector<std::string> { "TLYingYuanDetailVC.cinemaId=C9", "TLYingYuanDetailVC.cinemaName=常去的影城",
            "TLYingYuanDetailVC.filmDetail=<TLMovieDetailItem>", "TLYingYuanDetailVC.strLastVPageName=" }));
    // Lets the answers still under way arrive while the screen and the fixture exist.
    settle();
}

TEST_F(CinemasTabTest, BackShowsTheFilmsTabOnTheTabAndPopsElsewhere)
{
    auto root = std::make_shared<TLMovieTabBarC>();
    push(root);
    root->jumpToIndex(1);
    settle();
    // Index 1 of the tab bar holds a navigation controller whose first screen is the cinemas tab.
    auto stack = std::dynamic_pointer_cast<UINavigationController>(root->viewControllers().at(1));
    auto tab = std::dynamic_pointer_cast<TLYingYuanVC>(stack->viewControllers().front());
    // Asking for the view also loads it if that has not happened yet, so the screen is set up
    // before its back button is used.
    ASSERT_TRUE(tab && tab->view());
    settle();
    tab->btnClickBack(*std::make_shared<UIButton>());
    EXPECT_EQ(root->selectedIndex(), 0);

    // The same class opened for a film and pushed above the tab: here back must pop one screen,
    // leaving the tab alone on its stack, instead of switching tabs.
    auto forFilm = std::make_shared<TLYingYuanVC>();
    forFilm->filmDetail = film("F1");
    stack->pushViewController(forFilm, false);
    UIViewController::finishTransitionsInFlight();
    forFilm->btnClickBack(*std::make_shared<UIButton>());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(stack->viewControllers().size(), 1u);
}

TEST_F(CinemasTabTest, LeavingEmptiesTheKeywordButKeepsTheFilter)
{
    auto screen = openTab();
    ASSERT_TRUE(UIDriver::typeText(screen->searchV->sBar->searchTextField, "星光"));
    NSRunLoop::mainRunLoop().runOnce();
    // Any pushed screen will do, since it is enough that the tab is covered.
    push(std::make_shared<SBViewController>());
    EXPECT_EQ(screen->searchV->sBar->searchTextField->text(), "");
    // The text is cleared without being treated as a new search, so the list is still narrowed to
    // the one matching section although the field is empty.
    EXPECT_EQ(screen->selectedHeadKeyArray, std::vector<std::string> { "东城区" });
}
