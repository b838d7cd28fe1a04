/*
 * Drives two bottom overlays, one with text wheels and one with a date wheel, through their
 * confirm and cancel buttons. A tap starts the overlay's slide out of the screen, and the delegate
 * hears of it about 0.2 seconds later, so the tests advance the clock before reading what a
 * listener recorded. The chosen value is read from the overlay inside that callback. Taking the
 * overlay out of the window is left to its host.
 */
#include "src/ui/controls/CustomDatePicker.h"
#include "src/ui/controls/CustomPickerView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDate.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class BottomPickersTest : public ControlsTest { };

// Writes down each callback as text, so one comparison covers the kind of call, the values, the
// row and the moment. The suffix "while sliding" is added when the picker's layer still has an
// animation running as the callback comes.
struct PickerListener : CustomPickerViewDelegate {
    std::vector<std::string> log;
    void pickerCancled(CustomPickerView&) override { log.push_back("cancelled"); }
    void pickerFinished(CustomPickerView& picker) override
    {
        std::string values;
        for (auto& value : picker.selectedValue)
            values += (values.empty() ? "" : " ") + value;
        log.push_back("finished " + values + " row " + std::to_string(picker.selectRow)
            + (picker.layer()->animationKeys().empty() ? "" : " while sliding"));
    }
};

// A delegate of the date picker that implements only the confirm.
struct FinishOnly : CustomDatePickerDelegate {
    std::vector<std::string> days;
    void datePickerFinished(CustomDatePicker& picker) override { days.push_back(picker.selectedValue); }
};

const std::vector<std::vector<std::string>> monthColumns {
    { "2025年", "2026年" },
    { "1月", "2月", "3月", "4月" },
};

}

TEST_F(BottomPickersTest, AnUntouchedWheelReportsTheFirstRowsAfterConfirm)
{
    auto listener = std::make_shared<PickerListener>();
    auto picker = makeView<CustomPickerView>(UIScreen::mainScreen()->bounds());
    picker->setDelegate(listener);
    picker->setDataList(monthColumns);
    window()->addSubview(picker);
    // The panel sits on the bottom edge, 568 - 256 = 312. Its wheels begin 40 points down, and 40
    // + 216 fills the panel.
    EXPECT_EQ(picker->viewBg()->frame(), CGRectMake(0, 312, 320, 256));
    EXPECT_EQ(picker->pickerView->frame(), CGRectMake(0, 40, 320, 216));
    EXPECT_DOUBLE_EQ(picker->cover->alpha(), 0.2);
    window()->layoutIfNeeded();
    // No row was chosen by hand. The first row of both columns is stored as the value, so a
    // confirm without any turning still reports something.
    EXPECT_EQ(picker->selectedValue, (std::vector<std::string> { "2025年", "1月" }));

    ASSERT_TRUE(UIDriver::tapText(picker, "确定"));
    EXPECT_FALSE(picker->cover->superview()) << "the cover goes at once";
    // The frame already holds the end of the slide, just below the 568-point screen, although the
    // animation is still running.
    EXPECT_EQ(picker->frame().origin.y, 568);
    // The checks at 0.19 and 0.21 seconds enclose the delay of the callback, so a change to that
    // delay makes one of them fail.
    Clock::advance(0.19);
    EXPECT_TRUE(listener->log.empty());
    Clock::advance(0.02);
    EXPECT_EQ(listener->log, std::vector<std::string> { "finished 2025年 1月 row 0 while sliding" });
    EXPECT_EQ(picker->superview(), window()) << "the host removes the overlay";
}

TEST_F(BottomPickersTest, PresetsTurnTheMatchingColumnsAndChoicesAreStored)
{
    auto listener = std::make_shared<PickerListener>();
    auto picker = makeView<CustomPickerView>(UIScreen::mainScreen()->bounds());
    picker->setDelegate(listener);
    picker->setDataList(monthColumns);
    picker->setSelectedValue({ "2026年", "9月" });
    // Setting the values does not stand for turning the wheels; this call is what looks up the
    // rows, and it comes after both the columns and the presets are set.
    picker->updatePickerView();
    window()->addSubview(picker);
    window()->layoutIfNeeded();
    EXPECT_EQ(picker->pickerView->selectedRowInComponent(0), 1);
    EXPECT_EQ(picker->pickerView->selectedRowInComponent(1), 0) << "no row says 9月";

    // Row 3 of column 1 is "4月". Its slot held the unmatched "9月" until now, and the other column
    // keeps its preset.
    ASSERT_TRUE(UIDriver::selectPickerRow(picker->pickerView, 3, 1));
    EXPECT_EQ(picker->selectedValue, (std::vector<std::string> { "2026年", "4月" }));
    // This is one number for the whole picker, the row of the wheel turned last, and not a row per
    // column.
    EXPECT_EQ(picker->selectRow, 3);

    ASSERT_TRUE(UIDriver::tapText(picker, "取消"));
    Clock::advance(0.2);
    EXPECT_EQ(listener->log, std::vector<std::string> { "cancelled" });
}

TEST_F(BottomPickersTest, ShortPresetsAndEmptyColumnsAreLeftAlone)
{
    auto picker = makeView<CustomPickerView>(UIScreen::mainScreen()->bounds());
    picker->setDataList(monthColumns);
    picker->setSelectedValue({ "2026年" });
    picker->updatePickerView();
    window()->addSubview(picker);
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::selectPickerRow(picker->pickerView, 2, 1));
    // The preset has one slot, so the turned second column has nowhere to store "3月". The list is
    // not extended, while the row number is still updated.
    EXPECT_EQ(picker->selectedValue, std::vector<std::string> { "2026年" });
    EXPECT_EQ(picker->selectRow, 2);

    auto sparse = makeView<CustomPickerView>(UIScreen::mainScreen()->bounds());
    sparse->setDataList({ {}, { "一件", "两件" } });
    window()->addSubview(sparse);
    window()->layoutIfNeeded();
    // A column without rows contributes an empty string, which keeps the later values at the index
    // of their own column.
    EXPECT_EQ(sparse->selectedValue, (std::vector<std::string> { "", "一件" }));
}

TEST_F(BottomPickersTest, TheDatePickerReportsTodayThePresetOrTheTurnedDay)
{
    auto listener = std::make_shared<FinishOnly>();
    struct Case {
        const char* name;
        std::optional<std::string> preset;
        std::optional<double> turnedTo;
        std::string expected;
    };
    // 1767225600 is midnight UTC on 2026-01-01, and 40 days later is 2026-02-10, since January
    // takes 31 of them. The first row sets neither a preset nor a turn, so it relies on the test
    // clock standing on 2026-01-01.
    const Case cases[] = {
        { "today", std::nullopt, std::nullopt, "2026-01-01" },
        { "preset", std::string("1990-05-20"), std::nullopt, "1990-05-20" },
        { "turned", std::nullopt, 1767225600.0 + 40 * 86400, "2026-02-10" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto picker = makeView<CustomDatePicker>(UIScreen::mainScreen()->bounds());
        picker->setDelegate(listener);
        EXPECT_EQ(picker->datePicker->frame(), CGRectMake(0, 352, 320, 216));
        EXPECT_EQ(picker->datePicker->locale, "zh_CN");
        if (row.preset)
            picker->setSelectedValue(*row.preset);
        window()->addSubview(picker);
        if (row.turnedTo) {
            ASSERT_TRUE(UIDriver::pickDate(picker->datePicker, NSDate::dateWithTimeIntervalSince1970(*row.turnedTo)));
        }
        // All cases share one listener, so its list is emptied before the tap to leave just this
        // case's confirm in it.
        listener->days.clear();
        ASSERT_TRUE(UIDriver::tapText(picker, "确定"));
        Clock::advance(0.2);
        EXPECT_EQ(listener->days, std::vector<std::string> { row.expected });
        picker->removeFromSuperview();
    }

    // Cancel is not heard by a delegate that implements only the confirm.
    auto picker = makeView<CustomDatePicker>(UIScreen::mainScreen()->bounds());
    picker->setDelegate(listener);
    window()->addSubview(picker);
    listener->days.clear();
    ASSERT_TRUE(UIDriver::tapText(picker, "取消"));
    // Half a second is well past the callback's delay, so an empty list means that the cancel was
    // not passed on as a confirm.
    Clock::advance(0.5);
    EXPECT_TRUE(listener->days.empty());
}

TEST_F(BottomPickersTest, AnOverlayDroppedBeforeTheCallbackCallsNobody)
{
    // The listener outlives the picker on purpose: with a dead listener, an empty log would prove
    // nothing.
    auto listener = std::make_shared<PickerListener>();
    WeakRef<CustomPickerView> weakPicker;
    {
        auto picker = makeView<CustomPickerView>(UIScreen::mainScreen()->bounds());
        picker->setDelegate(listener);
        picker->setDataList(monthColumns);
        window()->addSubview(picker);
        ASSERT_TRUE(UIDriver::tapText(picker, "确定"));
        picker->removeFromSuperview();
        weakPicker = picker;
    }
    // The clock passes the moment when the callback was due. The pending callback must neither
    // keep the dropped picker alive nor reach its delegate.
    Clock::advance(1);
    EXPECT_TRUE(weakPicker.expired());
    EXPECT_TRUE(listener->log.empty());
}
