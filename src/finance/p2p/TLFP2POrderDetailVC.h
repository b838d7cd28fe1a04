#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLFP2POrderDetailFooterView;
class TLFP2POrderDetailHeaderView;
class TLFP2POrderDetailPayView;
class TLFP2POrderDetailRequest;
class TLMP2POrderDetailModel;

// "订单详情": one of the member's P2P orders, read-only and loaded once. The order rows (a tenth, the coupon row,
// when it carries coupon information), the repayments of an order in "B002" or "B003", the refund note, and for an
// order awaiting payment ("B001") a bar that hands it to the finance cashier. Main thread.
class TLFP2POrderDetailVC : public SBViewController {
    TULO_OBJECT(TLFP2POrderDetailVC, SBViewController)
public:
    ~TLFP2POrderDetailVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void req_URL_P2POrderDetail();
    void initOrderDetailView();
    // Whether the coupon row is there, and whether the repayment section is.
    bool hasCouponRow() const;
    bool hasRepayments() const;
    // The pay bar's button: the cashier with order type "31" and the reply's order number and amount.
    void tldOpOrderDetailDelegate(UIControl& sender);
    // The coupon row's info button: the pop-over under it with what was granted at once and each later coupon.
    void orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender);
    // The pop-over's lines: the immediate benefit, then each later coupon's description and amount.
    std::vector<std::string> couponLines() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;

    std::string strPackageNo;
    std::string strOrderNo;
    Ref<TLMP2POrderDetailModel> modelP2POD;
    Ref<TLFP2POrderDetailRequest> reqP2POrderDetail;
    Ref<TLFP2POrderDetailHeaderView> viewHeader;
    Ref<TLFP2POrderDetailFooterView> viewFooter;
    Ref<TLFP2POrderDetailPayView> viewPay;
};
