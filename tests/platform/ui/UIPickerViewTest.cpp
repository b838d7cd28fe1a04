/*
 * Turns the wheels of a plain picker and of a date picker, by program and by simulated touch, and
 * checks the selection and the reports that follow. The plain picker asks one object for its rows
 * and tells the same object about turns, which are kept as text to compare. The date picker is
 * read through its date, a count of its change events and the wheels inside it. Throughout, a
 * change by program must stay silent, while a person's change is reported once.
 */
#include "platform/ui/UIPickerView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Serves as both data source and delegate. The tests may alter the rows in place, but the picker
// has to be reloaded afterwards to follow them.
class Columns : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    std::vector<std::vector<std::string>> rows { { "北京", "上海", "广州", "深圳", "成都" }, { "1", "2" } };
    std::vector<std::string> log;

    long numberOfComponentsInPickerView(UIPickerView&) override { return static_cast<long>(rows.size()); }
    long pickerViewNumberOfRowsInComponent(UIPickerView&, long component) override
    {
        return static_cast<long>(rows[static_cast<size_t>(component)].size());
    }
    std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long component) override
    {
        // The indices are not checked here, so the picker must ask only for rows within the counts
        // given above.
        return rows[static_cast<size_t>(component)][static_cast<size_t>(row)];
    }
    void pickerViewDidSelectRowInComponent(UIPickerView&, long row, long component) override
    {
        // Written column first, though the row comes first in the arguments: "1:0" is the first
        // row of the second column.
        log.push_back(std::to_string(component) + ":" + std::to_string(row));
    }
};

class UIPickerViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        picker = std::make_shared<UIPickerView>();
        // The frame ends at 352 + 216 = 568, the bottom of the window. Its middle, 108 points
        // down, is where the selected row lies.
        picker->initWithFrame(CGRectMake(0, 352, 320, 216));
        columns = std::make_shared<Columns>();
        picker->dataSource = columns;
        picker->delegate = columns;
        window->addSubview(picker);
    }

    Ref<UIWindow> window;
    Ref<UIPickerView> picker;
    Ref<Columns> columns;
};

TEST_F(UIPickerViewTest, SelectionByProgramIsSilentAndByAPersonIsReported)
{
    EXPECT_EQ(picker->numberOfComponents(), 2);
    EXPECT_EQ(picker->selectedRowInComponent(0), 0);
    picker->selectRow(3, 0, true);
    // The second column has only rows 0 and 1, so asking for row 9 leaves its selection at 0.
    picker->selectRow(9, 1, false);
    EXPECT_EQ(picker->selectedRowInComponent(0), 3);
    EXPECT_EQ(picker->selectedRowInComponent(1), 0);
    EXPECT_TRUE(columns->log.empty());

    ASSERT_TRUE(UIDriver::selectPickerRow(picker, 1, 1));
    // There is no row 2 in this column: the driver reports failure and the log gains no entry.
    EXPECT_FALSE(UIDriver::selectPickerRow(picker, 2, 1));
    EXPECT_EQ(columns->log, std::vector<std::string> { "1:1" });
    EXPECT_EQ(picker->selectedRowInComponent(1), 1);

    // The rows in sight show their titles, the selected one in the middle of the wheel; a row the wheel's edge would
    // cut (北京, three rows up from 深圳, from -4 to 28 points) is not shown.
    auto texts = UIDriver::visibleTexts(picker);
    EXPECT_EQ(texts, (std::vector<std::string> { "上海", "广州", "深圳", "成都", "1", "2" }));
    for (long row = 0; row < 5; ++row) {
        // A row out of sight has no view and is skipped; one that has a view must lie wholly
        // inside the picker.
        if (auto view = picker->viewForRowForComponent(row, 0)) {
            auto frame = view->convertRectToView(view->bounds(), picker);
            EXPECT_TRUE(CGRectContainsRect(picker->bounds(), frame)) << row;
        }
    }
    auto selected = picker->viewForRowForComponent(3, 0);
    ASSERT_TRUE(selected);
    EXPECT_EQ(UIDriver::textOf(selected), "深圳");
    EXPECT_EQ(CGRectGetMidY(selected->convertRectToView(selected->bounds(), picker)), 108);

    // A reload keeps the selection within the rows that remain.
    columns->rows[0].resize(2);
    picker->reloadAllComponents();
    // Row 3 went with the resize to two rows, so the selection falls to the last one left, row 1.
    EXPECT_EQ(picker->selectedRowInComponent(0), 1);
}

// The middle row lies at 108 points, rows 32 points apart; the first column is the left half.
TEST_F(UIPickerViewTest, AFingerTurnsAColumnByDraggingItAndByTappingARow)
{
    // The touches are kept as closures because they must run one at a time, each starting from the
    // row that the step before left selected.
    struct Step {
        const char* name;
        std::function<Status()> touch;
        long selected;
    };
    // The tap at 140 is 32 points below the middle, so it picks the next row, 1. The tap at 110
    // falls within the middle row, which spans 92 to 124, and so changes nothing.
    Step steps[] = {
        { "a tap on the row below", [&] { return UIDriver::tapAt(picker, CGPointMake(80, 140)); }, 1 },
        { "a drag up by two rows",
            [&] {
                // The finger goes from 150 to 86, which is 64 points or two rows of 32: row 1
                // becomes row 3.
                return UIDriver::pan(picker, { { 80, 150 }, { 80, 120 }, { 80, 86 } });
            },
            3 },
        { "a tap on the middle row", [&] { return UIDriver::tapAt(picker, CGPointMake(80, 110)); }, 3 },
        { "a drag down past the first row",
            [&] {
                // The 180 points would be more than five rows, but only three lie above row 3, so
                // the wheel stops at row 0.
                return UIDriver::pan(picker, { { 80, 20 }, { 80, 200 } });
            },
            0 },
        { "a tap on a row's title", [&] { return UIDriver::tapText(picker, "上海"); }, 1 },
        { "a drag shorter than a third of a row",
            [&] {
                // Eight points are less than a third of 32, about 10.7, so the wheel falls back to
                // row 1 and reports nothing.
                return UIDriver::pan(picker, { { 80, 100 }, { 80, 92 } });
            },
            1 },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A failed touch ends the test, since the later steps count on the row this one should
        // reach.
        ASSERT_TRUE(step.touch());
        EXPECT_EQ(picker->selectedRowInComponent(0), step.selected);
    }
    // Only real turns are reported, each once; the other column never moved.
    EXPECT_EQ(columns->log, (std::vector<std::string> { "0:1", "0:3", "0:0", "0:1" }));
    EXPECT_EQ(picker->selectedRowInComponent(1), 0);
}

TEST(UIDatePicker, KeepsItsDateInRangeAndReportsOnlyAPersonsChange)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto picker = std::make_shared<UIDatePicker>();
    picker->initWithFrame(CGRectMake(0, 352, 320, 216));
    picker->datePickerMode = UIDatePickerMode::Date;
    picker->locale = "zh_CN";
    window->addSubview(picker);
    int changes = 0;
    picker->addTarget(
        WeakRef<NSObject> {}, [&](UIControl&) { ++changes; }, UIControlEvents::ValueChanged);

    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd");
    // Compared by day only: a new picker starts on today.
    EXPECT_EQ(formatter.stringFromDate(picker->date()), formatter.stringFromDate(NSDate::date()));

    auto later = NSDate::date().dateByAddingTimeInterval(10 * 86400);
    picker->setMaximumDate(NSDate::date().dateByAddingTimeInterval(86400));
    // Ten days ahead is beyond the maximum of one day ahead, so the date is held at the maximum,
    // and no change is counted.
    picker->setDate(later, true);
    EXPECT_EQ(picker->date(), *picker->maximumDate());
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(UIDriver::pickDate(picker, NSDate::date()));
    // The first pick moves the date from tomorrow to today; the second finds it there already and
    // is not reported, so the count is 1.
    ASSERT_TRUE(UIDriver::pickDate(picker, NSDate::date()));
    EXPECT_EQ(changes, 1);
    // Compares the whole instant, not just the day, so the clock must not move between the pick
    // and this line.
    EXPECT_EQ(picker->date(), NSDate::date());
}

TEST(UIDatePicker, ShowsWheelsOnItsDateThatAPersonTurns)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto picker = std::make_shared<UIDatePicker>();
    picker->initWithFrame(CGRectMake(0, 352, 320, 216));
    picker->datePickerMode = UIDatePickerMode::Date;
    picker->timeZone = "Asia/Shanghai";
    NSDateFormatter formatter;
    // The formatter and the picker need the same zone; otherwise a midnight parsed by one could be
    // another day to the other.
    formatter.setTimeZone("Asia/Shanghai");
    formatter.setDateFormat("yyyy-MM-dd");
    picker->setMinimumDate(formatter.dateFromString("1915-01-01"));
    picker->setMaximumDate(formatter.dateFromString("2026-12-28"));
    // Starts on a 31st so that a later turn to a shorter month has a day to correct.
    picker->setDate(*formatter.dateFromString("1980-01-31"));
    window->addSubview(picker);
    int changes = 0;
    picker->addTarget(
        WeakRef<NSObject> {}, [&](UIControl&) { ++changes; }, UIControlEvents::ValueChanged);

    auto texts = UIDriver::visibleTexts(picker);
    for (auto* shown : { "1980年", "1月", "31日" })
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    // The date picker shows its date on an ordinary picker view inside it, so the tests can turn
    // that one directly.
    auto wheels = std::dynamic_pointer_cast<UIPickerView>(UIDriver::findByClass(picker, "UIPickerView"));
    ASSERT_TRUE(wheels);
    // Both end years have a row: 2026 - 1915 + 1 = 112.
    EXPECT_EQ(wheels->numberOfRowsInComponent(0), 2026 - 1915 + 1);

    // A year, then February: the 31st the month lacks ends on its last day.
    ASSERT_TRUE(UIDriver::selectPickerRow(wheels, 1990 - 1915, 0));
    // Months count from row 0, so row 1 is February. 1990 is no leap year, hence the 28th.
    ASSERT_TRUE(UIDriver::selectPickerRow(wheels, 1, 1));
    EXPECT_EQ(formatter.stringFromDate(picker->date()), "1990-02-28");
    // Two turns make two reports; moving the day from 31 to 28 is not reported separately.
    EXPECT_EQ(changes, 2);
    // Days count from row 0 too, so the 28th is row 27.
    EXPECT_EQ(wheels->selectedRowInComponent(2), 27);
    // A finger drags the year wheel down a row: the year before.
    ASSERT_TRUE(UIDriver::pan(wheels, { { 40, 108 }, { 40, 140 } }));
    // The 32 points from 108 to 140 are one row back, from row 75 to row 74 of the years.
    EXPECT_EQ(formatter.stringFromDate(picker->date()), "1989-02-28");
    EXPECT_EQ(changes, 3);
    // A date set by program turns the wheels without a report.
    picker->setDate(*formatter.dateFromString("2001-06-15"));
    EXPECT_EQ(wheels->selectedRowInComponent(0), 2001 - 1915);
    EXPECT_EQ(changes, 3);
}

}
