#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

class TLBButton;
class TLBTableView;
class TLCActionSheet;
class TLFWQDAccountMingXiVC;
class TLFWQDMoneyMIngXiReq;
class TLFWQDSYMingXiReq;
class TLMWQDMingXiInfMod;

// One page of the statements: its records 20 at a time, its own page number and date range. It names the screen's
// title when it loads and whenever the bar turns to it. Main thread.
class TLFAccountMingXiPageVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFAccountMingXiPageVC, SBViewController)
public:
    TLFAccountMingXiPageVC();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    // Loads the page intPage of the current date range.
    virtual void loadRecords() { }
    virtual bool isIncomePage() const { return false; }
    virtual std::vector<Ref<TLMWQDMingXiInfMod>>& records() { return _records; }

    WeakRef<TLFWQDAccountMingXiVC> vcMingXi;
    long long intDateRangeCode { 0 };
    long long intPage { 1 };

protected:
    void showPageState();
    void recordsArrived(const std::vector<Ref<TLMWQDMingXiInfMod>>& list);
    void recordsFailed();
    // The statements screen's view, where the loading indicator turns.
    Ref<UIView> hudView();

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;

private:
    std::vector<Ref<TLMWQDMingXiInfMod>> _records;
};

// The trade records of the screen's trade type; a record opens its detail.
class TLFAccountMoneyMingXiVC : public TLFAccountMingXiPageVC {
    TULO_OBJECT(TLFAccountMoneyMingXiVC, TLFAccountMingXiPageVC)
public:
    void req_URL_JYMXList();
    void loadRecords() override { req_URL_JYMXList(); }
    std::vector<Ref<TLMWQDMingXiInfMod>>& records() override { return maryMoneyMX; }
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLMWQDMingXiInfMod>> maryMoneyMX;
    Ref<TLFWQDMoneyMIngXiReq> reqMX;
};

// The income records.
class TLFAccountSYMingXiVC : public TLFAccountMingXiPageVC {
    TULO_OBJECT(TLFAccountSYMingXiVC, TLFAccountMingXiPageVC)
public:
    void req_URL_SYMXList();
    void loadRecords() override { req_URL_SYMXList(); }
    bool isIncomePage() const override { return true; }
    std::vector<Ref<TLMWQDMingXiInfMod>>& records() override { return marySYMX; }

    std::vector<Ref<TLMWQDMingXiInfMod>> marySYMX;
    Ref<TLFWQDSYMingXiReq> reqSYMX;
};

// The wallet's statements: income (page 0) and trades (page 1) on a category bar, each narrowed by a date range
// from "筛选", the trades also by type from the bar's arrow. A filter choice reloads its page from page 1. The
// screen lets go of its views only when it leaves the navigation stack, not while a detail covers it. Main thread.
class TLFWQDAccountMingXiVC : public SBViewController {
    TULO_OBJECT(TLFWQDAccountMingXiVC, SBViewController)
public:
    TLFWQDAccountMingXiVC();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void setIsShowJY(bool show);
    void setStrNavTitle(const std::string& title);
    void btnClickBack(UIControl& sender);
    void btnRightShaiXuanClick(UIControl& sender);
    void btnJYTypeClick(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strNavTitle { "收益明细" };
    long long intTradeType { 7 };
    bool isSYMX { false };
    bool isShowJY { false };
    bool isShowTimeLimit { false };
    std::vector<std::string> aryJYTimeLimit;
    std::vector<long long> aryJYTimeCode;
    std::vector<std::string> aryJYTypeLimit;
    std::vector<long long> aryJYTypeCode;
    Ref<TLCategaryScrollBar> categaryBarVC;
    Ref<TLBButton> btnJYType;
    Ref<TLFAccountMoneyMingXiVC> vcJYMX;
    Ref<TLFAccountSYMingXiVC> vcSYMX;
    Ref<TLBTableView> tabvActionSheet;
    Ref<TLCActionSheet> viewActionSheet;
    long long intSelectedJYType { 0 };
    long long intJYSelectedTimeLimit { 0 };
    long long intSYSelectedTimeLimit { 0 };

private:
    void initVariable();
    void showFilterSheet();
    // The row marked red in the filter list.
    long long chosenFilterRow() const;
};
