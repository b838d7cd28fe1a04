#pragma once

#include "src/airtickets/lists/TLFJPCangWeiCell.h"
#include "src/airtickets/lists/TLFJPHangBanHeadV.h"
#include "src/airtickets/lists/TLJFPHangBanCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLBTableView;
class TLFJPCangWeiMod;
class TLFJPHangBanMod;
class TLFJPSearchDB;

// What the flight table asks of its screen. Held weakly.
class HangBanListVDelegate {
public:
    virtual ~HangBanListVDelegate() = default;
    virtual void lastDayButtonClick() = 0;
    virtual void nextDayButtonClick() = 0;
    // {"cabinCode", "flightNo", "specialPolicyId", "beginAirPort", "endAirPort"} of the tapped cabin.
    virtual void tuiQianClick(const Json& rules) = 0;
    virtual void yuDingClick(TLFJPCangWeiCell& cell) = 0;
    virtual void showBottomButtonView() = 0;
    virtual void hiddenBottomButtonView() = 0;
};

// The flight table of a flight list under its day header: a row a flight, the cabins of one flight unfolded right
// below it. Rows come only from the store it holds; replacing the store reloads the table, so the table never asks
// for a row the store lacks. Main thread.
class TLFJPHangBanListV : public UIView,
                          public UITableViewDataSource,
                          public UITableViewDelegate,
                          public LastAndNextButtonDelegate,
                          public TLCangWeiCellDelegate,
                          public TLJFPHangBanCellDelegate {
    TULO_OBJECT(TLFJPHangBanListV, UIView)
public:
    // Points.
    static constexpr double cabinRowHeight = 78;
    static constexpr double headerViewHeight = 90;

    void initWithFrame(const CGRect& frame) override;
    // Takes the store (a new empty one for nothing) and reloads the table.
    void setModHBlistDB(const Ref<TLFJPSearchDB>& store);
    void reloadTable();

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& table, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& table, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    void currentCell(TLJFPHangBanCell& cell) override;
    void tuiQianCW(TLFJPCangWeiCell& cell) override;
    void yuDingCWToBuy(TLFJPCangWeiCell& cell) override;
    void lastDayPriceButtonClick() override;
    void nextDayPriceButtonClick() override;

    // Opens the flight of the row, or closes it when it is the open one; at most one flight is open.
    void relistHBAndCWList(long row);
    virtual void writeValueToHeadView(TLFJPHangBanHeadV& header);
    // The open flight: the row right above the first cabin row; nothing while no flight is open.
    Ref<TLFJPHangBanMod> openFlight() const;
    // The cabin of a cabin row; nothing for any other row.
    Ref<TLFJPCangWeiMod> cabinAtRow(long row) const;

    Ref<TLBTableView> tabvTicketList;
    Ref<TLFJPSearchDB> modHBlistDB;
    // Low prices under the previous day's date, "today" and the next day's date.
    Json dayPrice = Json::object();
    // "lastday", "tomorrow", "begin", "end": "yyyy-MM-dd".
    Json dicLowB_E = Json::object();
    std::string strJP_todayInf;
    Ref<TLFJPHangBanHeadV> headView;
    WeakRef<HangBanListVDelegate> delegate;

protected:
    virtual double sectionHeaderHeight() const { return 50; }

private:
    std::optional<long> rowOfCell(const UITableViewCell& cell) const;
    // Points.
    double _dragStartOffset { 0 };
};
