// The seat selection screen: its head, the picked seats and their total, the sale end, the seat lock and what it
// opens, and the showtime switcher with its dates and showtimes.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/seats/TLCinimaChangCiView.h"
#include "src/cinema/seats/TLDrawView.h"
#include "src/cinema/seats/TLThirdXuanZuoNewView.h"
#include "src/cinema/seats/TLThirdXuanZuoVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/BlankIds.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

namespace {

// Gives the time the given seconds away from now, in the same layout as the foretellSaleEndDate
// that hall() sends, so a test can place the sale end just ahead of the clock.
std::string clockTime(double secondsFromNow)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(
        NSDate::date().timeIntervalSince1970() + secondsFromNow));
}

// Ids are built from the day name and the position: showDay("明天", 1) holds the single showtime
// "明天-0". With a count of 0 the day exists but its list is empty.
Ref<TLPaiQiListItem> showDay(const std::string& name, int showtimes)
{
    auto day = std::make_shared<TLPaiQiListItem>();
    day->showDateName = name;
    for (int index = 0; index < showtimes; ++index) {
        auto showtime = std::make_shared<TLPaiQiItem>();
        showtime->foretellID = name + "-" + std::to_string(index);
        day->foretellList.push_back(showtime);
    }
    return day;
}

// What the switcher reports.
class SwitcherRecorder : public NSObject, public TLCinimaChangCiViewDelegate {
    TULO_OBJECT(SwitcherRecorder, NSObject)
public:
    void reflashZuoWeiView(const std::string& id, const std::string& name, std::int32_t index) override
    {
        // One entry per report, fields parted by spaces, such as "后天-1 后天 2" for id, day name and
        // date index.
        log.push_back(id + " " + name + " " + std::to_string(index));
    }
    void closeCurrentView() override { log.push_back("close"); }

    std::vector<std::string> log;
};

}

// Opens the seat screen against canned replies for foretell_get and foretell_lock. The members at
// the end of the class are the contents of those replies, and a test changes them to steer what
// the screen is told.
class SeatSelectionTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        toastWindow = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIView>();
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::replaceScreen("TLXZOrderQueRenVC",
            { "setIdList", "setNums", "productID", "lockSeatOrderID", "filmID", "strLastVPageName" });
        ScreenStandIns::reset();
        TLBTool::setNSUserDefaultsValue(Json { { "MovieShareMessage_SeatMaxKey", "4" } }, "MovieTotailSystemSet");
        logIn("P5");
        // Both replies are built when the request comes in, not here. A test may therefore change
        // saleEnd, foretellName, lockResult or lockNumber after SetUp, and the next request picks
        // up the new value.
        answer("foretell_get", [this](const Json& params) { return success(hall(params.value("foretellID", ""))); });
        answer("foretell_lock", [this](const Json&) {
            return success(BlankIds::with({ { "lockResult", lockResult } }, "siteOrderNo", lockNumber));
        });
    }

    void TearDown() override
    {
        RecordingAnalyticsKit::shared().resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        MovieFilmsFixture::TearDown();
    }

    // A hall of one row: seatX runs from 1 to 10 with seatY fixed at 1, and each seat starts with
    // the same status and no lock. The id asked for is echoed back, so each showtime gets the same
    // seats under its own id.
    Json hall(const std::string& id) const
    {
        Json seats = Json::array();
        for (int x = 1; x <= 10; ++x)
            seats.push_back({ { "seatID", std::to_string(x) }, { "seatName", "1排" + std::to_string(x) + "座" },
                { "seatX", x }, { "seatY", 1 }, { "seatType", 1 }, { "seatStatus", 1 }, { "seatLock", 0 } });
        return { { "foretellID", id }, { "foretellName", foretellName }, { "foretellPrice", "35.50" },
            { "foretellShowDate", "2026-12-24 19:30:00" }, { "foretellSaleEndDate", saleEnd }, { "hallName", "3号厅" },
            { "filmID", "F1001" }, { "seatRowCount", 10 }, { "seatColumnCount", 1 }, { "seatList", seats } };
    }

    // Returns once the first map has been answered, so selectView and the labels can be read at
    // once. The two days in paqiArray give the date indexes 0 and 1 that the tests switch between.
    Ref<TLThirdXuanZuoVC> openSeats()
    {
        auto screen = std::make_shared<TLThirdXuanZuoVC>();
        screen->foretellID = "P1";
        screen->showDateName = "周四";
        screen->cinemaName = "途洛影城";
        screen->filmName = "长安夜行";
        screen->strLastVPageName = "电影票:影院:影院详情:途洛影城";
        screen->paqiArray = { showDay("今天", 2), showDay("明天", 1) };
        push(screen);
        settle();
        return screen;
    }

    // Looks the seat up in the map now on screen, so selectView must exist. After a switch of
    // showtime the same x yields the new map's item, not the one picked before.
    static Ref<TLZuoWeiListItem> seat(const Ref<TLThirdXuanZuoVC>& screen, int x)
    {
        return screen->selectView->backView->SeatDic.at(TLDrawView::seatKey(x, 1));
    }
    // Toggles: the first call on a seat picks it, the next one releases it. It goes straight to
    // the drawing view, so no touch position has to be worked out.
    static void pick(const Ref<TLThirdXuanZuoVC>& screen, int x)
    {
        screen->selectView->backView->chanageSeatState(seat(screen, x));
    }
    static std::string stripText(const Ref<TLThirdXuanZuoVC>& screen)
    {
        auto label = std::dynamic_pointer_cast<UILabel>(screen->seatListView->viewWithTag(TLThirdXuanZuoVC::seatStripLabelTag));
        // "(none)" means that the strip has no label at all, which keeps that case apart from a
        // label with empty text.
        return label ? label->text() : "(none)";
    }
    // Searches the test window and, when there is one, the window that the tab bar manager names,
    // since a toast may hang in either.
    bool showsToast(const char* text) const
    {
        Clock::advance(0);
        return UIDriver::findByText(window, text) || (toastWindow && UIDriver::findByText(toastWindow, text));
    }
    // ASSERT_TRUE leaves only this helper when it fails. The calling test is marked as failed but
    // runs on.
    static void confirm(const Ref<TLThirdXuanZuoVC>& screen) { ASSERT_TRUE(UIDriver::tap(screen->configerButton)); }

    std::string foretellName { "国语3D" };
    std::string saleEnd { "2099-01-01 00:00:00" };
    std::string lockResult { "1" };
    // Set while no call is in flight.
    BlankIds::Row lockNumber { "good", Json("L7001"), "L7001" };
    Ref<UIView> toastWindow;
    std::shared_ptr<MovieToastAppDelegate> appDelegate { std::make_shared<MovieToastAppDelegate>() };
};

TEST_F(SeatSelectionTest, TheHeadShowsTheShowtimeAndAWideTextStartsAtTheEdge)
{
    auto screen = openSeats();
    EXPECT_EQ(screen->headLabel->text(), "12-24 (周四) 19:30  国语3D");
    EXPECT_EQ(screen->priceLabel->text(), "¥ 35.50/1张");
    EXPECT_EQ(screen->subLabel->text(), "3号厅屏幕");
    EXPECT_EQ(screen->TotalPriceLabel->text(), "¥0.00/0张");
    EXPECT_FALSE(screen->configerButton->isEnabled());
    // Centred together while they fit.
    double width = UIScreen::mainScreen()->bounds().size.width;
    // Head and price sit 12 apart, so the middle of the pair lies at the head's middle plus 6 plus
    // half the price width. The tolerance is one price width.
    EXPECT_NEAR(CGRectGetMidX(screen->headLabel->frame()) + 6 + screen->priceLabel->frame().size.width / 2, width / 2,
        screen->priceLabel->frame().size.width);
    EXPECT_DOUBLE_EQ(screen->priceLabel->frame().origin.x, CGRectGetMaxX(screen->headLabel->frame()) + 12);

    // Sixty wide letters cannot fit beside the price. The name travels with the seat map, so it is
    // set before the reload that fetches it.
    foretellName = std::string(60, 'W');
    screen->reflashZuoWeiView("P2", "周五", 1);
    settle();
    EXPECT_DOUBLE_EQ(screen->headLabel->frame().origin.x, 15);
    // The 142 is 15 at the left edge, 12 between the labels, 100 for the price and 15 left over at
    // the right. On a screen 320 wide the head runs from 15 to 193 and the price from 205 to 305.
    EXPECT_DOUBLE_EQ(screen->headLabel->frame().size.width, width - 142);
    EXPECT_DOUBLE_EQ(screen->priceLabel->frame().origin.x, 15 + width - 142 + 12);
    EXPECT_DOUBLE_EQ(screen->priceLabel->frame().size.width, 100);
    // Day names are written as they stand, never read as date fields.
    EXPECT_EQ(TLThirdXuanZuoVC::showTimeText("2026-12-24 19:30:00", "Today's"), "12-24 (Today's) 19:30");
    // The page state is recorded after the first seat map only.
    int states = 0;
    for (auto& call : RecordingAnalyticsKit::shared().calls())
        states += call.kind == AnalyticsCallKind::TrackState && call.name == "电影票:在线选座";
    // Two maps have loaded by now, P1 and then P2, so recording once per map would give 2.
    EXPECT_EQ(states, 1);
    EXPECT_EQ(screen->strPageName, "电影票:在线选座");
}

TEST_F(SeatSelectionTest, PicksMakeTheTotalInDecimalsAndTheStripInPickingOrder)
{
    auto screen = openSeats();
    // Picked out of order on purpose: 7, 3, 9 must come back in that order in the strip, the lock
    // request and setIdList, where sorting would give 3, 7, 9. Three seats at 35.50 make 106.50.
    for (int x : { 7, 3, 9 })
        pick(screen, x);
    EXPECT_EQ(screen->TotalPriceLabel->text(), "¥106.50/3张");
    EXPECT_EQ(stripText(screen), "1排7座  1排3座  1排9座");
    EXPECT_FALSE(screen->seatListView->isHidden());
    EXPECT_TRUE(screen->configerButton->isEnabled());
    // In binary floating point 0.1 times 3 is slightly more than 0.3. The text must still show
    // exactly two decimals.
    EXPECT_EQ(TLThirdXuanZuoVC::totalText(0.1, 3), "¥0.30/3张");

    confirm(screen);
    settle();
    auto locks = sent("foretell_lock");
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].value("seatID", ""), "7,3,9");
    EXPECT_EQ(locks[0].value("foretellID", ""), "P1");
    UIViewController::finishTransitionsInFlight();
    auto& log = ScreenStandIns::log();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.end()),
        (std::vector<std::string> { "TLXZOrderQueRenVC init", "TLXZOrderQueRenVC.setIdList=7,3,9", "TLXZOrderQueRenVC.setNums=3",
            "TLXZOrderQueRenVC.productID=P1", "TLXZOrderQueRenVC.lockSeatOrderID=L7001",
            "TLXZOrderQueRenVC.filmID=F1001", "TLXZOrderQueRenVC.strLastVPageName=电影票:在线选座" }));

    // Releasing them one by one ends with nothing to confirm.
    for (int x : { 3, 9, 7 })
        pick(screen, x);
    EXPECT_EQ(screen->TotalPriceLabel->text(), "¥0.00/0张");
    EXPECT_TRUE(screen->seatListView->isHidden());
    EXPECT_FALSE(screen->configerButton->isEnabled());
}

TEST_F(SeatSelectionTest, APastSaleEndSendsNothingAndARefusedLockKeepsTheSeats)
{
    // Thirty seconds ahead, so the map loads while the sale is still open. Moving the clock by 90
    // then puts the end a minute in the past without a new map being fetched.
    saleEnd = clockTime(30);
    auto screen = openSeats();
    pick(screen, 1);
    Clock::advance(90);
    confirm(screen);
    EXPECT_TRUE(showsToast("排期已过期，请重新选择"));
    settle();
    EXPECT_TRUE(sent("foretell_lock").empty());
    EXPECT_FALSE(screen->zuoZweiListModel->paiqi->isShow);

    saleEnd = "2099-01-01 00:00:00";
    lockResult = "0";
    // The sale end arrives with the map, so the new value counts only after a reload. Passing the
    // same id P1 is enough to fetch it again.
    screen->reflashZuoWeiView("P1", "周四", 0);
    settle();
    pick(screen, 2);
    confirm(screen);
    settle();
    // The expired attempt sent nothing, so this one request belongs to the refused attempt alone.
    EXPECT_EQ(sent("foretell_lock").size(), 1u);
    EXPECT_TRUE(showsToast("锁座失败"));
    EXPECT_EQ(screen->setArray.size(), 1u);
    EXPECT_TRUE(screen->configerButton->isEnabled());
    EXPECT_TRUE(ScreenStandIns::log().empty());
}

TEST_F(SeatSelectionTest, ALockThatNamesNoOrderNumberFailsAndKeepsTheSeats)
{
    // lockResult stays "1" for each row, so whether the lock counts as a success depends on the
    // order number alone. A row with an id must open the order screen with that id as text, and a
    // row without one must fail like a refused lock.
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        lockNumber = row;
        // Entries from an earlier row that opened the order screen would otherwise break the check
        // for an empty log.
        ScreenStandIns::reset();
        auto screen = openSeats();
        pick(screen, 2);
        confirm(screen);
        settle();
        UIViewController::finishTransitionsInFlight();
        const auto& log = ScreenStandIns::log();
        if (row.id) {
            EXPECT_NE(std::find(log.begin(), log.end(), "TLXZOrderQueRenVC.lockSeatOrderID=" + *row.id), log.end());
        } else {
            EXPECT_TRUE(showsToast("锁座失败"));
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(screen->setArray.size(), 1u);
        }
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        // A toast still showing from this row could satisfy the next row's check, so time moves on
        // between rows.
        Clock::advance(5);
    }
}

TEST_F(SeatSelectionTest, WhileALockRunsConfirmingAndSwitchingDoNothing)
{
    auto screen = openSeats();
    pick(screen, 4);
    pick(screen, 5);
    // The reply is held back for 300 milliseconds, so the second confirm and the switcher call
    // both fall between the request and its answer.
    delayedMethod = "foretell_lock";
    replyDelayMilliseconds = 300;
    confirm(screen);
    confirm(screen);
    // The button is passed only as the sender. Calling the handler directly tests its own check,
    // whatever state the switcher button is in.
    screen->changeChangeBtnCiClick(*screen->configerButton);
    EXPECT_FALSE(screen->sheet);
    settle();
    EXPECT_EQ(sent("foretell_lock").size(), 1u);
    UIViewController::finishTransitionsInFlight();
    auto& log = ScreenStandIns::log();
    ASSERT_FALSE(log.empty());
    // Must hold before log[1] and log[3] are read, as a shorter log would be indexed past its end.
    // The seven entries are the creation and six properties.
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[1], "TLXZOrderQueRenVC.setIdList=4,5");
    EXPECT_EQ(log[3], "TLXZOrderQueRenVC.productID=P1");

    // Once the lock has answered the switcher opens again, and a showtime there starts the seats afresh.
    replyDelayMilliseconds = 0;
    navigation->popToViewController(screen, false);
    UIViewController::finishTransitionsInFlight();
    screen->changeChangeBtnCiClick(*screen->configerButton);
    ASSERT_TRUE(screen->sheet && screen->sheet->isVisible);
    // The sheet, total, button and strip are checked before settle(), so they must be cleared by
    // the switch itself and not by the arrival of the new map.
    screen->reflashZuoWeiView("明天-0", "明天", 1);
    EXPECT_FALSE(screen->sheet->isVisible);
    EXPECT_EQ(screen->TotalPriceLabel->text(), "¥0.00/0张");
    EXPECT_FALSE(screen->configerButton->isEnabled());
    EXPECT_EQ(stripText(screen), "");
    settle();
    EXPECT_EQ(sent("foretell_get").back().value("foretellID", ""), "明天-0");
    EXPECT_EQ(screen->dateIndex, 1);
    EXPECT_FALSE(seat(screen, 4)->iselect);
}

TEST_F(SeatSelectionTest, AFailedMapOfANewShowtimeLeavesNoOldSeatToLock)
{
    auto screen = openSeats();
    pick(screen, 3);
    // Replaces the reply set in SetUp: P2 fails while other ids still get their hall.
    answer("foretell_get", [this](const Json& params) {
        auto id = params.value("foretellID", "");
        return id == "P2" ? Json { { "isSuccess", "N" }, { "failReason", "无" } } : success(hall(id));
    });
    screen->reflashZuoWeiView("P2", "周五", 1);
    // While the new map is on its way the old one takes no finger.
    ASSERT_TRUE(screen->selectView);
    EXPECT_FALSE(screen->selectView->userInteractionEnabled);
    settle();
    EXPECT_FALSE(screen->selectView) << "the old showtime's map is gone";
    EXPECT_FALSE(screen->zuoZweiListModel);
    // A seat is planted and the handler called directly, so neither an empty selection nor a
    // disabled button can be what stops the request. What remains is that the failed showtime has
    // no model.
    screen->setArray = { std::make_shared<TLZuoWeiListItem>() };
    screen->ConfirmClick(*screen->configerButton);
    settle();
    EXPECT_TRUE(sent("foretell_lock").empty());

    // The retry that succeeds gives a live map of the new showtime.
    screen->setArray.clear();
    answer("foretell_get", [this](const Json& params) { return success(hall(params.value("foretellID", ""))); });
    // No id is passed, so the screen must remember which showtime failed. The lock sent at the end
    // carries P2, not the P1 it was opened with.
    screen->noNetReflash();
    settle();
    ASSERT_TRUE(screen->selectView);
    EXPECT_TRUE(screen->selectView->userInteractionEnabled);
    pick(screen, 2);
    confirm(screen);
    settle();
    auto locks = sent("foretell_lock");
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0].value("foretellID", ""), "P2");
}

class ShowtimeSwitcherTest : public MovieFilmsFixture {
protected:
    static Ref<UIView> closeButton(const Ref<TLCinimaChangCiView>& switcher)
    {
        auto found = UIDriver::findAllByImageName(switcher, "address4_guanbi.png");
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(ShowtimeSwitcherTest, RowHeightsAndTheNoteFollowTheChosenDate)
{
    // The height has a floor of 0.6 * 568 - 100, which is 240.8. Three showtimes and none both end
    // there, while twenty need 920.
    EXPECT_DOUBLE_EQ(TLCinimaChangCiView::showtimeRowHeight(20, 568), 920);
    EXPECT_DOUBLE_EQ(TLCinimaChangCiView::showtimeRowHeight(3, 568), 0.6 * 568 - 100);
    EXPECT_DOUBLE_EQ(TLCinimaChangCiView::showtimeRowHeight(0, 568), 0.6 * 568 - 100);

    auto switcher = std::make_shared<TLCinimaChangCiView>();
    // Opens on index 1, the day without showtimes, so section 1 starts with no header. Choosing
    // date 0 must then bring up the note.
    switcher->initWithFrame(CGRectMake(0, 0, 320, 340), { showDay("今天", 20), showDay("明天", 0) }, 1);
    window->addSubview(switcher);
    window->layoutIfNeeded();
    auto& table = *switcher->paiTableView;
    // The -1 stands for no answer at all, so a missing height is not mistaken for a height of 0.
    EXPECT_EQ(switcher->tableViewHeightForHeaderInSection(table, 1).value_or(-1), 0);
    EXPECT_FALSE(switcher->tableViewViewForHeaderInSection(table, 1));
    switcher->paiqiDateIndex(0);
    window->layoutIfNeeded();
    EXPECT_EQ(switcher->tableViewHeightForHeaderInSection(table, 1).value_or(-1), 25);
    EXPECT_TRUE(UIDriver::findByText(switcher, "提示：带“降”图标为途洛活动价"));
}

TEST_F(ShowtimeSwitcherTest, ASwipeChoosesTheDateAndATapReportsItsShowtime)
{
    auto recorder = std::make_shared<SwitcherRecorder>();
    auto switcher = std::make_shared<TLCinimaChangCiView>();
    switcher->initWithFrame(
        CGRectMake(0, 0, 320, 340), { showDay("今天", 1), showDay("明天", 1), showDay("后天", 2) }, 0);
    switcher->delegate = std::static_pointer_cast<TLCinimaChangCiViewDelegate>(recorder);
    window->addSubview(switcher);
    window->layoutIfNeeded();
    ASSERT_TRUE(switcher->dateScllor);

    switcher->scllorViewScllorToIndex(2);
    EXPECT_EQ(switcher->selectPaiQi, 2);
    EXPECT_FALSE(switcher->dateScllor->buttonArray.at(2)->isEnabled());
    switcher->selectSetTabIndex(2, 1);
    // 后天 has two showtimes, so row 1 is reported as "后天-1", while row 5 is past the end and must
    // add nothing to the log.
    switcher->selectSetTabIndex(2, 5);
    ASSERT_TRUE(UIDriver::tap(closeButton(switcher)));
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "后天-1 后天 2", "close" }));

    // A panel whose delegate has gone ignores its taps.
    recorder.reset();
    switcher->selectSetTabIndex(2, 0);
    EXPECT_TRUE(UIDriver::tap(closeButton(switcher)));
}
