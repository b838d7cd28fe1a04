#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CalendarDayModel;
class CalendarLogic;
class TLBLabel;
class TLFJPRiLiDateSelectVC;
class UIControl;
class UIImageView;
class UILabel;

// One week of the date screen: seven columns of a day number with a circle, the halves of a range band, a note
// (the leg mark in style 0, the fare in style 2) and the today dot. Style 1 shows the one-date calendar. A tap
// on an offered day goes to the screen that owns the row. Main thread.
class TLFJPRiLiCell : public SBTableViewCell {
    TULO_OBJECT(TLFJPRiLiCell, SBTableViewCell)
public:
    // The column states: the one selected day, both legs on one day, the departure and the return of a range,
    // not selected, inside a range.
    enum State : int { single = 0, sameDay = 1, rangeStart = 2, rangeEnd = 3, unselected = 4, inRange = 5 };

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long cellStyle);
    using SBTableViewCell::initWithStyle;

    // Up to seven days; the columns without one hide.
    void setModelArray(const std::vector<Ref<CalendarDayModel>>& days);
    void setHiddenFootLine(bool hidden);
    void selectDay(UIControl& sender);
    void setModelContent(const Ref<CalendarDayModel>& day, int index);
    void setbtnStateShow(int state, int index);
    void hidden_YES(int index);
    void hidden_NO(int index);
    // -1 when a is earlier, 1 when later, 0 for the same day; a missing day lies before every day.
    static int compareModel1(const Ref<CalendarDayModel>& a, const Ref<CalendarDayModel>& b);

    bool hiddenFootLine { false };
    WeakRef<TLFJPRiLiDateSelectVC> fatherVc;
    std::vector<Ref<CalendarDayModel>> aryDate;
    long long cellStyle { 0 };

    struct Column {
        Ref<UIView> leftBand;
        Ref<UIView> rightBand;
        Ref<UIView> circle;
        Ref<UILabel> dayLabel;
        Ref<UILabel> noteLabel;
        Ref<UIView> todayDot;
        Ref<UIControl> tapArea;
    };
    std::array<Column, 7> columns;

private:
    long _lastTapIndex { -1 };
    Ref<UIView> _bottomLine;
};

// The date screen of the flight search: the offered days from today through the day before today's date next
// year, one section a month and a row a week. Kind 0 hands back one day at a tap, kind 1 two days on "确定",
// kind 2 (the low-price calendar) one day at a tap, with each day's lowest fare and the cheapest days in red.
// The months are built on a background queue. The opener sets the properties its kind needs and pushes it.
class TLFJPRiLiDateSelectVC : public SBViewController {
    TULO_OBJECT(TLFJPRiLiDateSelectVC, SBViewController)
public:
    using SelectDateBlock
        = std::function<void(const Ref<CalendarDayModel>& first, const Ref<CalendarDayModel>& second)>;
    using Month = std::vector<Ref<CalendarDayModel>>;

    void viewDidLoad() override;

    void initData();
    void createView();
    void createHeadView();
    void createTableView();
    // The last day offered: the day before today's date next year (28 February next year on a 29 February).
    static NSDate getfatureDate();
    static bool judgeIsRunNian(long long year);
    void upDateHeadDateUI();
    // Matches the fares to the days of the months; runs on the queue that built them.
    static void addPriceForRiLi(std::vector<Month>& months, const Json& aryRiLiPrice);
    void reSettableView();
    void showIndicator(bool show);
    void rightBtnClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    // From the rows.
    void selectDate(const Ref<CalendarDayModel>& day);
    void selectDoubleDate();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& table, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& table, long section) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    long long type { 0 };
    long long cellPriceStyle { 2 };
    Ref<CalendarDayModel> goDate;
    Ref<CalendarDayModel> backDate;
    Ref<CalendarDayModel> backDateForprice;
    SelectDateBlock selectDateBlock;
    std::vector<Ref<CalendarDayModel>> marySelectDate;
    // Rows of {"rq": "yyyy-MM-dd", "pr": fare}; null outside kind 2.
    Json aryRiLiPrice;
    Ref<TLBLabel> labStartDate;
    Ref<TLBLabel> labEndDate;
    Ref<UIView> viewHead;
    Ref<CalendarLogic> logic;
    std::vector<Month> aryMonth;
    Ref<MBProgressHUD> hudDateVC;

private:
    void monthsArrived(std::vector<Month> months);
    // Pops the screen once.
    void leave();
    bool _hasLeft { false };
};
