#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLHSZRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>
#include <vector>

class UILabel;

// The order recycle bin: the orders the user deleted, fifteen a page, each to be restored into the order list or
// deleted for good, as a whole or package by package. One request runs at a time: a page request or an operation
// cancels the one running. Every appearance asks for the next page, so the rows already shown stay. Main thread.
class TLHouShouZhanVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLHouShouZhanVC, SBViewController)
public:
    static constexpr int pageSize = 15;
    // Seconds: the page request's time-out, the hint line's and the restore toast's time on screen.
    static constexpr double pageTimeOutSeconds = 25;
    static constexpr double hintSeconds = 5;
    static constexpr float restoreToastSeconds = 5;
    // The operation types: delete for good and restore.
    static constexpr long long deleteForever = 2;
    static constexpr long long restore = 3;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    // The flag is not read.
    void req_HSZOrderList_URLShowToast(bool showToast);
    void orderOperateWithType(long long type, const std::string& orderId, const std::string& shippingId);
    void showTips();
    void didBeginLoadData(PullRefreshView& view) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLHSZRequest> HSZRequest_;
    std::vector<Ref<TLHSZOrderListModel>> models;
    std::string orderId;
    std::string shipId;
    long intCurrentPage { 0 };
    long index { 0 };
    Ref<TLCusomAlertView> alertDeleteForever;

private:
    void pageArrived(const Json& reply);
    void pageFailed();
    void askDeleteForever(const std::string& chosenOrderId, const std::string& chosenShipId);
    void operationSucceeded(long long type, const std::string& sentOrderId, const std::string& sentShipId);
    void openDetail(const std::string& detailOrderId, const std::string& detailShipId);
    Ref<TLHSZRequest> startRequest();

    // Held while a page is on its way: a pull-up meanwhile would call it off and ask for the page after it.
    TLBTapGuard _pageGuard;
};
