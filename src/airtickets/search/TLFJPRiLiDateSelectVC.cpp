/*
 * Shows about a year of days as a table, one section a month and one row a week, and hands the
 * picked day or pair to selectDateBlock. Opening copies the given days into marySelectDate, builds
 * the views and starts the calendar on a background queue; the finished months come back on the
 * main queue and fill the table. Rows read marySelectDate through fatherVc to paint themselves,
 * and a tap reports back by selector. With type 1 two days are gathered and confirmed by a button;
 * otherwise one accepted tap ends the screen.
 */
#include "src/airtickets/search/TLFJPRiLiDateSelectVC.h"

#include "src/airtickets/search/CalendarDayModel.h"
#include "src/airtickets/search/CalendarLogic.h"
#include "src/airtickets/search/WQCalendarLogic.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

TULO_REGISTER_CLASS(TLFJPRiLiCell)
TULO_REGISTER_CLASS(TLFJPRiLiDateSelectVC, TULO_PROPERTY(type), TULO_PROPERTY(cellPriceStyle),
    TULO_METHOD("selectDate:",
        [](TLFJPRiLiDateSelectVC& screen, const Values& arguments) -> Value {
            screen.selectDate(arguments.empty() ? nullptr : arguments[0].objectAs<CalendarDayModel>());
            return {};
        }),
    TULO_METHOD("selectDoubleDate", [](TLFJPRiLiDateSelectVC& screen, const Values&) -> Value {
        screen.selectDoubleDate();
        return {};
    }))

namespace {

constexpr double calendarBarHeight = 64;
constexpr const char* weekdayNames[] = { "日", "一", "二", "三", "四", "五", "六" };

double rowScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> calendarOrange() { return UIColor::colorWithRed(1, 0.502, 0, 1); }
Ref<UIColor> calendarDark() { return UIColor::colorWithWhite(0.2, 1); }
Ref<UIColor> calendarLineGrey() { return UIColor::colorWithWhite(0.8, 1); }
Ref<UIColor> calendarRed() { return UIColor::colorWithRed(0.937, 0.188, 0.188, 1); }

Ref<UIView> plainView(const CGRect& frame, const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    view->setBackgroundColor(colour);
    return view;
}

Ref<UILabel> centredLabel(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(NSTextAlignment::Center);
    return label;
}

// The week header: the seven weekday names, a seventh of the screen each.
Ref<UIView> weekdayStrip(const CGRect& frame, const Ref<UIColor>& textColour)
{
    auto strip = plainView(frame, UIColor::clearColor());
    double width = frame.size.width / 7;
    for (int index = 0; index < 7; ++index) {
        auto label = centredLabel(
            CGRectMake(index * width, 0, width, frame.size.height), UIFont::systemFontOfSize(10), textColour);
        label->setText(weekdayNames[index]);
        strip->addSubview(label);
    }
    return strip;
}

// A fare as the service sends it, a number or a text of one; 0 for anything else.
int fareOf(const Json& row) { return JsonField::intValue(row, "pr"); }

std::string slashDate(const CalendarDayModel& day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04lu/%02lu/%02lu", day.year, day.month, day.day);
    return text;
}

// "去程%@出发" in grey with the date in orange.
Ref<NSAttributedString> legText(const char* leg, const CalendarDayModel& day)
{
    auto font = UIFont::systemFontOfSize(15);
    std::string head = leg;
    auto date = slashDate(day);
    auto text = NSMutableAttributedString::create(head + date + "出发",
        { { NSFontAttributeName, Value(font) },
            { NSForegroundColorAttributeName, Value(UIColor::colorWithWhite(0.4, 1)) } });
    // The range counts UTF-16 units, not bytes: the two characters of the leg take 6 bytes but 2
    // units, so the ten-character date is coloured from 2 for 10.
    text->addAttribute(NSForegroundColorAttributeName, Value(UIColor::orangeColor()),
        NSRange { Text::utf16Length(head), Text::utf16Length(date) });
    return text;
}

}

// MARK: - The week row

void TLFJPRiLiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long rowStyle)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Kept before the parts are made, because their heights, colours and visibility depend on it.
    // 0 marks two days with captions, 1 is the plain row and 2 carries fares.
    cellStyle = rowStyle;
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = rowScreenWidth();
    double columnWidth = width / 7;
    double centreY = cellStyle == 1 ? 27 : 3 + 35.0 / 2;
    // Half a column of range background with a line at its top and bottom. Two halves make a
    // column, so that a range can begin or end in the middle of a day, behind its circle.
    auto band = [&](double x) {
        auto view = plainView(CGRectMake(x, centreY - 15.5, width / 14, 31), UIColor::colorWithRed(1, 0.949, 0.886, 1));
        auto edge = UIColor::colorWithRed(1, 0.859, 0.718, 1);
        view->addSubview(plainView(CGRectMake(0, 0, width / 14, 1), edge));
        view->addSubview(plainView(CGRectMake(0, 30, width / 14, 1), edge));
        view->setHidden(true);
        contentView()->addSubview(view);
        return view;
    };
    for (int index = 0; index < 7; ++index) {
        double x = index * columnWidth;
        auto& column = columns[static_cast<size_t>(index)];
        column.leftBand = band(x);
        column.rightBand = band(x + width / 14);
        column.circle = plainView(CGRectMake(x + (columnWidth - 34) / 2, centreY - 17, 34, 34), calendarOrange());
        column.circle->layer()->cornerRadius = 17;
        column.circle->setHidden(true);
        contentView()->addSubview(column.circle);
        double dotY = cellStyle == 1 ? 40 : 35;
        column.todayDot = plainView(CGRectMake(x + columnWidth / 2 - 2.5, dotY - 2.5, 5, 5), calendarOrange());
        column.todayDot->layer()->cornerRadius = 2.5;
        column.todayDot->setHidden(true);
        contentView()->addSubview(column.todayDot);
        // The texts ride on the clear tap area in front, so that a finger on a day's number reaches its column.
        column.tapArea = std::make_shared<UIControl>();
        column.tapArea->initWithFrame(CGRectMake(x, 0, columnWidth, 55));
        column.tapArea->tag = index;
        column.tapArea->addTarget(self<TLFJPRiLiCell>(), &TLFJPRiLiCell::selectDay, UIControlEvents::TouchUpInside);
        column.dayLabel = centredLabel(
            CGRectMake(0, centreY - 17.5, columnWidth, 35), UIFont::boldSystemFontOfSize(14), calendarDark());
        column.tapArea->addSubview(column.dayLabel);
        column.noteLabel = centredLabel(CGRectMake(0, 40, columnWidth, 15), UIFont::systemFontOfSize(10),
            cellStyle == 2 ? UIColor::colorWithWhite(0.6, 1) : calendarOrange());
        column.noteLabel->setHidden(cellStyle == 1);
        column.tapArea->addSubview(column.noteLabel);
        contentView()->addSubview(column.tapArea);
    }
    if (cellStyle == 1 || cellStyle == 2) {
        _bottomLine = plainView(CGRectMake(0, cellStyle == 2 ? 71.5 : 54.5, width, 0.5), calendarLineGrey());
        contentView()->addSubview(_bottomLine);
    }
}

// Refreshes all seven columns, since a reused row still shows its former week. The list is stored
// first because setbtnStateShow and selectDay look days up in it by column. A column without a day
// is hidden, so a list of five fills columns 0 to 4 and clears 5 and 6.
void TLFJPRiLiCell::setModelArray(const std::vector<Ref<CalendarDayModel>>& days)
{
    aryDate = days;
    for (int index = 0; index < 7; ++index) {
        if (static_cast<size_t>(index) < days.size() && days[static_cast<size_t>(index)])
            setModelContent(days[static_cast<size_t>(index)], index);
        else
            hidden_YES(index);
    }
}

void TLFJPRiLiCell::setHiddenFootLine(bool hidden)
{
    hiddenFootLine = hidden;
    if (_bottomLine)
        _bottomLine->setHidden(hidden);
}

// Compares year, then month, then day, and returns -1, 0 or 1. A null day counts as 0/0/0 and so
// sorts before a real one; two nulls are equal. 31 March comes before 1 April because the months
// settle it before the days are looked at.
int TLFJPRiLiCell::compareModel1(const Ref<CalendarDayModel>& a, const Ref<CalendarDayModel>& b)
{
    auto key = [](const Ref<CalendarDayModel>& day) {
        return day ? std::array<unsigned long, 3> { day->year, day->month, day->day }
                   : std::array<unsigned long, 3> { 0, 0, 0 };
    };
    auto left = key(a);
    auto right = key(b);
    return left < right ? -1 : left > right ? 1 : 0;
}

// Paints one column in two steps: first the day itself by its style, then its place in the
// screen's selection through setbtnStateShow. Fillers and days out of range stop after the first
// step, so they are not circled even when a selected day has the same date.
void TLFJPRiLiCell::setModelContent(const Ref<CalendarDayModel>& day, int index)
{
    if (!day || index < 0 || index > 6)
        return;
    auto& column = columns[static_cast<size_t>(index)];
    if (cellStyle == 2)
        column.noteLabel->setText(day->price);
    // Set before the switch, because hidden_YES has to hide the dot again for a filler and
    // hidden_NO does not touch it.
    column.todayDot->setHidden(!day->isToday);
    char number[24];
    std::snprintf(number, sizeof number, "%lu", day->day);
    switch (day->style) {
    case CalendarDayModel::filler:
        hidden_YES(index);
        return;
    case CalendarDayModel::outOfRange:
        hidden_NO(index);
        column.dayLabel->setText(day->holiday.empty() ? std::string(number) : day->holiday);
        column.dayLabel->setTextColor(UIColor::lightGrayColor());
        return;
    default:
        hidden_NO(index);
        column.dayLabel->setText(day->holiday.empty() ? std::string(number) : day->holiday);
        column.dayLabel->setTextColor(day->holiday.empty() ? calendarDark() : calendarOrange());
        break;
    }
    auto screen = fatherVc.lock();
    if (!screen)
        return;
    // Asked before the reload, which may take this row off the table.
    auto owner = ViewController::viewController(*this);
    auto& selection = screen->marySelectDate;
    int state = unselected;
    if (selection.size() == 1) {
        state = compareModel1(day, selection[0]) == 0 ? single : unselected;
    } else if (selection.size() == 2) {
        auto first = selection[0];
        auto second = selection[1];
        // The two days may stand in either order; the range is worked out from the earlier and the
        // later. With the 5th and the 9th selected, the 5th is rangeStart, the 7th inRange, the
        // 9th rangeEnd and the 10th stays unselected.
        bool firstEarlier = compareModel1(first, second) <= 0;
        auto& earlier = firstEarlier ? first : second;
        auto& later = firstEarlier ? second : first;
        // Tested first, since a day equal to both ends would otherwise be taken for the start.
        if (compareModel1(first, second) == 0 && compareModel1(day, first) == 0)
            state = sameDay;
        else if (compareModel1(day, earlier) == 0)
            state = rangeStart;
        else if (compareModel1(day, later) == 0)
            state = rangeEnd;
        else if (compareModel1(day, earlier) > 0 && compareModel1(day, later) < 0)
            state = inRange;
    } else if (selection.size() > 2) {
        return;
    }
    setbtnStateShow(state, index);
}

void TLFJPRiLiCell::setbtnStateShow(int state, int index)
{
    if (index < 0 || index > 6)
        return;
    auto& column = columns[static_cast<size_t>(index)];
    auto day = static_cast<size_t>(index) < aryDate.size() ? aryDate[static_cast<size_t>(index)] : nullptr;
    // Writes the leg caption, or hides it for null. Fare rows keep the price in this label and
    // plain rows show none, so both are left alone.
    auto mark = [&](const char* text) {
        if (cellStyle != 0)
            return;
        column.noteLabel->setText(text ? text : "");
        column.noteLabel->setHidden(!text);
    };
    switch (state) {
    case single:
    case sameDay:
    case rangeStart:
    case rangeEnd:
        column.circle->setHidden(false);
        // A range grows towards its inside: the start gets the right half, the end the left half,
        // and a single day or a return on the same day gets none.
        column.leftBand->setHidden(state != rangeEnd);
        column.rightBand->setHidden(state != rangeStart);
        column.dayLabel->setTextColor(UIColor::whiteColor());
        if (state == single && cellStyle == 2)
            column.noteLabel->setTextColor(calendarOrange());
        mark(state == single || state == rangeStart ? "去程" : state == rangeEnd ? "返程" : "去程/返程");
        break;
    case unselected:
    case inRange:
        column.circle->setHidden(true);
        column.leftBand->setHidden(state != inRange);
        column.rightBand->setHidden(state != inRange);
        column.dayLabel->setTextColor(day && !day->holiday.empty() ? calendarOrange() : calendarDark());
        if (state == unselected && cellStyle == 2)
            column.noteLabel->setTextColor(day && day->isFirstLow ? calendarRed() : calendarDark());
        mark(nullptr);
        break;
    default:
        break;
    }
}

void TLFJPRiLiCell::hidden_YES(int index)
{
    if (index < 0 || index > 6)
        return;
    auto& column = columns[static_cast<size_t>(index)];
    for (auto& part : { column.dayLabel, column.noteLabel })
        part->setHidden(true);
    for (auto& part : { column.circle, column.leftBand, column.rightBand, column.todayDot })
        part->setHidden(true);
}

// Brings a column to the look of an unpicked day before its state is applied, clearing circle and
// bands left by the row's former week. The note is shown for fares, hidden in two-day rows until a
// caption is due, and untouched in plain rows.
void TLFJPRiLiCell::hidden_NO(int index)
{
    if (index < 0 || index > 6)
        return;
    auto& column = columns[static_cast<size_t>(index)];
    column.dayLabel->setHidden(false);
    column.circle->setHidden(true);
    column.leftBand->setHidden(true);
    column.rightBand->setHidden(true);
    if (cellStyle == 2)
        column.noteLabel->setHidden(false);
    else if (cellStyle == 0)
        column.noteLabel->setHidden(true);
}

// A tap has two courses. In plain and fare rows it paints the day at once and passes it to
// selectDate:, which closes the screen. In two-day rows it changes the shared selection, repaints
// the table and calls selectDoubleDate to refresh the head.
void TLFJPRiLiCell::selectDay(UIControl& sender)
{
    auto index = static_cast<long>(sender.tag);
    if (index < 0 || index >= static_cast<long>(aryDate.size()) || !aryDate[static_cast<size_t>(index)])
        return;
    auto day = aryDate[static_cast<size_t>(index)];
    if (day->style == CalendarDayModel::filler || day->style == CalendarDayModel::outOfRange)
        return;
    // Keeps the row alive while the calls below may close the screen or drop it from the table.
    auto protectedSelf = self<TLFJPRiLiCell>();
    auto screen = fatherVc.lock();
    _lastTapIndex = index;
    auto& column = columns[static_cast<size_t>(index)];
    if (cellStyle == 1 || cellStyle == 2) {
        if (cellStyle == 2 && screen) {
            // An outbound pick is held against the return day. Equal dates pass, so out and back
            // on one day is allowed; a refused tap changes no colours.
            if (screen->cellPriceStyle == 0 && compareModel1(day, screen->backDateForprice) > 0) {
                TLComUtil::showToastView(screen->view(), "去程日期不能晚于返程日期");
                return;
            }
            // The return pick is held against goDate. A null goDate sorts before a real day, so it
            // refuses nothing.
            if (screen->cellPriceStyle == 1 && compareModel1(day, screen->goDate) < 0) {
                TLComUtil::showToastView(screen->view(), "返程日期不能早于去程日期");
                return;
            }
        }
        column.circle->setHidden(false);
        column.dayLabel->setTextColor(UIColor::whiteColor());
        if (cellStyle == 2)
            column.noteLabel->setTextColor(calendarOrange());
        auto owner = ViewController::viewController(*this);
        if (owner && owner->respondsToSelector("selectDate:"))
            owner->performSelector("selectDate:", { Value(day) });
        return;
    }
    if (!screen)
        return;
    // Asked before the reload, which may take this row off the table.
    auto owner = ViewController::viewController(*this);
    auto& selection = screen->marySelectDate;
    // One day waiting: the new day completes the pair in date order, so the 9th followed by the
    // 5th gives 5th, 9th, and the same day twice gives a same-day trip. With no day or a full pair
    // the tap starts over, and a third tap on the 7th leaves the 7th alone.
    if (selection.size() == 1) {
        auto other = selection[0];
        selection = compareModel1(day, other) < 0 ? std::vector { day, other } : std::vector { other, day };
    } else {
        selection = { day };
    }
    if (screen->sbTableView)
        screen->sbTableView->reloadData();
    if (owner && owner->respondsToSelector("selectDoubleDate"))
        owner->performSelector("selectDoubleDate", {});
}

// MARK: - The screen

void TLFJPRiLiDateSelectVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The selection has to be in place before the views, because the head writes its dates from
    // it.
    initData();
    createView();
    logic = std::make_shared<CalendarLogic>();
    // The screen owns the logic and the logic owns this block, so a strong reference here would
    // keep both alive for good.
    WeakRef<TLFJPRiLiDateSelectVC> weakSelf = self<TLFJPRiLiDateSelectVC>();
    // Copied on the main queue, so the block works on its own prices and does not read the screen
    // from the building queue.
    auto prices = aryRiLiPrice;
    // The months are filled on the building queue and handed over whole: the main queue never sees one half done.
    logic->getAllDayBlock = [weakSelf, prices](const std::vector<CalendarLogic::Month>& built) {
        auto months = built;
        addPriceForRiLi(months, prices);
        DispatchQueue::main()->async([weakSelf, months = std::move(months)]() mutable {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->monthsArrived(std::move(months));
        });
    };
    // The task holds the logic itself, so closing the screen does not destroy it during the build.
    auto builder = logic;
    auto last = getfatureDate();
    DispatchQueue::global()->async([builder, last] {
        auto now = NSDate::date();
        builder->reloadCalendarView(now, now, last);
    });
}

// Puts the outbound day first and the return day second, the order in which the head and the
// confirm button read them.
void TLFJPRiLiDateSelectVC::initData()
{
    marySelectDate.clear();
    if (goDate)
        marySelectDate.push_back(goDate);
    if (backDate)
        marySelectDate.push_back(backDate);
}

void TLFJPRiLiDateSelectVC::createView()
{
    createNavBarViewWithTitle(type == 2 ? "低价日历" : "日期选择");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJPRiLiDateSelectVC>(), &TLFJPRiLiDateSelectVC::btnClickBack });
    if (type == 1)
        createNavRightBtnWithItem(SBNavItem(std::string("确定")),
            TLBControlAction { self<TLFJPRiLiDateSelectVC>(), &TLFJPRiLiDateSelectVC::rightBtnClick });
    // The order matters: the head takes its colour from the bar made above, the table begins at
    // the head's lower edge, and the indicator comes last to lie over both.
    createHeadView();
    createTableView();
    showIndicator(true);
}

void TLFJPRiLiDateSelectVC::createHeadView()
{
    double width = rowScreenWidth();
    auto weekColour = UIColor::colorWithRed(0.286, 0.302, 0.333, 1);
    if (type == 1) {
        viewHead = plainView(CGRectMake(0, calendarBarHeight, width, 66), UIColor::whiteColor());
        labStartDate = std::make_shared<TLBLabel>();
        labStartDate->initWithFrame(CGRectMake(0, 0, width / 2, 45));
        labEndDate = std::make_shared<TLBLabel>();
        labEndDate->initWithFrame(CGRectMake(width / 2, 0, width / 2, 45));
        for (auto& label : { labStartDate, labEndDate }) {
            label->numberOfLines = 1;
            label->setTextAlignment(NSTextAlignment::Center);
            label->setFont(UIFont::systemFontOfSize(15));
            label->setTextColor(UIColor::colorWithWhite(0.4, 1));
            viewHead->addSubview(label);
        }
        viewHead->addSubview(plainView(CGRectMake(width / 2, 13, 0.5, 18), calendarLineGrey()));
        viewHead->addSubview(plainView(CGRectMake(0, 44.5, width, 0.5), calendarLineGrey()));
        viewHead->addSubview(weekdayStrip(CGRectMake(0, 45, width, 21), UIColor::colorWithWhite(0.6, 1)));
        upDateHeadDateUI();
    } else {
        auto barColour = superNavBarView ? superNavBarView->backgroundColor() : UIColor::whiteColor();
        viewHead = plainView(CGRectMake(0, calendarBarHeight, width, 21), barColour);
        viewHead->addSubview(weekdayStrip(CGRectMake(0, 0, width, 21), weekColour));
    }
    view()->addSubview(viewHead);
}

void TLFJPRiLiDateSelectVC::createTableView()
{
    double top = CGRectGetMaxY(viewHead->frame());
    auto screen = UIScreen::mainScreen()->bounds();
    createTableViewWithFrame(CGRectMake(0, top, screen.size.width, screen.size.height - top), UITableViewStyle::Plain);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
}

// Gives the last day of the calendar: the day before today's date in the next year, so 10 May
// leads to 9 May and 1 January to 31 December of the same year.
NSDate TLFJPRiLiDateSelectVC::getfatureDate()
{
    auto today = WQCalendarLogic::YMDComponents(NSDate::date());
    char text[32];
    // The year after a leap year has no 29 February, so the 28th is taken directly, with no day
    // subtracted.
    if (today.month == 2 && today.day == 29) {
        std::snprintf(text, sizeof text, "%ld-02-28", static_cast<long>(today.year + 1));
        return WQCalendarLogic::dateFromString(text).value_or(NSDate::date());
    }
    std::snprintf(text, sizeof text, "%ld-%02ld-%02ld", static_cast<long>(today.year + 1),
        static_cast<long>(today.month), static_cast<long>(today.day));
    auto sameDayNextYear
        = WQCalendarLogic::dateFromString(text).value_or(NSDate::dateWithTimeIntervalSinceNow(31536000));
    return sameDayNextYear.dateByAddingTimeInterval(-86400);
}

bool TLFJPRiLiDateSelectVC::judgeIsRunNian(long long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void TLFJPRiLiDateSelectVC::upDateHeadDateUI()
{
    if (!labStartDate || !labEndDate)
        return;
    if (!marySelectDate.empty() && marySelectDate[0])
        labStartDate->setAttributedText(legText("去程", *marySelectDate[0]));
    if (marySelectDate.size() >= 2 && marySelectDate[1])
        labEndDate->setAttributedText(legText("返程", *marySelectDate[1]));
}

// Writes the fare text into the days and marks the cheapest. It works on its arguments alone,
// which lets it run on the building queue. The first pass finds the lowest fare, the second gives
// the fares to the days: rows of 0, 520, 480 and 480 yield 480, and both 480 days are marked while
// the day with 0 gets an empty price.
void TLFJPRiLiDateSelectVC::addPriceForRiLi(std::vector<Month>& months, const Json& aryRiLiPrice)
{
    if (!aryRiLiPrice.is_array())
        return;
    // Only a fare that shows counts: a day without one (no row, or "pr" below 1) is never the cheapest, so that
    // the cheapest days are marked even when some days have no fare.
    int lowest = -1;
    for (auto& row : aryRiLiPrice) {
        int fare = fareOf(row);
        if (fare >= 1 && (lowest < 0 || fare < lowest))
            lowest = fare;
    }
    for (auto& month : months) {
        for (auto& day : month) {
            if (!day)
                continue;
            auto text = day->toString();
            int fare = 0;
            for (auto& row : aryRiLiPrice) {
                // Rows that are not objects are skipped because value would throw on them; a
                // missing "rq" becomes null and matches no text. The first row of a day counts,
                // later ones are not read.
                if (row.is_object() && row.value("rq", Json()) == Json(text)) {
                    fare = fareOf(row);
                    break;
                }
            }
            char price[32];
            std::snprintf(price, sizeof price, "￥%d", fare);
            day->price = fare < 1 ? std::string() : std::string(price);
            if (fare >= 1 && fare == lowest)
                day->isFirstLow = true;
        }
    }
}

void TLFJPRiLiDateSelectVC::monthsArrived(std::vector<Month> months)
{
    // Rows first, then the scroll, which needs the new row counts, and the indicator goes once the
    // calendar is in place.
    aryMonth = std::move(months);
    if (sbTableView)
        sbTableView->reloadData();
    reSettableView();
    showIndicator(false);
}

// Opens the table at the week of the first selected day, without animation. Seven entries make a
// row, so entry 16 of a month lies in row 2. When the day is not found both indices stay 0 and the
// first week is used.
void TLFJPRiLiDateSelectVC::reSettableView()
{
    if (marySelectDate.empty() || !marySelectDate[0] || !sbTableView || aryMonth.empty())
        return;
    auto wanted = marySelectDate[0]->toString();
    long section = 0;
    long row = 0;
    for (size_t month = 0; month < aryMonth.size(); ++month) {
        for (size_t index = 0; index < aryMonth[month].size(); ++index) {
            auto& day = aryMonth[month][index];
            if (day && day->toString() == wanted) {
                section = static_cast<long>(month);
                row = static_cast<long>(index / 7);
            }
        }
    }
    if (sbTableView->numberOfRowsInSection(section) > row)
        sbTableView->scrollToRowAtIndexPath(NSIndexPath(section, row), UITableViewScrollPosition::Middle, false);
}

void TLFJPRiLiDateSelectVC::showIndicator(bool show)
{
    if (show) {
        if (!hudDateVC) {
            hudDateVC = MBProgressHUD::showHUDAddedTo(view(), true);
            hudDateVC->setLabelText("");
            hudDateVC->setIsNotMask(true);
        }
    } else if (hudDateVC) {
        MBProgressHUD::hideAllHUDsForView(view(), true);
        hudDateVC = nullptr;
    }
}

void TLFJPRiLiDateSelectVC::rightBtnClick(UIControl&)
{
    if (type == 1 && marySelectDate.size() < 2) {
        showToastWithMessage(std::string("请选择返程日期!"));
        return;
    }
    auto protectedSelf = self<TLFJPRiLiDateSelectVC>();
    // _hasLeft stops a second tap during the closing animation from reporting twice. The block
    // comes before leave, which sets the flag.
    if (selectDateBlock && !_hasLeft)
        selectDateBlock(marySelectDate.empty() ? nullptr : marySelectDate[0],
            marySelectDate.size() < 2 ? nullptr : marySelectDate[1]);
    leave();
}

void TLFJPRiLiDateSelectVC::btnClickBack(UIControl&) { leave(); }

void TLFJPRiLiDateSelectVC::leave()
{
    if (_hasLeft)
        return;
    // Raised before the pop; a second pop would take the next screen off as well.
    _hasLeft = true;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Reports a single day, with null as the second, and closes. The day goes straight from the tapped
// row to the block without entering marySelectDate.
void TLFJPRiLiDateSelectVC::selectDate(const Ref<CalendarDayModel>& day)
{
    auto protectedSelf = self<TLFJPRiLiDateSelectVC>();
    if (selectDateBlock && !_hasLeft)
        selectDateBlock(day, nullptr);
    leave();
}

void TLFJPRiLiDateSelectVC::selectDoubleDate() { upDateHeadDateUI(); }

std::optional<long> TLFJPRiLiDateSelectVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryMonth.size());
}

long TLFJPRiLiDateSelectVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(aryMonth.size()))
        return 0;
    // Whole weeks count: 35 entries make 5 rows, and a rest of fewer than seven would not be
    // shown.
    return static_cast<long>(aryMonth[static_cast<size_t>(section)].size() / 7);
}

Ref<UITableViewCell> TLFJPRiLiDateSelectVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // A reused row keeps the style it was made with, so type has to be settled before the table
    // first loads.
    auto cell = std::dynamic_pointer_cast<TLFJPRiLiCell>(table.dequeueReusableCellWithIdentifier("cellID"));
    if (!cell) {
        cell = std::make_shared<TLFJPRiLiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellID", type == 2 ? 2 : type == 1 ? 0 : 1);
    }
    // Set before the days, since painting them reads the selection through it.
    cell->fatherVc = self<TLFJPRiLiDateSelectVC>();
    std::vector<Ref<CalendarDayModel>> week;
    if (indexPath.section() >= 0 && indexPath.section() < static_cast<long>(aryMonth.size())) {
        auto& month = aryMonth[static_cast<size_t>(indexPath.section())];
        // Row 2 takes entries 14 to 20; the bound on the size lets a short last week end early.
        for (size_t index = static_cast<size_t>(indexPath.row()) * 7;
             index < month.size() && index < static_cast<size_t>(indexPath.row()) * 7 + 7; ++index)
            week.push_back(month[index]);
    }
    cell->setModelArray(week);
    bool isLast = indexPath.row() + 1 >= tableViewNumberOfRowsInSection(table, indexPath.section());
    cell->setIsDivider(false);
    cell->setIsShowLastDivider(isLast);
    cell->setHiddenFootLine(isLast);
    return cell;
}

std::optional<CGFloat> TLFJPRiLiDateSelectVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return type == 2 ? 72 : 55;
}

std::optional<CGFloat> TLFJPRiLiDateSelectVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 25; }

Ref<UIView> TLFJPRiLiDateSelectVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = rowScreenWidth();
    auto header = plainView(CGRectMake(0, 0, width, 25), UIColor::whiteColor());
    if (section < 0 || section >= static_cast<long>(aryMonth.size()))
        return header;
    auto& month = aryMonth[static_cast<size_t>(section)];
    auto firstReal = std::find_if(
        month.begin(), month.end(), [](const Ref<CalendarDayModel>& day) { return day && day->style != 0; });
    if (firstReal == month.end())
        return header;
    // The month's name stands over the column of that day: index 3 on a 320-point screen puts it
    // at 3 * 320 / 7 + 10, about 147.
    auto column = static_cast<double>((firstReal - month.begin()) % 7);
    auto font = UIFont::systemFontOfSize(16);
    auto name = (*firstReal)->getMonthName();
    auto size = TextMetrics::sizeWithFont(name, font);
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(column * width / 7 + 10, (25 - size.height) / 2, size.width, size.height));
    label->setFont(font);
    label->setText(name);
    label->setTextColor(UIColor::colorWithWhite((*firstReal)->style == CalendarDayModel::outOfRange ? 0.6 : 0.2, 1));
    header->addSubview(label);
    return header;
}

void TLFJPRiLiDateSelectVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    if (y < 0)
        return;
    auto inset = scrollView.contentInset();
    // A plain table pins its section headers to the top inset. Letting the inset follow the offset
    // to -30 moves that line above the edge, so the 25-point headers scroll away with their month:
    // at 12 the inset is -12, at 200 it is -30.
    inset.top = y < 30 ? -y : -30;
    scrollView.setContentInset(inset);
}
