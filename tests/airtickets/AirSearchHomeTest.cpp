// The flight search home and its two form pages against the loopback back end on a manual clock: the stored
// search, the cities, the days, the cabin, the banner, the search hand-off and the way back.

#include "src/airtickets/api/TLFJPAdListRequest.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPHomeVC.h"
#include "src/airtickets/search/TLFJPMainPageView.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/airtickets/search/TLFJPSearchCityVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/analytics/TrackingRecords.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The app's part of a bus call, recorded: "<manager> <selector> <arguments>"; a call for an answer gets the
// tracking dictionary {"title": first argument}.
class AirHomeAppDelegate : public NSObject, public UIApplicationDelegate {
    // This is the class to which the registration further down attaches the two bus selectors.
    TULO_OBJECT(AirHomeAppDelegate, NSObject)
public:
    // Toasts go on the app's window.
    Ref<UIWindow> window() const override { return appWindow; }
    // This stays null until the fixture has built its window, which happens after the delegate is
    // installed.
    Ref<UIWindow> appWindow;
    std::vector<std::string> calls;
};

// Expects the manager, the selector and an argument object, in that order. The returned dictionary
// matters as much as the recorded line: a caller can pass it on to its next bus call, where a test
// finds it again.
Value recordBusCall(AirHomeAppDelegate& delegate, const Values& arguments)
{
    auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
    // A manager or selector that is not a string is recorded as an empty text instead of stopping
    // the test.
    auto text = [](const Value& value) {
        auto json = value.jsonOr(Json());
        return json.is_string() ? json.get<std::string>() : std::string();
    };
    auto line = text(arguments.at(0)) + " " + text(arguments.at(1));
    Json first;
    // Without an argument object the loop runs over an empty list, so the line ends after the
    // selector and the title stays null.
    for (auto& argument : parameters ? parameters->values : Values {}) {
        // Objects have no text that could be compared, so only their position is kept. The others
        // are dumped as JSON, whose quotes keep an empty string visible as "" in the line.
        line += " " + (argument.isObject() ? std::string("<object>") : argument.jsonOr(Json()).dump());
        // The title is the first argument whose JSON is not null; nulls in front of it are passed
        // over.
        if (first.is_null())
            first = argument.jsonOr(Json());
    }
    delegate.calls.push_back(line);
    return Value(Json { { "title", first } });
}

}

TULO_REGISTER_CLASS(AirHomeAppDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](AirHomeAppDelegate& delegate, const Values& arguments) {
            // This selector is a call without an answer, so it is recorded and the dictionary is
            // dropped.
            recordBusCall(delegate, arguments);
            return Value();
        }),
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](AirHomeAppDelegate& delegate, const Values& arguments) { return recordBusCall(delegate, arguments); }))

namespace {

// Ten in the morning of the day, Beijing time.
double morningOf(const std::string& day)
{
    // 36000 seconds are the ten hours after the day's midnight. At that hour Beijing and UTC are
    // on the same date, so "today" does not hang on the time zone.
    return WQCalendarLogic::dateFromString(day)->timeIntervalSince1970() + 36000;
}

// A missing label turns into a text that no expectation contains, so the comparison fails with a
// readable message instead of a crash.
std::string text(const Ref<UILabel>& label) { return label ? label->text() : std::string("<none>"); }

}

// Each test runs the real home inside a navigation controller, against a local back end and a
// clock that stands still. A test opens a home, acts on it through its methods or through touches,
// and reads the outcome from its fields, the stored record, the screen log or the bus calls.
// Opening again pushes another home on top of the earlier ones, which is how a later start of the
// search is played.
class AirSearchHomeTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        ASSERT_TRUE(backEnd.start());
        // The address is taken from the back end after its start and has to be set before a home
        // sends its first request.
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // The banner test picks these by index: 0 has no real link, 1 has a web link with a blank
        // before it and a line break after it, and 2 has a script in place of a link.
        ads = Json::array({ { { "aid", 1 }, { "name", "无链接" }, { "pul", "" }, { "plk", "#" } },
            { { "aid", 2 }, { "name", "春运" }, { "pul", "" }, { "plk", " https://m.tulo.example/a.html\n" } },
            { { "aid", 3 }, { "name", "脚本" }, { "pul", "" }, { "plk", "javascript:alert(1)" } } });
        backEnd.routeOthers([this](const RecordedRequest& request) {
            // The list is read anew for every request, so a test that replaces it changes what the
            // next home receives. Any other path is answered with an empty list of cities.
            Json data = request.path == "/travel_api/tuload/getAd" ? ads.get() : Json { { "cities", Json::array() } };
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", data } }.dump() };
        });
        appDelegate = std::make_shared<AirHomeAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        // The result list is swapped for a screen that only logs its creation and these two
        // properties, so a search ends at the hand-off.
        ScreenStandIns::replaceScreen("TLFJPHangBanListVC", { "arrSearchParams", "strLastViewPageName" });
        ScreenStandIns::reset();
        // The day is chosen in a leap year just before the end of February, so the default days
        // run across 29 February.
        Clock::useManual(morningOf("2024-02-27"));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        navigation = std::make_shared<SBNavigationController>();
        root = std::make_shared<SBViewController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Pushes and pops still under way are ended first, while the window and the screens are in
        // place.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        // Open requests get their replies before the server goes away.
        TestSupport::settleNetwork();
        backEnd.stop();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        ScreenStandIns::restoreReplaced();
        NSBundle::resetForTesting();
        TrackingTest::TearDown();
    }

    // Both properties are set before the push, since the screen reads them as it comes up. On
    // return the advertisements have arrived and the home is laid out for them.
    Ref<TLFJPHomeVC> open(long long jumpType = 0, const std::string& lastPage = "")
    {
        auto home = std::make_shared<TLFJPHomeVC>();
        home->jumpType = jumpType;
        home->strLastViewPageName = lastPage;
        navigation->pushViewController(home, false);
        UIViewController::finishTransitionsInFlight();
        EXPECT_TRUE(TestSupport::settleNetwork());
        // The banner request's indicator fades out.
        Clock::advance(1);
        return home;
    }

    // Ending the transitions first makes the navigation's top screen the one a user would end up
    // on. A top screen of another type gives null, which the callers check.
    template <class Screen> Ref<Screen> top()
    {
        UIViewController::finishTransitionsInFlight();
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }

    static Json record() { return TLBTool::getNSUserDefaultsValueForKey(TLFJPHomeVC::lastSelectCityKey); }

    FakeBackEnd backEnd;
    ServerShared<Json> ads;
    Ref<AirHomeAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<SBViewController> root;
};

TEST_F(AirSearchHomeTest, FirstStartWritesTheRecordAndAPastOneMovesOnlyTheDays)
{
    auto home = open();
    EXPECT_EQ(
        home->strStartCityName + home->strStartCityId + home->strEndCityName + home->strEndCityId, "北京BJS上海SHH");
    // Today is 27 February: the outward day is tomorrow, the 28th, and the return day two days
    // later, 28 + 2, which is 1 March in a leap year.
    EXPECT_EQ(home->goDate->toString() + " " + home->backDate->toString(), "2024-02-28 2024-03-01");
    EXPECT_EQ(record(),
        (Json { { "startCityName", "北京" }, { "startCityId", "BJS" }, { "endCityName", "上海" },
            { "endCityId", "SHH" }, { "goDate", "2024-02-28" }, { "backDate", "2024-03-01" },
            { "cangWei", "不限舱位" } }));
    // The one-way form names the day, the return form the legs.
    EXPECT_EQ(text(home->pageViewLeft->labStartDate) + text(home->pageViewLeft->labStartWeek), "02/28明天");
    EXPECT_EQ(text(home->pageViewRight->labStartWeek) + text(home->pageViewRight->labEndDate)
            + text(home->pageViewRight->labEndWeek),
        "去程03/01返程");
    EXPECT_EQ(text(home->pageViewLeft->labCangWei), "不限舱位");

    // A search made for today: the next start moves the days and keeps the rest, the stored days too.
    Json searched { { "startCityName", "广州" }, { "startCityId", "CAN" }, { "endCityName", "成都" },
        { "endCityId", "CTU" }, { "goDate", "2024-02-27" }, { "backDate", "2024-02-29" }, { "cangWei", "" } };
    TLBTool::setNSUserDefaultsValue(searched, TLFJPHomeVC::lastSelectCityKey);
    home = open();
    EXPECT_EQ(home->goDate->toString() + " " + home->backDate->toString(), "2024-02-28 2024-03-01");
    EXPECT_EQ(text(home->pageViewLeft->labStartCity) + text(home->pageViewRight->labEndCity), "广州成都");
    EXPECT_EQ(home->strSelectCangWei, "不限舱位");
    // The empty cabin is the one entry written back, as the default choice. The record keeps 27
    // and 29 February although the screen already shows 28 February and 1 March.
    searched["cangWei"] = "不限舱位";
    EXPECT_EQ(record(), searched);

    // A search for a later day is restored as it was.
    searched["goDate"] = "2024-03-10";
    searched["backDate"] = "2024-03-12";
    searched["cangWei"] = "经济舱";
    // 10 March lies after today, so neither day is moved and the stored cabin reaches the form.
    TLBTool::setNSUserDefaultsValue(searched, TLFJPHomeVC::lastSelectCityKey);
    home = open();
    EXPECT_EQ(home->goDate->toString() + " " + home->backDate->toString(), "2024-03-10 2024-03-12");
    EXPECT_EQ(text(home->pageViewLeft->labCangWei), "经济舱");
}

TEST_F(AirSearchHomeTest, TheOneWayDayMovesTheReturnDayWithinTheBookableYear)
{
    struct Case {
        const char* today;
        const char* picked;
        const char* back;
    };
    // The return day moves only when the picked day is past it, and then to two days after the
    // pick. In the first row 5 March is later than the default 1 March, so it becomes 7 March; a
    // pick on 1 March or before leaves 1 March alone. In the fourth row 27 February 2025 plus two
    // would be 1 March, so the last bookable day caps it at the 28th.
    for (const auto& row : std::vector<Case> { { "2024-02-27", "2024-03-05", "2024-03-07" },
             { "2024-02-27", "2024-03-01", "2024-03-01" }, { "2024-02-27", "2024-02-29", "2024-03-01" },
             // On 29 February the last bookable day is 28 February next year.
             { "2024-02-29", "2025-02-27", "2025-02-28" }, { "2023-03-01", "2024-02-27", "2024-02-29" } }) {
        SCOPED_TRACE(row.picked);
        // The home opened for the row before left its search in the record; without this the row
        // would not start from the default days.
        TLBTool::removeNSUserDefaultsDataForKey(TLFJPHomeVC::lastSelectCityKey);
        Clock::useManual(morningOf(row.today));
        auto home = open();
        // "3" is the day area of the one-way form and leads to the calendar for a single day, type
        // 0; "4" below leads to the one for two days, type 1.
        home->subViewBtnClick("3");
        auto calendar = top<TLFJPRiLiDateSelectVC>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->type, 0);
        EXPECT_EQ(calendar->goDate->toString(), home->goDate->toString());
        calendar->selectDate(CalendarDayModel::calendarDayWithDate(*WQCalendarLogic::dateFromString(row.picked)));
        EXPECT_EQ(top<TLFJPHomeVC>(), home);
        EXPECT_EQ(
            home->goDate->toString() + " " + home->backDate->toString(), std::string(row.picked) + " " + row.back);
        // The return form shows month and day only: "2024-03-07" gives "03" and "07", hence
        // "03/07".
        EXPECT_EQ(text(home->pageViewRight->labEndDate),
            std::string(row.back).substr(5, 2) + "/" + std::string(row.back).substr(8));
    }
    // The return form hands both days to the two-day calendar and takes both back.
    auto home = top<TLFJPHomeVC>();
    // No new home is opened here; the one from the last row is still on top and keeps its days.
    home->subViewBtnClick("4");
    auto calendar = top<TLFJPRiLiDateSelectVC>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->type, 1);
    // This compares the references, so the calendar must hold the very day object of the home.
    EXPECT_EQ(calendar->backDate, home->backDate);
    calendar->selectDateBlock(
        CalendarDayModel::calendarDayWithYear(2024, 3, 2), CalendarDayModel::calendarDayWithYear(2024, 3, 9));
    EXPECT_EQ(home->goDate->toString() + " " + home->backDate->toString(), "2024-03-02 2024-03-09");
}

TEST_F(AirSearchHomeTest, CitiesComeFromThePickerAndSwapOnBothForms)
{
    auto home = open();
    auto tapped = UIDriver::tap(UIDriver::findByTag(home->pageViewLeft, TLFJPMainPageView::endCityTag));
    ASSERT_TRUE(tapped) << tapped.error().message;
    auto picker = top<TLFJPSearchCityVC>();
    ASSERT_TRUE(picker);
    // Style 1 marks the picker as asking for the arrival city.
    EXPECT_EQ(picker->style, 1);
    auto city = [](const char* name, const char* code) {
        auto model = std::make_shared<TLFJPSearchCityListModel>();
        model->cn = name;
        model->cc = code;
        return model;
    };
    // The same city at both ends: the home says so when it shows again, and keeps its cities.
    picker->selectCity(city("北京", "BJS"));
    EXPECT_EQ(top<TLFJPHomeVC>(), home);
    Clock::advance(0);
    auto shown = UIDriver::visibleTexts(window);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "出发和到达不能为同一个城市!"), shown.end());
    EXPECT_EQ(home->strEndCityName, "上海");
    home->subViewBtnClick("2");
    picker = top<TLFJPSearchCityVC>();
    ASSERT_TRUE(picker);
    picker->selectCity(city("广州", "CAN"));
    EXPECT_EQ(home->strEndCityName + home->strEndCityId, "广州CAN");
    // The city was changed for the search as a whole, so the form that is not in view has to show
    // it as well.
    EXPECT_EQ(text(home->pageViewRight->labEndCity), "广州");

    // A swap runs 0.3 s with the button off; the block swaps the search and the other form follows. The home comes
    // to rest from the picker first.
    UIViewController::finishTransitionsInFlight();
    auto button = home->pageViewLeft->btnChangeCity;
    ASSERT_TRUE(UIDriver::tap(button));
    // With the button off, a second tap cannot start another swap in the middle of this one.
    EXPECT_FALSE(button->isEnabled());
    // The other form plays the swap once this one's has ended.
    Clock::advance(0.3);
    EXPECT_TRUE(button->isEnabled());
    Clock::advance(0.3);
    // The tag flips between 0 and 1 with each swap, and the second swap below brings it back to 0.
    EXPECT_EQ(button->tag, 1);
    EXPECT_EQ(home->strStartCityName + home->strStartCityId + home->strEndCityName, "广州CAN北京");
    for (auto& page : { home->pageViewLeft, home->pageViewRight }) {
        EXPECT_EQ(text(page->labStartCity) + text(page->labEndCity), "广州北京");
        // The texts alone would not reveal labels left crossed by the animation, so the departure
        // city must also stand to the left.
        EXPECT_LT(page->labStartCity->frame().origin.x, page->labEndCity->frame().origin.x);
    }
    ASSERT_TRUE(UIDriver::tap(button));
    // The two animations of 0.3 seconds are passed in one step of 0.6.
    Clock::advance(0.6);
    EXPECT_EQ(button->tag, 0);
    EXPECT_EQ(home->strStartCityName, "北京");
}

TEST_F(AirSearchHomeTest, APressedAreaLooksPressedUntilTheFingerLeavesIt)
{
    auto home = open();
    auto cabin = UIDriver::findByTag(home->pageViewLeft, TLFJPMainPageView::cangWeiTag);
    ASSERT_TRUE(UIDriver::touchDown(cabin));
    // The colours are dereferenced to compare their values, not the objects. Pressed text is the
    // lighter grey of 0.4, text at rest the darker 0.2.
    EXPECT_EQ(*home->pageViewLeft->labCangWei->textColor(), *UIColor::colorWithWhite(0.4, 1));
    EXPECT_EQ(UIDriver::findAllByImageName(home->pageViewLeft, "TLFJP_tianxiesanjiao_s").size(), 1u);
    // The finger leaves the area before it lifts, so the touch is no tap: the look goes back and
    // no picker opens.
    ASSERT_TRUE(UIDriver::dragOut());
    ASSERT_TRUE(UIDriver::release());
    EXPECT_EQ(*home->pageViewLeft->labCangWei->textColor(), *UIColor::colorWithWhite(0.2, 1));
    EXPECT_TRUE(UIDriver::findAllByImageName(home->pageViewLeft, "TLFJP_tianxiesanjiao_s").empty());
    EXPECT_FALSE(home->pickerV);

    // A tap opens the cabin picker on the current choice; its answer goes to both forms.
    ASSERT_TRUE(UIDriver::tap(cabin));
    ASSERT_TRUE(home->pickerV);
    EXPECT_EQ(home->pickerV->selectedValue, std::vector<std::string> { "不限舱位" });
    // The choice is set and confirmed directly on the home's picker, without turning its wheel.
    // The home lets go of the picker afterwards, so the next tap can open a new one.
    home->pickerV->setSelectedValue({ "头等舱/商务舱" });
    home->pickerFinished(*home->pickerV);
    EXPECT_FALSE(home->pickerV);
    EXPECT_EQ(text(home->pageViewRight->labCangWei), "头等舱/商务舱");
}

TEST_F(AirSearchHomeTest, SearchHandsTheListItsTextsAndKeepsTheRecord)
{
    // A cabin name the table does not know gives the same empty code as no preference.
    for (const auto& [cabin, code] : std::vector<std::pair<std::string, std::string>> { { "不限舱位", "" },
             { "经济舱", "Y" }, { "头等舱", "F" }, { "商务舱", "C" }, { "头等舱/商务舱", "A" }, { "其他", "" } })
        EXPECT_EQ(TLFJPHomeVC::cabinCode(cabin), code) << cabin;

    auto home = open();
    // The cabin is changed behind the forms, after the home wrote its record; finding it in the
    // record below shows that the search itself saves.
    home->strSelectCangWei = "经济舱";
    ScreenStandIns::reset();
    home->searchBtnClick(*home->btnSearch);
    // A one-way search hands over six texts: the two city codes, the day, the cabin code and the
    // two city names.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFJPHangBanListVC init",
            R"(TLFJPHangBanListVC.arrSearchParams=["BJS","SHH","2024-02-28","Y","北京","上海"])",
            "TLFJPHangBanListVC.strLastViewPageName=机票:搜索首页:单程机票" }));
    EXPECT_EQ(record()["cangWei"], "经济舱");
    navigation->popViewControllerAnimated(false);

    // A swipe to the return form searches a return trip, with the page name of the tab last chosen.
    home->scrvMain->setContentOffset(CGPointMake(home->scrvMain->bounds().size.width, 0), false);
    // Moving the offset in code is no finger swipe, so the end of the glide is reported by hand;
    // the home then takes the page, one width along, as tab 1.
    home->scrollViewDidEndDecelerating(*home->scrvMain);
    EXPECT_EQ(home->indexSelect, 1);
    ScreenStandIns::reset();
    home->searchBtnClick(*home->btnSearch);
    // A return search has seven texts, with the return day put between the cabin code and the city
    // names.
    EXPECT_EQ(ScreenStandIns::log().at(1),
        R"(TLFJPHangBanListVC.arrSearchParams=["BJS","SHH","2024-02-28","Y","2024-03-01","北京","上海"])");
    EXPECT_EQ(ScreenStandIns::log().at(2), "TLFJPHangBanListVC.strLastViewPageName=机票:搜索首页:单程机票");
}

TEST_F(AirSearchHomeTest, TheBannerOpensOnlyWebLinks)
{
    auto home = open();
    ASSERT_TRUE(home->viewAd);
    double width = UIScreen::mainScreen()->bounds().size.width;
    // The banner keeps a shape of 320 by 50 and the tabs sit below it: on a screen 320 wide they
    // start at 64 + 50 = 114.
    EXPECT_EQ(home->segView->frame().origin.y, 64 + width * 50 / 320);
    EXPECT_EQ(home->btnSearch->frame().origin.y, CGRectGetMaxY(home->scrvMain->frame()) + 20);
    // Besides the two entries without a web link, 3 is one past the end of the list and -1 lies
    // before its start; none of them may reach the bus.
    for (int index : { 0, 2, 3, -1 })
        home->AdImagesClick(index);
    EXPECT_TRUE(appDelegate->calls.empty());
    home->AdImagesClick(1);
    // The order counts: the first call fetches the tracking dictionary, and the second passes it
    // on as its last argument. The blank and the line break around the link are gone.
    EXPECT_EQ(appDelegate->calls,
        (std::vector<std::string> {
            R"(TLMAirTicketManager getCuXiaoListBCL:eVar3:prop27: "春运" "" "机票:搜索首页:单程机票")",
            R"(TLMAirTicketManager pushTLWebViewControllerFromNav:URL:title:dicWebBCL: <object> "https://m.tulo.example/a.html" "春运" {"title":"春运"})" }));

    // Without advertisements the tabs stay under the bar.
    ads = Json::array();
    auto plain = open();
    EXPECT_FALSE(plain->viewAd);
    EXPECT_EQ(plain->segView->frame().origin.y, 64);
}

TEST_F(AirSearchHomeTest, TrackingNamesTheTripAndTheHomeEntry)
{
    open(0, "主页");
    // Only the page the user came from differs between the two homes, so it alone decides whether
    // the entry carries eVar38.
    open(0, "其他");
    auto records = takeRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "机票:搜索首页:单程机票");
    EXPECT_EQ(records[0].data.count("eVar38"), 1u);
    EXPECT_EQ(records[1].data.count("eVar38"), 0u);

    auto home = top<TLFJPHomeVC>();
    // The records of the two openings were taken above. The four calls from here on leave four
    // records, one state and then three actions, all under the name of the return trip.
    home->btnClick(1);
    home->subViewBtnClick("5");
    home->pickerFinished(*home->pickerV);
    home->searchBtnClick(*home->btnSearch);
    std::vector<std::string> names;
    for (auto& entry : takeRecords())
        names.push_back((entry.kind == State ? "state " : "action ") + entry.name);
    EXPECT_EQ(names,
        (std::vector<std::string> { "state 机票:搜索首页:往返机票", "action 机票:搜索首页:往返机票",
            "action 机票:搜索首页:往返机票", "action 机票:搜索首页:往返机票" }));
}

TEST_F(AirSearchHomeTest, BackLeavesOneScreenOrGoesToTheRoot)
{
    // The extra screen makes the two ways back distinguishable; without it, one step back would
    // also end at the root.
    auto between = std::make_shared<SBViewController>();
    navigation->pushViewController(between, false);
    auto home = open(0);
    home->btnClickBack(*home->btnSearch);
    EXPECT_EQ(top<UIViewController>(), between);
    // The stack is now root, between, home. Jump type 1 skips the screen in between, where type 0
    // stopped.
    home = open(1);
    home->btnClickBack(*home->btnSearch);
    EXPECT_EQ(top<UIViewController>(), root);
}
