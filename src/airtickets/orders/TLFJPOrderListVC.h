#pragma once

#include "src/ui/base/SBViewController.h"

#include <cstdint>

class TLFJPOrderListModel;
class TLFJPOrderListRequest;
class TLFJPOrderSummariesModel;
class TLFJPOrderWillPayCheck;

// The member's air-ticket orders, all of them (from-type 0) or those waiting for payment (1), reloaded whenever the
// screen comes into view. An unpaid order is paid again through the check of its price; a card opens the order's
// detail by class name. Main thread.
class TLFJPOrderListVC : public SBViewController {
    TULO_OBJECT(TLFJPOrderListVC, SBViewController)
public:
    static constexpr const char* detailClassName = "TLFJPOrderDetailVC";
    // Every order in one reply: the list does not page.
    static constexpr int pageLength = 10000;

    ~TLFJPOrderListVC() override;
    void initWithFromeType(std::int32_t fromType) { listFrome = fromType; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void refreshData();
    void btnClickBack(UIControl& sender);
    // Runs the price check of an unpaid order before it is paid again.
    void payAtOnce(const Ref<TLFJPOrderSummariesModel>& order);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    // The grey gaps between the cards scroll away rather than stick.
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // 0 all orders, 1 those waiting for payment.
    std::int32_t listFrome { 0 };
    Ref<TLFJPOrderListModel> orderlistModel;
    Ref<TLFJPOrderWillPayCheck> payCheck;

private:
    void req_orderList_URL();
    void showOrders(const Ref<TLFJPOrderListModel>& model);
    Ref<TLFJPOrderSummariesModel> orderAt(long section) const;

    Ref<TLFJPOrderListRequest> _listRequest;
};
