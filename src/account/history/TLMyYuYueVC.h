#pragma once

#include "src/promotions/TLQGBaseDataRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLLoadMoreCell.h"

#include "platform/ui/UIAlertView.h"

#include <vector>

class SBRequest;
class TLMyYuYueModel;
class TLMyYuYueRequest;
class UIControl;

// "我的预约": the goods the user reserved for rush buys, ten at a time, the next page asked when the load-more
// row comes into view. Each row's button buys now (adds to the cart), shows the order or the goods. Both requests
// run on the main thread and answer from their callbacks, so an expired session leaves nothing waiting. Main
// thread.
class TLMyYuYueVC : public SBViewController,
                    public TLQGBaseDataRequestDelegate,
                    public LoadMoreCellDelegate,
                    public UIAlertViewDelegate {
    TULO_OBJECT(TLMyYuYueVC, SBViewController)
public:
    static constexpr const char* cartAddPath = "/order/cart/cartAdd.jsp";

    ~TLMyYuYueVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNecessaryViews();
    void initTableView();
    void showNoDataView();
    void post_yuYueList_URL();
    void post_yuYueListMore_URL();
    void loadMore() override;

    bool respondsToOperation(TLQGBaseDataRequestOperation) const override { return true; }
    void requestFinished(TLQGBaseDataRequest& request, const Value& resultData) override;
    void requestMoreFinished(TLQGBaseDataRequest& request, const Value& resultData) override;
    void requestFailed(TLQGBaseDataRequest& request, const Value& resultData) override;

    void yuYueButtonClicked(const Ref<TLMyYuYueModel>& model);
    void post_cartAdd_URL(const Ref<TLMyYuYueModel>& model);
    void pushOrderDetailVC(const Ref<TLMyYuYueModel>& model);
    void pushGoodsPage(const Ref<TLMyYuYueModel>& model);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView& tableView, UITableViewCell& cell, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<UITableView> yuYueTableView;
    std::vector<Ref<TLMyYuYueModel>> dataArray;
    long pageIndex { 1 };
    bool showIndicator { false };
    bool isLoading { false };
    bool shouldUpdateTable { false };
    bool isLoadMoreFailed { false };
    Ref<TLMyYuYueRequest> listRequest;
    Ref<SBRequest> reqTotal;
    Ref<UIAlertView> alertCart;

private:
    void handleReply(TLQGBaseDataRequest& request, bool isMore);
};
