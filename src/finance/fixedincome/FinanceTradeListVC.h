#pragma once

#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>
#include <vector>

class FinanceTradeInfo;
class TLBaseDataRequest;
struct FinanceTradePage;

// A family's page of the finance trade-list container (fixed income, bill, P2P, QianHe): the member's trades ten a
// page, each further page appended, a trade awaiting payment ("B001") with its pay countdown. The container sets its
// delegate, page height and awaiting-payment mode by name, reads its state list and hands it the chosen state. Each
// page's countdowns run from that page's own reply; the countdown stops with the list. A family names its subclass and
// supplies how a page is requested, where a trade is paid or shown, and its tracking name and tab index. Main
// thread.
class FinanceTradeListVC : public SBViewController,
                           public TLDTimerDelegate,
                           public TLCategaryScrollBarDelegate,
                           public FinanceTradeCellDelegate {
    TULO_OBJECT(FinanceTradeListVC, SBViewController)
public:
    static constexpr const char* pageName = "我的途洛:我的金融:我的交易";

    ~FinanceTradeListVC() override;
    void viewDidLoad() override;
    void initVariable();
    void initMainViews();

    // The container's calls: a state chosen in its filter sheet ({"stat", "statNm"}), and leaving.
    void chooseState(const Json& state);
    void closeTimer();
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    // Tells the container the index when it answers "tldOpCategaryScrollBarCurrentIndex:".
    void passIndexToDelegate(long index);

    // Loads the page `intReqCurrentPage` with the filter ("B001" in awaiting-payment mode).
    void load();
    void loadSucceeded(const FinanceTradePage& page);
    void loadFailed();
    void didBeginLoadData(PullRefreshView& view) override;
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    // A trade's countdown text ("00:00:00" once its time is up); none for a trade not awaiting payment.
    std::optional<std::string> countdownOf(const FinanceTradeInfo& order);
    void setCellOrderState(FinanceTradeCell& cell, const Ref<FinanceTradeInfo>& order);
    // The row button: the cashier for a trade that can still be paid, else the order detail.
    void tradeButtonTapped(const NSIndexPath& indexPath);
    void cellButtonTapped(const NSIndexPath& indexPath) override { tradeButtonTapped(indexPath); }
    void openDetail(long section);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    WeakRef<NSObject> delegate; // Answers "tldOpCategaryScrollBarCurrentIndex:".
    double fltControllerH { 0 };
    bool isWaitPay { false };
    // Assigned, not braced: a braced JSON value holding one array is, for some compilers, an array around it.
    Json maryOrderState = Json::array(); // {"stat", "statNm"} of the last reply that had any.
    std::vector<Ref<FinanceTradeInfo>> maryOrderList;
    unsigned long intReqCurrentPage { 1 };
    std::string strReqState;
    Ref<TLCTimer> timerTrades;
    bool isShuaXin { false };

protected:
    // Sends the page; the family calls loadSucceeded or loadFailed. The loading indicator shows on `indicator`
    // (none after a pull, which also keeps the pipeline's failure toast away).
    virtual void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) = 0;
    // Holds the page guard from the send of `request` until it ends; every family's sendPage calls it.
    void holdPage(TLBaseDataRequest& request);
    // The type text of the page's tracking state.
    virtual std::string trackingType() const = 0;
    // The list's tab in the container, told when its first state list arrives.
    virtual long tabIndex() const = 0;
    virtual void pushCashier(const FinanceTradeInfo& order) = 0;
    virtual void pushOrderDetail(const FinanceTradeInfo& order) = 0;
    // A new card of the family's row class.
    virtual Ref<FinanceTradeCell> makeCell() = 0;
    // Bases the page's countdowns on its reply's server time and starts the tick. By default a server time that does
    // not parse leaves the page's trades at their rest times; a family may count such a page from its arrival.
    virtual void countFrom(const std::string& serverTime);

private:
    // Held while a page is on its way: a pull-up meanwhile would call it off and ask for the page after it.
    TLBTapGuard _pageGuard;
};
