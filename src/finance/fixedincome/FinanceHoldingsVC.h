#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>
#include <vector>

class FinanceHoldingCell;
class FinanceHoldingInfo;
class FinanceStateInfo;
class TLBLabel;
class TLBaseDataRequest;
class TLBTableView;
class TLCActionSheet;
class TLFJRMineLiCaiVC;
struct FinanceHoldingsPage;

// A family's page of "我的理财" (fixed income, bill, P2P): the member's holdings as cards ten a page, the three totals
// handed to the container's header, the state filter sheet behind the container's "筛选", load-more, the empty and
// load-failed views, and per card its repayment schedule, contract page and coupon pop-over. The container owns the
// navigation bar, the header and the pull-down, and calls the page in front by name. Only the latest load is
// answered. A family names its subclass and supplies its request, texts, tab index and reuse identifiers. Main
// thread.
class FinanceHoldingsVC : public SBViewController, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(FinanceHoldingsVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的金融:我的理财";

    void viewDidLoad() override;
    void initVariable();

    // The container's calls.
    void showActionSheet();
    // The filter table's height for the choices: 45 points each, at most a third of the screen.
    static double filterTableHeight(size_t choices);
    void pullDownRefreshRequest();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    // The page came to rest in front: the family's own work, then its totals in the header.
    virtual void tabShown() = 0;
    void cameToFront();

    // Loads the page `intPage` with the chosen filter.
    void load();
    void loadSucceeded(const FinanceHoldingsPage& page);
    // The reply's own dictionary, when there is one.
    void loadFailed(const Json& reply);
    // Keeps the page's totals and shows them while this family is on show.
    void updateMoneyInf(const FinanceHoldingsPage& page);
    void showTotals();
    void showFilterButton();
    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void LookAtTheContractWithIndex(const NSIndexPath& indexPath);
    void orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender);
    Ref<TLFJRMineLiCaiVC> container() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    bool isShowSX { false };
    bool isShowIndicator { true };
    std::vector<Ref<FinanceHoldingInfo>> maryOrderList;
    std::vector<Ref<FinanceStateInfo>> maryOrderState;
    long intPage { 1 };
    std::string strReqState;
    // The header's texts of the latest page: the amount held, the profit, the profit before maturity.
    struct Totals {
        std::string money;
        std::string profit;
        std::string prematurityProfit;
    };
    std::optional<Totals> totals;
    Ref<TLCActionSheet> viewActionSheet;
    Ref<TLBLabel> labTopActionSheet;
    Ref<TLBTableView> tabvActionSheet;

protected:
    // Sends the page, holding it with holdPage; the family calls loadSucceeded or loadFailed, each only for its
    // latest load.
    virtual void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) = 0;
    // Called by sendPage on the request before it goes: a pull-up asks for nothing while that page is on its way.
    void holdPage(TLBaseDataRequest& request);
    // Where the loading indicator shows while `isShowIndicator`.
    virtual Ref<UIView> indicatorView();
    // The container's `enumSubVC` for this page.
    virtual long tabIndex() const = 0;
    virtual std::string trackingType() const = 0;
    virtual std::string emptyMessage() const = 0;
    virtual const char* stateCellIdentifier() const = 0;
    virtual const char* cardCellIdentifier() const = 0;
    virtual Ref<FinanceHoldingCell> makeCard() = 0;
    // The finance web host the contract addresses continue.
    virtual std::string contractHost() const = 0;
    // The holding's contract page (see financeContractAddress); nothing opens for none.
    virtual std::optional<std::string> contractOf(const FinanceHoldingInfo& holding) const;
    // The list's frame in the page.
    virtual CGRect tableFrame();
    // Where the load-failed view of a first page shows.
    virtual Ref<UIView> loadFailedHost();
    // After the load views have ended, a failure the family reports itself.
    virtual void reportFailure(const Json&) { }
    // Whether every reply ends the container's pull-down last, after the summary (else a first page ends it at
    // once and every failure ends it).
    virtual bool endsPullDownAfterEachReply() const { return false; }

    void endContainerPullDown();

private:
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
