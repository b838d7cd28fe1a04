// The two flight lists against the loopback back end on a manual clock: the search and its low prices, the header,
// the rows that open into cabins, the sort and filter rebuilds, the change rules, the staleness alert, the way to
// the return flights and to the fill order, and the return list's own rules.

#include "src/account/TLFBaseUserInfo.h"
#include "src/airtickets/lists/TLCJPNoResultView.h"
#include "src/airtickets/lists/TLFJPBottomButtonsView.h"
#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPHangBanFanListVC.h"
#include "src/airtickets/lists/TLFJPHangBanHeadV.h"
#include "src/airtickets/lists/TLFJPHangBanListV.h"
#include "src/airtickets/lists/TLFJPHangBanListVC.h"
#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/lists/TLFJPShaiXuanVC.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/lists/TLFJPTuiQianV.h"
#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/analytics/TrackingRecords.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>

namespace {

class AirListAppDelegate : public NSObject, public UIApplicationDelegate {
public:
    // Null until SetUp stores the window, because the delegate is registered before the window is
    // made.
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The parameters of a request of the air-ticket service: the JSON text under "data".
Json airParamsOf(const RecordedRequest& request)
{
    // The body is parsed twice: once as the request, once more for "data", whose value is itself
    // JSON text. A body that does not parse, a missing "data" or one that is no string gives a
    // null Json. Reading such a null with value() throws, so callers that do so need a request
    // with parameters.
    auto body = JsonDescription::parse(request.body).value_or(Json());
    auto data = body.is_object() ? body.value("data", Json()) : Json();
    return data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : Json();
}

// Ten in the morning of the day, Beijing time.
double airMorningOf(const std::string& day)
{
    // dateFromString gives the day's midnight, and 36000 seconds are the ten hours added to it.
    // The day must be one it can read, since the result is dereferenced at once.
    return WQCalendarLogic::dateFromString(day)->timeIntervalSince1970() + 36000;
}

// Builds one cabin entry. The policy number "gyh" is a text here, while the change-rules request
// sends a number, so the fixture can hold texts that do not convert. The last argument is an extra
// fare that stays 0 unless a cabin sets it.
Json cabin(const char* c, const char* zc, const char* gyh, double crj, double member = 0)
{
    return { { "gys", "TL" }, { "gyh", gyh }, { "c", c }, { "zc", zc }, { "sy", 9 }, { "zk", 85 }, { "crj", crj },
        { "adFareTulo", member }, { "yh", Json::array() } };
}

// The airports and the duration are the same for each flight; airline, number, times, lowest price
// and cabins are what filters, sorts and requests are checked by. The number carries no airline
// prefix, so the expected rows read "1501" and not "CA1501".
Json flight(const char* airline, const char* number, const char* leaves, const char* lands, double lowest, Json cabins)
{
    return { { "hkgs", airline }, { "hbh", number }, { "qfjc", "PEK" }, { "qfhzl", "T3" }, { "qfsj", leaves },
        { "ddjc", "SHA" }, { "ddhzl", "T2" }, { "ddsj", lands }, { "xcls", "2h10m" }, { "jxdx", "L" },
        { "hbzdj", lowest }, { "cwlb", cabins } };
}

// Three flights: the one at 00:00 with two cabins, the others with one each, the cheapest last.
Json flightsData()
{
    // The reply is already in order of departure: 00:00, 06:00, 14:00, with lowest prices 650, 720
    // and 560, so each sort gives a recognisable order. The three policy texts are a plain number,
    // letters, and a number too large for 32 bits. Json::array is spelled out because a braced
    // list with a single element may be taken for the element itself.
    return {
        { "hkgszd", { { "CA", "中国国际航空" }, { "MU", "东方航空" } } }, { "qfjczd", { { "PEK", "首都机场" } } },
        { "ddjczd", { { "SHA", "虹桥机场" } } },
        { "hb",
            Json::array({ flight("CA", "1501", "00:00", "02:10", 650,
                              Json::array({ cabin("Y", "Y", "12", 680, 650), cabin("C", "C", "12", 2400) })),
                flight("MU", "5101", "06:00", "08:15", 720, Json::array({ cabin("Y", "B", "abc", 720) })),
                flight("MU", "5105", "14:00", "16:10", 560, Json::array({ cabin("Y", "V", "99999999999", 560) })) }) }
    };
}

}

class AirFlightListTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        TestSupport::setUpSandbox("AirFlightListTest");
        ASSERT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", backEnd.baseURL());
        // Answers by path. A path that no branch knows gets a bare success without "data".
        backEnd.routeOthers([this](const RecordedRequest& request) {
            auto params = airParamsOf(request);
            Json reply { { "isSuccess", "Y" } };
            if (request.path == "/travel_api/dflights/flights") {
                // The chosen empty day is answered as a failure whose reason starts with 404, not
                // as a success with an empty flight list. Each other day gets the same three
                // flights.
                if (params.value("depDate", std::string()) == emptyDay.get())
                    reply = { { "isSuccess", "N" }, { "failReason", "404:查询的航班信息不存在!" } };
                else
                    reply["data"] = flightsData();
            } else if (request.path == "/travel_api/dflights/lowPriceCalendars") {
                if (failLowPrices)
                    return FakeReply { .status = 500 };
                // The three days are fixed whatever range was asked for, so prices fit a list of
                // 2024-03-10 and its two neighbours. 437.6 is there to show rounding: the header
                // is expected to show 438.
                reply["data"] = Json::array({ { { "rq", "2024-03-09" }, { "pr", 400 } },
                    { { "rq", "2024-03-10" }, { "pr", 437.6 } }, { { "rq", "2024-03-11" }, { "pr", 474 } } });
            } else if (request.path == "/travel_api/dflights/changerules") {
                // A policy of 0, or none at all, is refused; a number such as 12 gets the rules.
                // This is how the tests reach the failure toast.
                if (params.value("specialPolicyId", 0) == 0)
                    reply = { { "isSuccess", "N" }, { "failReason", "退改签规则查询失败" } };
                else
                    reply["data"] = { { "ggtj", "免费更改" }, { "tptj", "收取5%" }, { "qztj", "不得签转" } };
            }
            return FakeReply { .body = reply.dump() };
        });
        ScreenStandIns::replaceScreen(
            TLFJPHangBanListVC::fillOrderClassName, { "dicOrderParams", "arrJTParams", "strLastPageName", "strWflx" });
        ScreenStandIns::replaceScreen("TLFLoginVC", {});
        ScreenStandIns::reset();
        // Today is 2024-02-27 for each test of this fixture; the expected price ranges and day
        // limits are counted from it.
        Clock::useManual(airMorningOf("2024-02-27"));
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        appDelegate = std::make_shared<AirListAppDelegate>();
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        navigation = std::make_shared<SBNavigationController>();
        // A plain controller lies at the bottom, so popping to the root takes the lists off the
        // stack between two parts of a test.
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
        // Logged in by default, so that booking goes straight on. The booking test switches this
        // off to reach the login.
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        // Screens and alerts go first, then requests still under way are settled while the back
        // end can answer them, and the back end stops after that. The shared objects changed in
        // SetUp are put back next, and the base class comes last, mirroring the order of SetUp.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        TestSupport::settleNetwork();
        backEnd.stop();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLCNetworkManager::resetForTesting();
        ScreenStandIns::restoreReplaced();
        NSBundle::resetForTesting();
        TestSupport::tearDownSandbox();
        TrackingTest::TearDown();
    }

    // Opens a list of the given class and returns once its replies are in. The optional setUp runs
    // after the common fields are set and before the push, so it can replace them and can supply
    // what the return list needs before it loads.
    template <class Screen = TLFJPHangBanListVC> Ref<Screen> open(Json params, std::function<void(Screen&)> setUp = {})
    {
        auto screen = std::make_shared<Screen>();
        screen->arrSearchParams = std::move(params);
        screen->strLastViewPageName = "机票:搜索首页:单程机票";
        if (setUp)
            setUp(*screen);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        settle();
        return screen;
    }

    // Replies in, the sort's indicator gone.
    void settle()
    {
        // Each call moves the manual clock on by one second besides waiting for the network. Tests
        // that count seconds up to the staleness alert have to include it.
        EXPECT_TRUE(TestSupport::settleNetwork());
        Clock::advance(1);
    }

    // A one-way search has six items: the two city codes, the day, the cabin, then the two city
    // names. A return search has seven: the return day stands at index 4 and moves the names to 5
    // and 6.
    static Json oneWay(const char* day = "2024-03-10")
    {
        return Json::array({ "BJS", "SHH", day, "", "北京", "上海" });
    }

    // Reads the table as texts: a flight as its number, a cabin indented by two spaces. An opened
    // flight gives "1501", "  Y", "  C", "5101".
    static std::vector<std::string> rows(TLFJPHangBanListVC& screen)
    {
        std::vector<std::string> shown;
        auto& table = *screen.listMainView->tabvTicketList;
        for (long row = 0; row < table.numberOfRowsInSection(0); ++row) {
            // cabinAtRow tells the two kinds of row apart. For a flight row, the table row is also
            // the index into viewListArray, so open cabins take up places in that array as well.
            if (auto cabin = screen.listMainView->cabinAtRow(row))
                shown.push_back("  " + cabin->c);
            else
                shown.push_back(std::dynamic_pointer_cast<TLFJPHangBanMod>(
                    screen.listMainView->modHBlistDB->viewListArray[static_cast<size_t>(row)])
                                    ->hbh);
        }
        return shown;
    }

    // Collects the parameters of the recorded requests to one path, in recorded order. Requests
    // pile up from the start of the test, so a test that counts them calls clearRequests before
    // the step it is about.
    std::vector<Json> sent(const std::string& path)
    {
        std::vector<Json> found;
        for (auto& request : backEnd.requests())
            if (request.path == path)
                found.push_back(airParamsOf(request));
        return found;
    }

    // The header of the last reload, laid out.
    static TLFJPHangBanHeadV& header(TLFJPHangBanListVC& screen)
    {
        // The header is read after a layout pass, because the reload alone does not bring headView
        // up to date.
        screen.listMainView->tabvTicketList->layoutIfNeeded();
        EXPECT_TRUE(screen.listMainView->headView);
        // Stands in when the list has no header: the EXPECT above has already failed the test, and
        // the caller still gets a valid reference instead of one through a null pointer. Being
        // static, it outlives the call.
        static auto none = [] {
            auto view = std::make_shared<TLFJPHangBanHeadV>();
            view->initWithFrame(CGRectMake(0, 0, 320, 90));
            return view;
        }();
        return screen.listMainView->headView ? *screen.listMainView->headView : *none;
    }

    bool shows(const std::string& text)
    {
        // Moves the time by nothing but lets work that is already due run, so a toast just asked
        // for can be found among the visible texts.
        Clock::advance(0);
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Gives null for a flight row or a row without a cell, because the cast fails; callers
    // therefore name a row where a cabin is open. The layout comes first so that cells exist for
    // rows just inserted.
    Ref<TLFJPCangWeiCell> cabinCell(TLFJPHangBanListVC& screen, long row)
    {
        auto& table = *screen.listMainView->tabvTicketList;
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<TLFJPCangWeiCell>(
            table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }

    // Takes the records out as it reads them, so a second call reports what was tracked since the
    // first. Calling takeRecords alone drops what opening a screen has tracked.
    std::vector<std::string> trackedNames()
    {
        std::vector<std::string> names;
        for (auto& entry : takeRecords())
            names.push_back((entry.kind == State ? "state " : "action ") + entry.name);
        return names;
    }

    // Its reply handler holds this fixture and reads the two members below, so it is stopped in
    // TearDown while they still exist.
    FakeBackEnd backEnd;
    // Read by the reply handler while a test may be changing it, hence the shared wrapper;
    // failLowPrices is atomic for the same reason.
    ServerShared<std::string> emptyDay { "2024-04-01" };
    std::atomic<bool> failLowPrices { false };
    Ref<AirListAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
};

TEST(TLFJPHangBanHeadV, DayTapsFollowTheOwnersAllowanceAndTheStripOnlyAText)
{
    // Both buttons write into one text, so the final comparison checks which taps came through and
    // in which order.
    struct Listener : LastAndNextButtonDelegate {
        void lastDayPriceButtonClick() override { heard += "last "; }
        void nextDayPriceButtonClick() override { heard += "next "; }
        std::string heard;
    };
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto header = std::make_shared<TLFJPHangBanHeadV>();
    header->initWithFrame(CGRectMake(0, 0, 320, 90));
    window->addSubview(header);
    auto listener = std::make_shared<Listener>();
    header->delegate = listener;
    header->labNowPrice->setText("￥437");
    // Emptying clears the prices, dims the day buttons to 0.5 and takes their taps away until the
    // owner allows each side again.
    header->emptyAllValue();
    EXPECT_EQ(header->labNowPrice->text(), "");
    EXPECT_EQ(header->imgYesterday->alpha(), 0.5);
    // The day before is tapped three times and heard once. This tap comes while both sides are
    // closed and the next comes after allowNextButton, which opens the other side alone; neither
    // may reach the listener.
    UIDriver::tap(header->viewYesterday);
    header->allowNextButton();
    EXPECT_TRUE(UIDriver::tap(header->viewTomorrow).ok());
    UIDriver::tap(header->viewYesterday);
    header->allowLastButton();
    EXPECT_TRUE(UIDriver::tap(header->viewYesterday).ok());
    EXPECT_EQ(listener->heard, "next last ");
    EXPECT_EQ(header->labYesterday->alpha(), 1);

    // Without an outbound text the strip has no height and the rest of the header starts at 0.
    // With a text the strip takes 30 points and the rest moves down by the same 30.
    header->writeQuJPInf(std::nullopt);
    EXPECT_EQ(header->labQuTicketInf->frame().size.height, 0);
    EXPECT_EQ(header->subView->frame().origin.y, 0);
    header->writeQuJPInf("已选择去程：2024/03/10");
    EXPECT_EQ(header->labQuTicketInf->frame(), CGRectMake(0, 0, 320, 30));
    EXPECT_EQ(header->subView->frame().origin.y, 30);

    auto empty = std::make_shared<TLCJPNoResultView>();
    empty->initWithFrame(CGRectMake(0, 0, 320, 400));
    // The 170-point image is centred both ways: (320 - 170) / 2 = 75 and (400 - 170) / 2 = 115.
    // The label starts 40 points under the image, at 115 + 170 + 40 = 325.
    EXPECT_EQ(empty->imageView->frame(), CGRectMake(75, 115, 170, 170));
    EXPECT_EQ(empty->label->frame().origin.y, 325);
    EXPECT_EQ(empty->label->text(), "宝贝没找到 T_T");
    window->setHidden(true);
}

TEST_F(AirFlightListTest, TitlesCutLongReturnNamesAndShortParametersReadAsEmpty)
{
    auto oneway = open(oneWay());
    EXPECT_EQ(oneway->superNavBarView ? UIDriver::findByText(oneway->view(), "北京-上海") != nullptr : false, true);
    EXPECT_EQ(oneway->strWflx, "单程");
    EXPECT_EQ(oneway->strPageName, "机票搜索:搜索结果页:单程:北京-上海");
    // The empty cabin of the search becomes the free choice in the conditions. The return search
    // below passes "Y", which is kept as it is.
    EXPECT_EQ(
        oneway->dicSXInf, (Json { { "cwlx", "不限" }, { "jx", "不限" }, { "hkgs", "不限" }, { "qfsj", "不限" } }));

    // The second city has nine characters and is shown as its first six with two dots. The
    // seven-character name tried afterwards still fits whole, which fixes the limit from both
    // sides.
    auto back = open(Json::array({ "BJS", "URC", "2024-03-10", "Y", "2024-03-12", "北京", "乌鲁木齐地窝堡国际" }));
    EXPECT_EQ(back->strWflx, "往返");
    ASSERT_TRUE(back->titleLabel);
    EXPECT_EQ(back->titleLabel->text(), "去程北京-乌鲁木齐地窝..");
    EXPECT_EQ(back->dicSXInf.value("cwlx", ""), "Y");
    auto exact = open(Json::array({ "BJS", "URC", "2024-03-10", "Y", "2024-03-12", "北京", "乌鲁木齐地窝堡" }));
    EXPECT_EQ(exact->titleLabel->text(), "去程北京-乌鲁木齐地窝堡");

    // Fewer items than a search has: the missing ones are empty texts, nothing is read past the end.
    backEnd.clearRequests();
    // Two ways of lacking a text at once: index 1 holds a number, and the later items are absent.
    // Both read as empty, and the search is still sent, with those fields empty.
    auto shortOne = open(Json::array({ "BJS", 7 }));
    EXPECT_EQ(shortOne->depTime, "");
    EXPECT_EQ(shortOne->dicSXInf.value("cwlx", ""), "不限");
    ASSERT_EQ(sent("/travel_api/dflights/flights").size(), 1u);
    EXPECT_EQ(sent("/travel_api/dflights/flights")[0],
        (Json { { "depCity", "BJS" }, { "arrCity", "" }, { "depDate", "" }, { "cabin", "" }, { "airline", "" } }));
}

TEST_F(AirFlightListTest, SearchThenLowPricesFillTheHeaderAndTheList)
{
    auto screen = open(oneWay());
    EXPECT_EQ(sent("/travel_api/dflights/flights").at(0),
        (Json { { "depCity", "BJS" }, { "arrCity", "SHH" }, { "depDate", "2024-03-10" }, { "cabin", "" },
            { "airline", "" } }));
    // Listed 12 days ahead: the low prices run from today for 30 days.
    EXPECT_EQ(sent("/travel_api/dflights/lowPriceCalendars").at(0),
        (Json {
            { "depCity", "BJS" }, { "arrCity", "SHH" }, { "beginDate", "2024-02-27" }, { "endDate", "2024-03-28" } }));
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "1501", "5101", "5105" }));
    auto& shown = header(*screen);
    EXPECT_EQ(shown.labDeptdate->text(), "2024/03/10周日");
    // The prices of the 9th, 10th and 11th side by side: 437.6 is rounded to 438, not cut to 437.
    EXPECT_EQ(shown.labYesterdayPrice->text() + shown.labNowPrice->text() + shown.labTomorrowPrice->text(),
        "￥400￥438￥474");
    // Both neighbours lie between today and the last bookable day, so both can be listed.
    EXPECT_TRUE(shown.viewYesterday->userInteractionEnabled);
    EXPECT_TRUE(shown.viewTomorrow->userInteractionEnabled);
    // Two requests were answered, but the page is tracked once.
    EXPECT_EQ(trackedNames(), (std::vector<std::string> { "state 机票搜索:搜索结果页:单程:北京-上海" }));
}

TEST_F(AirFlightListTest, LowPricesSpanTheDaysAroundTheListedDay)
{
    struct Case {
        const char* listed;
        const char* begin;
        const char* end;
    };
    // Today is 2024-02-27; the last bookable day is 2025-02-26.
    for (const auto& row :
        std::vector<Case> { { "2024-03-08", "2024-02-27", "2024-03-28" }, { "2024-04-07", "2024-03-24", "2024-04-23" },
            { "2025-02-26", "2025-01-27", "2025-02-26" }, { "2024-02-27", "2024-02-27", "2024-03-28" },
            { "2024-03-13", "2024-02-27", "2024-03-28" }, { "2024-03-14", "2024-02-29", "2024-03-30" } }) {
        SCOPED_TRACE(row.listed);
        // The screen is never shown: the begin date is worked out from the clock and the day
        // passed in.
        auto screen = std::make_shared<TLFJPHangBanListVC>();
        auto begin = screen->getLowPriceBeginDate(row.listed);
        EXPECT_EQ(begin + " " + TLFJPHangBanListVC::getLowPriceEndDate(begin), std::string(row.begin) + " " + row.end);
    }

    // Listed today: once the low prices are in, the day before cannot be listed.
    auto today = open(oneWay("2024-02-27"));
    // The buttons follow the dates and not the prices: the reply has no price for 2024-02-28
    // either, and yet that day can be listed.
    EXPECT_FALSE(header(*today).viewYesterday->userInteractionEnabled);
    EXPECT_TRUE(header(*today).viewTomorrow->userInteractionEnabled);
    // Listed on the last bookable day: the day after cannot.
    auto last = open(oneWay("2025-02-26"));
    EXPECT_TRUE(header(*last).viewYesterday->userInteractionEnabled);
    EXPECT_FALSE(header(*last).viewTomorrow->userInteractionEnabled);
}

TEST_F(AirFlightListTest, DayButtonsMoveTheSearchAndTheOutboundDayStaysBeforeTheReturn)
{
    auto screen = open(oneWay());
    // Drops the page record of the opening, so the names compared below belong to the two day
    // changes.
    takeRecords();
    backEnd.clearRequests();
    // Called on the list view, the way the header's button reports, so the path from the view to
    // the controller is covered too.
    screen->listMainView->nextDayPriceButtonClick();
    settle();
    // The text sent with the search and the calendar date have to move together.
    EXPECT_EQ(screen->depTime, "2024-03-11");
    EXPECT_EQ(screen->goDate->toString(), "2024-03-11");
    EXPECT_EQ(sent("/travel_api/dflights/flights").at(0).value("depDate", ""), "2024-03-11");
    screen->listMainView->lastDayPriceButtonClick();
    settle();
    EXPECT_EQ(screen->depTime, "2024-03-10");
    auto names = trackedNames();
    // Each day change tracks the tap as an action first and the newly filled page as a state after
    // it.
    EXPECT_EQ(names,
        (std::vector<std::string> { "action 机票搜索:搜索结果页:单程:北京-上海",
            "state 机票搜索:搜索结果页:单程:北京-上海", "action 机票搜索:搜索结果页:单程:北京-上海",
            "state 机票搜索:搜索结果页:单程:北京-上海" }));

    // The outbound day may reach the return day but not pass it: from the 10th the first step
    // gives the 11th, equal to the return day, and the second is refused.
    auto returnTrip = open(Json::array({ "BJS", "SHH", "2024-03-10", "", "2024-03-11", "北京", "上海" }));
    returnTrip->nextDayButtonClick();
    settle();
    EXPECT_EQ(returnTrip->depTime, "2024-03-11");
    // Cleared after the permitted step, and settled again before the check, so an empty list
    // proves that the refused step sent no search, not even a late one.
    backEnd.clearRequests();
    returnTrip->nextDayButtonClick();
    EXPECT_TRUE(shows("去程日期不得晚于返程日期！"));
    EXPECT_EQ(returnTrip->depTime, "2024-03-11");
    settle();
    EXPECT_TRUE(sent("/travel_api/dflights/flights").empty());
}

TEST_F(AirFlightListTest, ADayWithoutFlightsShowsTheEmptyResultUnderAFilledHeader)
{
    auto screen = open(oneWay("2024-04-01"));
    // The low prices are still requested after a search that found nothing; the header needs them
    // to let the user move on to another day.
    EXPECT_EQ(sent("/travel_api/dflights/lowPriceCalendars").size(), 1u);
    ASSERT_TRUE(screen->notView);
    EXPECT_EQ(screen->notView->superview(), screen->view());
    EXPECT_EQ(screen->notView->label->text(), "没有找到符合条件的结果");
    // The view starts at 114 and is 568 - 47 - 64 - 50 = 407 high, so it ends at 521 and leaves
    // the lowest 47 points free.
    EXPECT_EQ(screen->notView->frame(), CGRectMake(0, 114, 320, 568 - 47 - 64 - 50));
    EXPECT_TRUE(rows(*screen).empty());
    // With nothing to show, the table does not scroll and no staleness timer runs.
    EXPECT_FALSE(screen->listMainView->tabvTicketList->scrollEnabled);
    EXPECT_FALSE(screen->isTimerRunning());
    auto& shown = header(*screen);
    EXPECT_EQ(shown.labDeptdate->text(), "2024/04/01周一");
    EXPECT_TRUE(shown.viewYesterday->userInteractionEnabled);
    auto names = trackedNames();
    // An empty result is tracked under its own page name, so it is searched for among the records
    // instead of comparing the whole list.
    EXPECT_NE(std::find(names.begin(), names.end(), "state 机票搜索:搜索无结果页:单程:北京-上海"), names.end());

    // The next day has flights again.
    screen->nextDayButtonClick();
    settle();
    // The empty view is taken off the screen, but the controller keeps the object.
    EXPECT_EQ(screen->notView->superview(), nullptr);
    EXPECT_EQ(rows(*screen).size(), 3u);
    EXPECT_TRUE(screen->isTimerRunning());
}

TEST_F(AirFlightListTest, AFlightOpensIntoItsCabinsAndOneFlightAtATime)
{
    auto screen = open(oneWay());
    // A reference to the list's own pointer, so the lambda and the checks keep addressing the
    // table the list currently uses.
    auto& table = screen->listMainView->tabvTicketList;
    // A failing ASSERT_TRUE leaves the lambda and not the test, so the row comparison after each
    // call is what shows the state reached.
    auto select = [&](long row) { ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath::indexPathForRow(row, 0)).ok()); };
    select(0);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "1501", "  Y", "  C", "5101", "5105" }));
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)).size.height, 78);
    // The tap itself is accepted by the driver; what counts is that the rows stay as they were.
    select(1);
    EXPECT_EQ(rows(*screen).size(), 5u) << "a cabin row takes no tap";
    // A flight below the open one: the right flight opens although its row moves up.
    select(3);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "1501", "5101", "  Y", "5105" }));
    // Tapping the open flight closes it, and no other opens.
    select(1);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "1501", "5101", "5105" }));

    // The bar hides when the list moves 21 points on and shows when it moves 41 back.
    auto& list = *screen->listMainView;
    table->setContentOffset(CGPointMake(0, 100), false);
    // Distances are measured from the offset where the drag began, so the table must stand at 100
    // before this call.
    list.scrollViewWillBeginDragging(*table);
    // Starts from a visible bar whatever the offset change above has done to it.
    screen->showBottomButtonView();
    // Counted from 100: 120 is 20 on and keeps the bar, 121 is 21 on and hides it, 60 is 40 back
    // and keeps it hidden, 59 is 41 back and shows it. Each pair fixes one limit exactly.
    for (auto [offset, hidden] :
        std::vector<std::pair<double, bool>> { { 120, false }, { 121, true }, { 60, true }, { 59, false } }) {
        table->setContentOffset(CGPointMake(0, offset), false);
        list.scrollViewDidScroll(*table);
        EXPECT_EQ(screen->bottomView->isHidden(), hidden) << offset;
    }
}

TEST_F(AirFlightListTest, SortAndFilterRebuildFromTheKeptReply)
{
    auto screen = open(oneWay());
    // Opens flight 1501 so that the sort has something to close.
    UIDriver::selectRow(screen->listMainView->tabvTicketList, NSIndexPath::indexPathForRow(0, 0));
    takeRecords();
    // The first tap on price puts the dearest flight first: 720, 650, 560.
    screen->bottomView->jiageClick(*screen->bottomView->jiageButton);
    EXPECT_EQ(screen->viewType, 1u);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "5101", "1501", "5105" })) << "sorting closes the flight";
    EXPECT_EQ(trackedNames(), (std::vector<std::string> { "state 机票搜索:搜索结果页:单程:北京-上海" }));
    // Tapped twice to get the latest departure first. The reply already comes earliest first, so
    // that order would not show that a sort had taken place.
    screen->bottomView->timeClick(*screen->bottomView->timeButton);
    screen->bottomView->timeClick(*screen->bottomView->timeButton);
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "5105", "5101", "1501" }));

    // The filter screen gets the airlines and the conditions; its choice takes effect when the list shows again.
    screen->shaiXuanButtonClick();
    UIViewController::finishTransitionsInFlight();
    auto filter = std::dynamic_pointer_cast<TLFJPShaiXuanVC>(navigation->topViewController());
    ASSERT_TRUE(filter);
    // Built from the airline names of the reply, with the free choice put in front.
    EXPECT_EQ(filter->arrHkgs, (std::vector<std::string> { "不限", "中国国际航空", "东方航空" }));
    EXPECT_EQ(filter->dicSX, screen->dicSXInf);
    EXPECT_EQ(filter->strLastViewPageName, screen->strPageName);
    // Leaves the flight at 06:00, which shows that the end of the range counts as inside. The
    // flight at 00:00 is in the range too but belongs to the other airline, and the one at 14:00
    // is out of it.
    filter->sureSXInfSet({ { "qfsj", "00:00-06:00" }, { "jx", "不限" }, { "hkgs", "东方航空" }, { "cwlx", "不限" } });
    UIViewController::finishTransitionsInFlight();
    settle();
    EXPECT_EQ(screen->strLastViewPageName, "机票搜索:搜索结果页:单程:筛选页");
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "5101" }));
    EXPECT_TRUE(screen->isTimerRunning());

    // Hands over conditions by selector, as the filter does, and calls viewDidAppear by hand,
    // since it is the reappearance that applies them. No flight leaves after 18:00, so the empty
    // view appears although the search itself had found flights. The other conditions are absent
    // here and exclude nothing that the range has not.
    screen->performSelector("setDicSXInf:", { Value(Json { { "qfsj", "18:00-24:00" } }) });
    screen->viewDidAppear(false);
    EXPECT_TRUE(rows(*screen).empty());
    ASSERT_TRUE(screen->notView);
    EXPECT_EQ(screen->notView->superview(), screen->view());
}

TEST_F(AirFlightListTest, RulesOfTheOpenFlightsCabinAndTheirFailureToast)
{
    auto screen = open(oneWay());
    auto& list = *screen->listMainView;
    // No flight open: the rules button of a stray row asks nothing.
    auto stray = std::make_shared<TLFJPCangWeiCell>();
    // A cell that belongs to no table row and no open flight, so there is no cabin whose rules
    // could be asked for.
    stray->initWithStyle(UITableViewCellStyle::Default, "CWIdentify");
    list.tuiQianCW(*stray);
    settle();
    EXPECT_TRUE(sent("/travel_api/dflights/changerules").empty());
    UIDriver::selectRow(list.tabvTicketList, NSIndexPath::indexPathForRow(0, 0));
    list.tabvTicketList->layoutIfNeeded();
    backEnd.clearRequests();
    // Row 1 is the first cabin of flight 1501. Its policy text "12" goes out as the number 12, and
    // the airports come from the flight, not from the searched cities.
    ASSERT_TRUE(UIDriver::tap(cabinCell(*screen, 1)->butTuiQian).ok());
    settle();
    ASSERT_EQ(sent("/travel_api/dflights/changerules").size(), 1u);
    EXPECT_EQ(sent("/travel_api/dflights/changerules")[0],
        (Json { { "cabin", "Y" }, { "flightNo", "1501" }, { "depDate", "2024-03-10" }, { "specialPolicyId", 12 },
            { "beginAirPort", "PEK" }, { "endAirPort", "SHA" } }));
    ASSERT_TRUE(screen->tuiView->tuiMod);
    EXPECT_EQ(screen->tuiView->tuiMod->ggtj, "免费更改");
    // The sheet's top edge stands at 568 - 328 = 240 once the rules are in.
    EXPECT_EQ(screen->tuiView->frame().origin.y, 568 - 328);
    EXPECT_FALSE(screen->bg->isHidden());
    screen->closeView();
    // The sheet leaves with an animation, so it counts as hidden after the clock has moved on.
    Clock::advance(0.5);
    EXPECT_TRUE(screen->tuiView->isHidden());
    EXPECT_TRUE(screen->bg->isHidden());

    // A policy that is no number, or too large a one, is sent as 0; the sheet is emptied before the reply.
    for (long row : { 0L, 2L })
        UIDriver::selectRow(list.tabvTicketList, NSIndexPath::indexPathForRow(row, 0));
    EXPECT_EQ(rows(*screen), (std::vector<std::string> { "1501", "5101", "5105", "  Y" }));
    backEnd.clearRequests();
    // This cabin's policy is 99999999999, which does not fit the number sent.
    list.tuiQianCW(*cabinCell(*screen, 3));
    // Checked before settling: the rules of the previous cabin must be gone at once, or they would
    // show for the new one until its reply came.
    EXPECT_FALSE(screen->tuiView->tuiMod);
    settle();
    // Flight 5101 lies above the open one, so its row does not move; its cabin then stands at row
    // 2, with the policy "abc".
    UIDriver::selectRow(list.tabvTicketList, NSIndexPath::indexPathForRow(1, 0));
    list.tuiQianCW(*cabinCell(*screen, 2));
    settle();
    ASSERT_EQ(sent("/travel_api/dflights/changerules").size(), 2u);
    // The default of -1 keeps a request that lacks the field from passing for one that sends 0.
    EXPECT_EQ(sent("/travel_api/dflights/changerules")[0].value("specialPolicyId", -1), 0);
    EXPECT_EQ(sent("/travel_api/dflights/changerules")[1].value("specialPolicyId", -1), 0);
    auto texts = UIDriver::visibleTexts(window);
    // The toast has the screen's own wording, never the back end's reason. At least one is asked
    // for, since two failures came in a row and their toasts may or may not overlap.
    EXPECT_GE(std::count(texts.begin(), texts.end(), "暂无退改签说明"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "退改签规则查询失败"), 0);
    EXPECT_TRUE(screen->tuiView->isHidden());
}

TEST_F(AirFlightListTest, BookingAsksForALoginThenHandsTheCabinOn)
{
    auto screen = open(oneWay());
    auto& list = *screen->listMainView;
    UIDriver::selectRow(list.tabvTicketList, NSIndexPath::indexPathForRow(0, 0));
    list.tabvTicketList->layoutIfNeeded();
    TLFBaseUserInfo::shared()->isLogined = false;
    ScreenStandIns::reset();
    // Row 2 is the second cabin, so a booking that fell back to the first one would be noticed
    // below.
    ASSERT_TRUE(UIDriver::tap(cabinCell(*screen, 2)->butYuding).ok());
    UIViewController::finishTransitionsInFlight();
    // Only the login has been made: the fill order must not be built before the user has logged
    // in.
    EXPECT_EQ(ScreenStandIns::log(), (std::vector<std::string> { "TLFLoginVC init" }));
    // Sorting while the sheet is up does not change the remembered cabin.
    screen->priceButtonClick(1);
    TLFBaseUserInfo::shared()->isLogined = true;
    ScreenStandIns::reset();
    // The call that the login makes when it succeeds; it takes up the booking that was put off.
    screen->performSelector("tldOp_loginSuccessAndWillDismiss", {});
    UIViewController::finishTransitionsInFlight();
    Json trip { { "depCity", "BJS" }, { "arrCity", "SHH" }, { "depDate", "2024-03-10" }, { "flightNo", "1501" },
        { "cabin", "C" }, { "subCabin", "C" }, { "airline", "CA" }, { "wflx", 1 }, { "hkgsName", "中国国际航空" } };
    Json leg { { "flightNo", "1501" }, { "depTime", "2024-03-10 00:00:00" }, { "departPort", "PEK" },
        { "arrivelPort", "SHA" } };
    auto logged = ScreenStandIns::log();
    // The order in which the properties are set is left open, so those lines are sorted. The init
    // line is kept out of the sort because it has to come first.
    std::sort(logged.begin() + 1, logged.end());
    // The JSON is compared as text. That works because nlohmann's default object keeps its keys
    // sorted, so the order of the keys in the expected values does not matter.
    EXPECT_EQ(logged,
        (std::vector<std::string> { "TLFJPTianXieOrderVC init", "TLFJPTianXieOrderVC.arrJTParams=[" + leg.dump() + "]",
            "TLFJPTianXieOrderVC.dicOrderParams="
                + Json { { "gys", "TL" }, { "travels", Json::array({ trip }) }, { "depCityName", "北京" },
                    { "arrCityName", "上海" } }
                      .dump(),
            "TLFJPTianXieOrderVC.strLastPageName=机票搜索:搜索结果页:单程:北京-上海",
            "TLFJPTianXieOrderVC.strWflx=单程" }));

    // A return trip goes on to the return flights, with the outbound choice.
    navigation->dismissViewControllerAnimated(false, {});
    // Removes the one-way list, so the return search starts from the root again.
    navigation->popToRootViewControllerAnimated(false);
    auto outbound = open(Json::array({ "BJS", "SHH", "2024-03-10", "Y", "2024-03-12", "北京", "上海" }));
    UIDriver::selectRow(outbound->listMainView->tabvTicketList, NSIndexPath::indexPathForRow(0, 0));
    outbound->listMainView->tabvTicketList->layoutIfNeeded();
    // The user is logged in by now, so the choice leads straight on to the next screen.
    outbound->yuDingClick(*cabinCell(*outbound, 1));
    UIViewController::finishTransitionsInFlight();
    auto back = std::dynamic_pointer_cast<TLFJPHangBanFanListVC>(navigation->topViewController());
    ASSERT_TRUE(back);
    // The price shown is 650 and not the cabin's 680. In this fixture 650 is both the cabin's
    // extra fare and the flight's lowest price, so the check does not tell which of them is used.
    EXPECT_EQ(back->quJPInf, "已选择去程：2024/03/10  00:00-02:10  1501  ￥650");
    // The search is turned round: codes and names change places, the return day moves to index 2
    // as the day to list, and the outbound day goes to index 4. The cabin stays.
    EXPECT_EQ(back->arrSearchParams, Json::array({ "SHH", "BJS", "2024-03-12", "Y", "2024-03-10", "上海", "北京" }));
    EXPECT_EQ(back->quDic.value("wflx", 0), 1);
    EXPECT_EQ(back->dicQJt, leg);
    EXPECT_EQ(back->strLastViewPageName, "机票搜索:搜索结果页:往返:北京-上海");
    // The departure times are narrowed when both flights are on the same day; here they lie two
    // days apart.
    EXPECT_EQ(back->dicSXInf.value("qfsj", ""), "不限") << "the return is on another day";
    EXPECT_EQ(back->titleLabel->text(), "返程上海-北京");
}

TEST_F(AirFlightListTest, AResultLeftTwentyMinutesIsSearchedAgain)
{
    auto screen = open(oneWay());
    backEnd.clearRequests();
    // Opening the list already spent one second in settle, so this makes 1199 of the 1200 seconds,
    // and the next second brings the alert.
    Clock::advance(1198);
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    Clock::advance(1);
    // Lets the alert that has just fallen due be presented before it is looked for.
    Clock::advance(0);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    // The search starts with the tap on the alert's button, not with the alert itself; the
    // requests were cleared before the wait, so exactly one may be found.
    ASSERT_TRUE(AlertPresenter::shared().tapButton("知道了").ok());
    settle();
    EXPECT_EQ(sent("/travel_api/dflights/flights").size(), 1u);

    // Back from a fill order whose prices had moved: a new search and its toast.
    auto other = std::make_shared<SBViewController>();
    navigation->pushViewController(other, false);
    UIViewController::finishTransitionsInFlight();
    // The timer stops while the list is covered, so no alert about it can come up over another
    // screen.
    EXPECT_FALSE(screen->isTimerRunning());
    // Set by selector while the list is covered, and acted on when the list appears again.
    screen->performSelector("setIsShuaXin:", { Value(Json(true)) });
    // Cleared before the pop, so the single search counted below is the one that the reappearance
    // sends.
    backEnd.clearRequests();
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(shows("航班信息已经过期，将为您加载最新航班信息！"));
    settle();
    EXPECT_EQ(sent("/travel_api/dflights/flights").size(), 1u);
    EXPECT_TRUE(screen->isTimerRunning());

    // Back from the calendar without a day: nothing is rebuilt and no timer runs.
    screen->toDiJiaRiLiVC(*screen->bottomView->jiageButton);
    UIViewController::finishTransitionsInFlight();
    auto calendar = std::dynamic_pointer_cast<TLFJPRiLiDateSelectVC>(navigation->topViewController());
    ASSERT_TRUE(calendar);
    // The outbound list opens the calendar with price style 2, the return list with 1. The three
    // prices are those of the last low-price reply.
    EXPECT_EQ(calendar->cellPriceStyle, 2);
    EXPECT_EQ(calendar->aryRiLiPrice.size(), 3u);
    // The months are filled in after the calendar appears, so this waits until they are there
    // before the calendar is popped.
    TestSupport::runUntil([&] { return !calendar->aryMonth.empty(); });
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(screen->isTimerRunning());
}

TEST(TLFJPHangBanFanListVC, DepartureTimesStartWhenTheOutboundFlightHasLanded)
{
    auto screen = std::make_shared<TLFJPHangBanFanListVC>();
    // The outbound flight's landing time, which is the earliest start a range may have.
    screen->strQddsj = "14:30";
    // A range that is still running at 14:30 gets its start moved: 12:00-18:00 becomes
    // 14:30-18:00. One that starts at or after 14:30 is kept. One already over, 06:00-12:00,
    // becomes the one-minute range 00:00-00:01, and the free choice becomes 14:30-24:00.
    for (auto [given, clipped] : std::vector<std::pair<std::string, std::string>> { { "14:30-24:00", "14:30-24:00" },
             { "12:00-18:00", "14:30-18:00" }, { "14:30-18:00", "14:30-18:00" }, { "18:00-24:00", "18:00-24:00" },
             { "06:00-12:00", "00:00-00:01" }, { "不限", "14:30-24:00" } })
        EXPECT_EQ(screen->resetSXTime(given), clipped) << given;
}

TEST_F(AirFlightListTest, TheReturnListFiltersItsDayAndBooksBothLegs)
{
    Json outboundTrip { { "depCity", "BJS" }, { "depDate", "2024-03-10" }, { "wflx", 1 } };
    Json outboundLeg { { "flightNo", "1501" } };
    // Supplies what the outbound list would hand over: the summary text, the trip, the leg, and a
    // range that begins at the landing time of 05:00.
    auto setUp = [&](TLFJPHangBanFanListVC& screen) {
        screen.quJPInf = "已选择去程：2024/03/10  00:00-05:00  1501  ￥650";
        screen.quDic = outboundTrip;
        screen.dicQJt = outboundLeg;
        screen.dicSXInf = { { "qfsj", "05:00-24:00" } };
    };
    auto sameDay = open<TLFJPHangBanFanListVC>(
        Json::array({ "SHH", "BJS", "2024-03-10", "", "2024-03-10", "上海", "北京" }), setUp);
    // The flight at 00:00 leaves before the landing at 05:00 and is filtered out, although the
    // reply contains it.
    EXPECT_EQ(rows(*sameDay), (std::vector<std::string> { "5101", "5105" }));
    EXPECT_EQ(sameDay->dicSXInf.value("qfsj", ""), "05:00-24:00");
    EXPECT_EQ(header(*sameDay).labQuTicketInf->text(), sameDay->quJPInf);
    EXPECT_EQ(sameDay->strPageName, "机票搜索:往返:上海-北京");
    // The low prices start on the outbound day; the day before it cannot be listed.
    EXPECT_EQ(sent("/travel_api/dflights/lowPriceCalendars").at(0).value("beginDate", ""), "2024-03-10");
    EXPECT_FALSE(header(*sameDay).viewYesterday->userInteractionEnabled);

    // The next day keeps the clipped range and the calendar still starts on the outbound day.
    sameDay->nextDayButtonClick();
    settle();
    EXPECT_EQ(sameDay->depTime, "2024-03-11");
    // On this list goDate is the outbound day and stays put while depTime moves; on the outbound
    // list both move together.
    EXPECT_EQ(sameDay->goDate->toString(), "2024-03-10");
    // Still two flights: the range clipped at 05:00 is carried over to the 11th.
    EXPECT_EQ(rows(*sameDay).size(), 2u);
    sameDay->toDiJiaRiLiVC(*sameDay->bottomView->jiageButton);
    UIViewController::finishTransitionsInFlight();
    auto calendar = std::dynamic_pointer_cast<TLFJPRiLiDateSelectVC>(navigation->topViewController());
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->goDate->toString() + " " + calendar->backDateForprice->toString(), "2024-03-10 2024-03-10");
    // The return list's price style, where the outbound list uses 2.
    EXPECT_EQ(calendar->cellPriceStyle, 1);
    TestSupport::runUntil([&] { return !calendar->aryMonth.empty(); });
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The outbound list stays without a timer after the same step, so the two lists differ here on
    // purpose of the check.
    EXPECT_TRUE(sameDay->isTimerRunning()) << "coming back without a day rebuilds the list";
    EXPECT_EQ(rows(*sameDay).size(), 2u);

    // Both legs to the fill order, named after the outbound cities.
    UIDriver::selectRow(sameDay->listMainView->tabvTicketList, NSIndexPath::indexPathForRow(0, 0));
    sameDay->listMainView->tabvTicketList->layoutIfNeeded();
    ScreenStandIns::reset();
    // Row 0 is flight 5101, since 1501 is filtered out, and row 1 is its one cabin.
    sameDay->yuDingClick(*cabinCell(*sameDay, 1));
    UIViewController::finishTransitionsInFlight();
    Json order;
    for (auto& line : ScreenStandIns::log())
        if (line.rfind("TLFJPTianXieOrderVC.dicOrderParams=", 0) == 0)
            order = Json::parse(line.substr(line.find('=') + 1));
    ASSERT_TRUE(order.is_object());
    EXPECT_EQ(order["travels"].size(), 2u);
    // The outbound trip is passed through unchanged as the first entry. The return is added after
    // it with "wflx" 2 and the day now listed, the 11th, not the day searched for at first.
    EXPECT_EQ(order["travels"][0], outboundTrip);
    EXPECT_EQ(order["travels"][1].value("wflx", 0), 2);
    EXPECT_EQ(order["travels"][1].value("depDate", ""), "2024-03-11");
    // The return list's own search names the cities the other way round, so they have to be
    // swapped back for the order.
    EXPECT_EQ(order.value("depCityName", "") + order.value("arrCityName", ""), "北京上海");

    // Another day from the start: no clip, every flight; a failed low-price request leaves an empty list.
    failLowPrices = true;
    navigation->popToRootViewControllerAnimated(false);
    auto laterDay = open<TLFJPHangBanFanListVC>(
        Json::array({ "SHH", "BJS", "2024-03-12", "", "2024-03-10", "上海", "北京" }), setUp);
    // setUp gave this screen the range 05:00-24:00 as well. As the return is two days after the
    // outbound flight, loading sets it back to the free choice.
    EXPECT_EQ(laterDay->dicSXInf.value("qfsj", ""), "不限");
    // The flight search itself succeeds for this day; the failed price request alone is enough to
    // leave the list empty.
    EXPECT_TRUE(rows(*laterDay).empty());
    EXPECT_TRUE(shows("低价请求失败！"));
}

TEST(TLFJPHangBanFanListVC, LowPricesNeverStartBeforeTheOutboundDay)
{
    // This test has no fixture, so it sets the clock itself and has to give it back at the end, or
    // later tests would run on a standing clock.
    Clock::useManual(airMorningOf("2024-02-27"));
    struct Case {
        const char* outbound;
        const char* back;
        const char* begin;
    };
    // With the outbound on 2024-03-10 the usual start of today is raised to that day. For a return
    // on 2024-04-10, an outbound on 2024-03-20 leaves the start 14 days before the return,
    // 2024-03-27, while one on 2024-03-01 makes it the outbound day. A return on the last bookable
    // day starts 30 days before it.
    for (const auto& row :
        std::vector<Case> { { "2024-03-10", "2024-03-10", "2024-03-10" }, { "2024-03-20", "2024-04-10", "2024-03-27" },
            { "2024-03-01", "2024-04-10", "2024-03-01" }, { "2024-02-28", "2024-03-05", "2024-02-28" },
            { "2024-02-27", "2024-03-05", "2024-02-27" }, { "2024-03-01", "2025-02-26", "2025-01-27" } }) {
        SCOPED_TRACE(row.back);
        auto screen = std::make_shared<TLFJPHangBanFanListVC>();
        // The outbound day is read from index 4, so the search has to be set although the day to
        // list is passed as an argument.
        screen->arrSearchParams = Json::array({ "SHH", "BJS", row.back, "", row.outbound, "上海", "北京" });
        EXPECT_EQ(screen->getLowPriceBeginDate(row.back), row.begin);
    }
    Clock::useReal();
}
