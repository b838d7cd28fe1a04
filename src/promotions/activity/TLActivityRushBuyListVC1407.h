#pragma once

#include "src/promotions/activity/TLNewRushBuyTimeView.h"
#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"

#include "src/ui/base/PullDownRefreshHeaderView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <vector>

class NSTimer;
class SBRequest;
class TLActivityMaiMa;
class TLBButton;
class TLBaseDataRequest;

// The goods of one rush-buy activity: a paged table of small rows (or big rows, by the bar's right button), each
// with a live countdown to the start or the end of its sale. The opener hands the full request address and the
// activity; the list reloads on a pull-down and on return to the app, asks for the next page at its footer and
// opens the rush-buy goods page from a row or its picture. The elapsed-seconds timer holds the screen weakly and
// stops when the screen leaves the navigation stack. Main thread.
class TLActivityRushBuyListVC1407 : public SBViewController,
                                    public NewRushBuyStateChangedDelegate,
                                    public PullDownRefreshHeaderDelegate,
                                    public TLQGLoadMoreCellDelegate {
    TULO_OBJECT(TLActivityRushBuyListVC1407, SBViewController)
public:
    ~TLActivityRushBuyListVC1407() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didMoveToParentViewController(const Ref<UIViewController>& parent) override;

    // First page (also the pull-down reload), next page, first page on return to the app.
    void requestData();
    void requestMoreData();
    void updateData();
    // The opener's hook: a list of this kind whose foreground refresh failed asks its opener to reload.
    void update();

    void rightBtnClick(UIControl&);
    void goodsBtnClicked(UIControl&);
    void btnClickBack(UIControl&);
    void handleNotify();
    void handleDeallocNotify();
    void sendBCL();
    void initTable();
    void reset();
    void timerHandle();
    void showNoDataView();
    void doneLoadingData();

    void didRushBuyStateChanged() override;
    void loadMore() override;
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) override;
    std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) override;
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell& cell, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    // Set by the opener.
    std::string requestString;
    Json paramDict = Json::object(); // "activityId", "activityType", optionally "activityHtmlUrl".
    std::string activityName;
    bool isPushNotification { false };
    WeakRef<UIViewController> superViewController;
    Json dicMaiMa; // Optional tracking extras.

    // Nothing until a first page with goods arrives.
    std::optional<std::vector<RushBuyEntry>> dataArray;
    std::vector<Ref<TLNewRushBuyTimeView>> itemViewArray;
    int pageIndex { 1 };
    bool _isSmallMode { true };
    bool showIndicator { false };
    bool isLoading { false };
    bool shouldUpdateTable { false };
    bool isLoadMoreFailed { false };
    // The pull-down header's spinner: set by requestData, cleared only by doneLoadingData.
    bool _isRefresh { false };
    int pastTime { 0 }; // Seconds since the table was last drawn from a reply.
    Ref<NSTimer> pastTimer;
    Json activityInfoDict;
    Ref<TLActivityMaiMa> activityMaiMa;
    Ref<SBRequest> reqRushBuyActivity;
    Ref<PullDownRefreshHeaderView> rHeaderView;
    Ref<UITableView> _tableView;
    Ref<UILabel> noDataLabel;

private:
    enum class Kind { FirstPage, NextPage, Refresh };
    // Cancels the request in flight and sends this one; its blocks reach the screen weakly.
    void send(Kind kind);
    Json parametersFor(Kind kind) const;
    void firstPageArrived(const Json& reply);
    void firstPageEnded();
    void firstPageFailed();
    void nextPageArrived(const Json& reply);
    void nextPageFailed();
    void refreshArrived(const Json& reply);
    void refreshFailed();
    // A first page's entries replace the rows and every live countdown.
    void replaceEntries(const Json& list);
    void stopPastTimer();
    // Stops the counting and pops the screen.
    void leave();
    void openEntryAt(const NSIndexPath& indexPath);
    bool hasGoods() const { return dataArray && !dataArray->empty(); }
    Ref<TLBButton> modeButton() const;
};
