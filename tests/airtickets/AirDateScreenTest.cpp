// The date screen on a manual clock: the months offered, one day, two days with their marks, and the low-price
// calendar with its fares and limits.

#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Toasts go on the app's window.
class AirDateAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// Adds 36000 seconds, ten hours, to the instant the text parses to, so the manual clock stands
// well after that instant and not exactly on it.
double calendarMorningOf(const std::string& day)
{
    return WQCalendarLogic::dateFromString(day)->timeIntervalSince1970() + 36000;
}

// The parsed date is dereferenced without a check, so the text must be one that dateFromString
// accepts, such as "2024-01-05".
Ref<CalendarDayModel> day(const std::string& text)
{
    return CalendarDayModel::calendarDayWithDate(*WQCalendarLogic::dateFromString(text));
}

// A null day reads "nil", which lets a choice of one day be compared as plain text: the screen
// hands back a null second day and the test sees "2024-01-09 nil".
std::string dayText(const Ref<CalendarDayModel>& model) { return model ? model->toString() : std::string("nil"); }

}

// SetUp builds a window with an empty root screen, open() pushes the date screen on it, and what
// the screen hands back is gathered as text in chosen.
class AirDateScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before a screen exists because the months offered are counted from
        // today; a test that wants another day sets it again before calling open().
        Clock::useManual(calendarMorningOf("2024-01-01"));
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        // Pushes and pops still under way are completed while the window and the delegate are in
        // place.
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        // The application object is shared by all tests, so it must not keep a delegate that
        // belongs to this fixture.
        UIApplication::sharedApplication()->setDelegate(nullptr);
    }

    // Pushes a date screen and returns it once its months are filled. The caller's setUp runs
    // before the push, so the dates, fares and limits are in place when the screen loads.
    Ref<TLFJPRiLiDateSelectVC> open(long long type, const std::function<void(TLFJPRiLiDateSelectVC&)>& setUp = {})
    {
        chosen.clear();
        auto screen = std::make_shared<TLFJPRiLiDateSelectVC>();
        screen->type = type;
        // The callback may be left out; calling an empty std::function would throw.
        if (setUp)
            setUp(*screen);
        screen->selectDateBlock = [this](const Ref<CalendarDayModel>& first, const Ref<CalendarDayModel>& second) {
            chosen.push_back(dayText(first) + " " + dayText(second));
        };
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        // The months arrive some time after the push, so the wait runs until they do. The checks
        // here are EXPECT because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(TestSupport::runUntil([&] { return !screen->aryMonth.empty(); }));
        EXPECT_FALSE(screen->hudDateVC);
        // The indicator fades out.
        Clock::advance(1);
        return screen;
    }

    // The column of the day, brought into view.
    static TLFJPRiLiCell::Column* column(TLFJPRiLiDateSelectVC& screen, const std::string& wanted)
    {
        // A month is a section and its cells run on in weeks of seven, so index / 7 is the row and
        // index % 7 the column: index 9 is row 1, column 2. Fillers are passed over before any
        // text is compared.
        for (size_t month = 0; month < screen.aryMonth.size(); ++month) {
            for (size_t index = 0; index < screen.aryMonth[month].size(); ++index) {
                auto& each = screen.aryMonth[month][index];
                if (each->style == CalendarDayModel::filler || each->toString() != wanted)
                    continue;
                NSIndexPath path(static_cast<long>(month), static_cast<long>(index / 7));
                // A table has cells just for the rows on screen, so the row is scrolled in and
                // laid out first; otherwise cellForRowAtIndexPath would give null.
                screen.sbTableView->scrollToRowAtIndexPath(path, UITableViewScrollPosition::Middle, false);
                screen.sbTableView->layoutIfNeeded();
                auto cell = std::dynamic_pointer_cast<TLFJPRiLiCell>(screen.sbTableView->cellForRowAtIndexPath(path));
                // The pointer leads into a cell that the table keeps and may reuse for another
                // week after a scroll. Use it at once and ask again after looking up another day.
                return cell ? &cell->columns[index % 7] : nullptr;
            }
        }
        return nullptr;
    }

    // True means that the touch reached the day's area, not that the screen accepted the day;
    // callers check chosen or a toast for that. A day not found gives false without a message of
    // its own.
    static bool tapDay(TLFJPRiLiDateSelectVC& screen, const std::string& wanted)
    {
        auto found = column(screen, wanted);
        if (!found)
            return false;
        auto tapped = UIDriver::tap(found->tapArea);
        if (!tapped) {
            ADD_FAILURE() << wanted << ": " << tapped.error().message;
        }
        return tapped.ok();
    }

    bool toastShows(const std::string& message)
    {
        // Advancing by zero leaves the time where it is, so looking for a toast does not use up
        // its time on screen.
        Clock::advance(0);
        auto shown = UIDriver::visibleTexts(window);
        return std::find(shown.begin(), shown.end(), message) != shown.end();
    }

    Ref<AirDateAppDelegate> appDelegate = std::make_shared<AirDateAppDelegate>();
    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    // One entry for each call of the screen's block, first and second day joined by a space;
    // open() empties it, so a test sees the choices of its latest screen.
    std::vector<std::string> chosen;
};

TEST_F(AirDateScreenTest, TheMonthsRunFromTodayToTheDayBeforeNextYearsDate)
{
    // The last day is the one before the same date a year on. A start on the 1st touches 12
    // months; 2023-12-20 to 2024-12-19 touches December twice and so needs 13. The February and
    // March rows cross a leap day at either end.
    struct Case {
        const char* today;
        const char* last;
        size_t months;
    };
    for (const auto& row : std::vector<Case> { { "2024-01-01", "2024-12-31", 12 }, { "2023-12-20", "2024-12-19", 13 },
             { "2024-01-31", "2025-01-30", 13 }, { "2024-02-29", "2025-02-28", 13 },
             { "2023-03-01", "2024-02-29", 12 } }) {
        SCOPED_TRACE(row.today);
        // getfatureDate takes no argument and works from the clock, so the clock must be moved
        // before it is called and before the screen opens.
        Clock::useManual(calendarMorningOf(row.today));
        EXPECT_EQ(WQCalendarLogic::stringFromDate(TLFJPRiLiDateSelectVC::getfatureDate()), row.last);
        auto screen = open(0, [&](TLFJPRiLiDateSelectVC& s) { s.goDate = day(row.today); });
        ASSERT_EQ(screen->aryMonth.size(), row.months);
        std::string first;
        std::string last;
        for (auto& month : screen->aryMonth) {
            // Months are padded to whole weeks; the row and column arithmetic of column() rests on
            // this.
            EXPECT_EQ(month.size() % 7, 0u);
            for (auto& each : month) {
                // The order of the style values matters here: those below weekday are not offered
                // days, so first and last end up as the two ends of the offered range.
                if (each->style < CalendarDayModel::weekday)
                    continue;
                if (first.empty())
                    first = each->toString();
                last = each->toString();
            }
        }
        EXPECT_EQ(first + " " + last, std::string(row.today) + " " + row.last);
        EXPECT_EQ(screen->tableViewNumberOfRowsInSection(*screen->sbTableView, 0),
            static_cast<long>(screen->aryMonth[0].size() / 7));
        // Back to the root, so that the next row's screen is not stacked on this one.
        navigation->popToRootViewControllerAnimated(false);
    }
    // 2000 is divisible by 400 and so a leap year; 1900 is divisible by 100 but not by 400 and is
    // not.
    EXPECT_TRUE(TLFJPRiLiDateSelectVC::judgeIsRunNian(2000));
    EXPECT_FALSE(TLFJPRiLiDateSelectVC::judgeIsRunNian(1900));
}

TEST_F(AirDateScreenTest, OneDayIsHandedBackAtOnceAndOnlyOfferedDaysTakeATap)
{
    auto screen = open(0, [](TLFJPRiLiDateSelectVC& s) { s.goDate = day("2024-01-05"); });
    EXPECT_EQ(
        screen->superNavBarView ? UIDriver::findByText(screen->superNavBarView, "日期选择") != nullptr : false, true);
    auto selected = column(*screen, "2024-01-05");
    ASSERT_TRUE(selected);
    EXPECT_FALSE(selected->circle->isHidden());
    // With one day to choose, the circle alone marks it; the leg names belong to the two-day form.
    EXPECT_TRUE(selected->noteLabel->isHidden());
    ASSERT_TRUE(tapDay(*screen, "2024-01-09"));
    EXPECT_EQ(chosen, std::vector<std::string> { "2024-01-09 nil" });
    UIViewController::finishTransitionsInFlight();
    // The choice closes the screen by itself, with no confirming step.
    EXPECT_NE(navigation->topViewController(), screen);

    // The days of this month before today read grey and take no tap.
    Clock::useManual(calendarMorningOf("2024-01-10"));
    screen = open(0, [](TLFJPRiLiDateSelectVC& s) { s.goDate = day("2024-01-12"); });
    // With today on the 10th, the 5th still has a cell, since the whole month is laid out, but it
    // lies before the offered range.
    auto outside = column(*screen, "2024-01-05");
    ASSERT_TRUE(outside);
    EXPECT_EQ(*outside->dayLabel->textColor(), *UIColor::lightGrayColor());
    // The touch must land and still yield nothing, which shows that the screen ignores the day and
    // not that the area was out of reach.
    ASSERT_TRUE(UIDriver::tap(outside->tapArea));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(AirDateScreenTest, TwoDaysAreMarkedAndConfirmed)
{
    auto screen = open(1, [](TLFJPRiLiDateSelectVC& s) {
        s.goDate = day("2024-01-05");
        s.backDate = day("2024-01-08");
    });
    EXPECT_EQ(screen->labStartDate->attributedText()->string(), "去程2024/01/05出发");
    EXPECT_EQ(screen->labEndDate->attributedText()->string(), "返程2024/01/08出发");
    // The band between the two days is drawn in halves. For the 5th to the 8th, the 5th has the
    // right half, the 6th both, the 8th the left half and the 9th none.
    struct Mark {
        const char* day;
        const char* note;
        bool circle;
        bool leftBand;
        bool rightBand;
    };
    for (const auto& row :
        std::vector<Mark> { { "2024-01-05", "去程", true, false, true }, { "2024-01-06", "", false, true, true },
            { "2024-01-08", "返程", true, true, false }, { "2024-01-09", "", false, false, false } }) {
        SCOPED_TRACE(row.day);
        auto found = column(*screen, row.day);
        ASSERT_TRUE(found);
        // A hidden note counts as empty, whatever text its label still holds.
        EXPECT_EQ(found->noteLabel->isHidden() ? std::string() : found->noteLabel->text(), row.note);
        EXPECT_EQ(!found->circle->isHidden(), row.circle);
        EXPECT_EQ(!found->leftBand->isHidden(), row.leftBand);
        EXPECT_EQ(!found->rightBand->isHidden(), row.rightBand);
    }

    // A third day starts over: one day is not enough to confirm.
    ASSERT_TRUE(tapDay(*screen, "2024-01-10"));
    EXPECT_EQ(screen->marySelectDate.size(), 1u);
    screen->rightBtnClick(*std::make_shared<UIControl>());
    EXPECT_TRUE(toastShows("请选择返程日期!"));
    EXPECT_TRUE(chosen.empty());
    // The same day again is both legs.
    ASSERT_TRUE(tapDay(*screen, "2024-01-10"));
    EXPECT_EQ(column(*screen, "2024-01-10")->noteLabel->text(), "去程/返程");
    // The 10th taken twice filled both places, so the 12th starts over. The 11th is tapped second
    // but is earlier, so it becomes the first day and the 12th the return.
    ASSERT_TRUE(tapDay(*screen, "2024-01-12"));
    ASSERT_TRUE(tapDay(*screen, "2024-01-11"));
    EXPECT_EQ(dayText(screen->marySelectDate[0]) + " " + dayText(screen->marySelectDate[1]), "2024-01-11 2024-01-12");
    EXPECT_EQ(screen->labEndDate->attributedText()->string(), "返程2024/01/12出发");
    screen->rightBtnClick(*std::make_shared<UIControl>());
    EXPECT_EQ(chosen, std::vector<std::string> { "2024-01-11 2024-01-12" });
}

// Days without a fare ("pr" below 1, or no row) show none and are never the cheapest: the tie of the two cheapest
// fares shows red although some days have "pr" 0 or less.
TEST_F(AirDateScreenTest, TheLowPriceCalendarShowsFaresAndKeepsItsLimit)
{
    // One fare of 380 is a number and the other a text; both must read as the same amount for the
    // tie. The 10th has no row at all.
    auto prices = Json::array({ { { "rq", "2024-01-05" }, { "pr", 380 } }, { { "rq", "2024-01-06" }, { "pr", "380" } },
        { { "rq", "2024-01-07" }, { "pr", 0 } }, { { "rq", "2024-01-08" }, { "pr", 510 } },
        { { "rq", "2024-01-09" }, { "pr", -5 } } });
    auto screen = open(2, [&](TLFJPRiLiDateSelectVC& s) {
        s.aryRiLiPrice = prices;
        s.goDate = day("2024-01-04");
        // With style 0 the day picked is the outward one and may not pass backDateForprice; with
        // style 1, further down, it is the return and may not come before goDate.
        s.cellPriceStyle = 0;
        s.backDateForprice = day("2024-01-08");
    });
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "低价日历"));
    auto red = UIColor::colorWithRed(0.937, 0.188, 0.188, 1);
    struct Fare {
        const char* day;
        const char* price;
        bool lowest;
    };
    for (const auto& row : std::vector<Fare> { { "2024-01-05", "￥380", true }, { "2024-01-06", "￥380", true },
             { "2024-01-07", "", false }, { "2024-01-08", "￥510", false }, { "2024-01-09", "", false },
             { "2024-01-10", "", false } }) {
        SCOPED_TRACE(row.day);
        auto found = column(*screen, row.day);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->noteLabel->text(), row.price);
        // The colours are compared by value, as the label's colour and this one are separate
        // objects.
        EXPECT_EQ(*found->noteLabel->textColor() == *red, row.lowest);
    }
    ASSERT_TRUE(tapDay(*screen, "2024-01-09"));
    EXPECT_TRUE(toastShows("去程日期不能晚于返程日期"));
    EXPECT_TRUE(chosen.empty());
    // The limit itself may be chosen: the 9th is refused against a return on the 8th, while the
    // 8th is handed back.
    ASSERT_TRUE(tapDay(*screen, "2024-01-08"));
    EXPECT_EQ(chosen, std::vector<std::string> { "2024-01-08 nil" });

    screen = open(2, [&](TLFJPRiLiDateSelectVC& s) {
        s.aryRiLiPrice = prices;
        s.goDate = day("2024-01-05");
        s.cellPriceStyle = 1;
    });
    ASSERT_TRUE(tapDay(*screen, "2024-01-04"));
    EXPECT_TRUE(toastShows("返程日期不能早于去程日期"));
    EXPECT_TRUE(chosen.empty());
    // The lower limit is inclusive too: the 4th is refused for an outward day on the 5th, and the
    // 5th is taken.
    ASSERT_TRUE(tapDay(*screen, "2024-01-05"));
    EXPECT_EQ(chosen, std::vector<std::string> { "2024-01-05 nil" });
}
