#pragma once

#include "src/promotions/flashsale/CustomAlertView.h"
#include "src/promotions/flashsale/TLYuYueGouMaiCell.h"
#include "src/promotions/flashsale/TLYuYueTimer.h"
#include "src/ui/base/PullDownRefreshHeaderView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLHomeNotNetView.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <string>

class SBRequest;
class TLYuYueModde;
class UITableView;

// The reservation-purchase list: goods sold by reservation, each with its start, a live countdown to the end of its
// phase and one state button (reserve, buy or a state). Pages from the server, refreshes on a pull down, keeps the
// countdowns right across time in the background, asks for a login when an action needs one and carries the action
// on after it, and puts reserved goods into the cart while their rush buy runs. Main thread.
class TLYuYueVC : public SBViewController,
                  public YueYueTimeDelegate,
                  public yuyuecelldelegate,
                  public CustomerAlertDelegate,
                  public PullDownRefreshHeaderDelegate,
                  public TLHomeNotNetViewDelegate,
                  public UIAlertViewDelegate {
    TULO_OBJECT(TLYuYueVC, SBViewController)
public:
    static constexpr long long backButtonTag = 1407171130;
    static constexpr long long rulesButtonTag = 1407171402;
    static constexpr long long noNetViewTag = 1407171609;
    static constexpr long long loadingIndicatorTag = 1407231734;
    static constexpr double headerRowHeight = 115; // Points.
    static constexpr double goodsRowHeight = 379;

    ~TLYuYueVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initmode();
    void initNecessaryViews();
    void BtnClick(UIControl& sender);

    // Loads of a type: 3 first or after a failure, 4 after a login, 5 pull-down, 6 next page.
    void load(std::int64_t loadType, bool withIndicator);
    void requestData();
    void requestMoreData();
    void requestFinishWithLoadType(std::int64_t loadType);
    void requestError(std::int64_t loadType);
    void donemoreData();
    void showLoginViewWithAnimated(bool animated);
    void addToCart();
    // Opens the dialog for the selected row.
    void changes();
    void refreshcellwithindex(TLYuYueGouMaiCell& cell);
    // The state code of the goods at that index, 0 outside the list.
    int stateAt(long index) const;

    void startchangewithtime(int row) override;
    void didupdataTimer() override;
    void selectcellwithindex(const NSIndexPath& indexPath, const Ref<NSObject>& other) override;
    void didYanzhengSuccess() override;
    void didYanzhengfaild() override { }
    void didLoseReserveAnswer() override { requestData(); }
    void tldOp_noLoginAndCancel();
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) override;
    std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) override { return isRefresh; }
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&) override;
    void homeNotNetViewRefresh(TLHomeNotNetView& view) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    std::string evar27;
    Ref<TLYuYueModde> yuyuemodel;
    Ref<TLYuYueTimer> yuyuetimer;
    Ref<UITableView> tableview;
    Ref<PullDownRefreshHeaderView> refreshHeader;
    Ref<CustomAlertView> yuyuecustom;
    Ref<SBRequest> requestAddCart;
    Ref<UIAlertView> cartAlert;
    bool isRefresh { false };
    bool isLoadTData { false };
    int appeartime { 0 };
    long lastPosition { 0 };

private:
    Ref<UITableViewCell> headerCell(UITableView& table);
    void showBackButton(bool shown);
};
