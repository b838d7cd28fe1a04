#pragma once

#include "src/finance/bill/TLFPJOrderDetailViews.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLFPJOrderDetailRequest;
class TLFPJOrderDetailModel;

// "订单详情" of one of the member's bill orders, loaded once: the product's name over ten titled rows (an eleventh,
// the coupon row, when the order carries coupon information), the refund note, and for an order awaiting payment
// with an amount a bar that hands it to the finance cashier (order type "26"). Every load, the retry of the
// no-network view included, cancels the request before it and sends a new one. Main thread.
class TLFPJOrderDetailVC : public SBViewController, public TLDPJOrderDetailDelegate {
    TULO_OBJECT(TLFPJOrderDetailVC, SBViewController)
public:
    static constexpr const char* payPageName = "我的途洛:我的金融:我的交易:订单详情页";

    ~TLFPJOrderDetailVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void btnClickBack(UIControl& sender);

    void req_OrderDetail_URL();
    void reqSucc_OrderDetail_URL(TLFPJOrderDetailRequest& request);
    void reqFail_OrderDetail_URL(TLFPJOrderDetailRequest& request);
    void setModelOrderDetail(const Ref<TLFPJOrderDetailModel>& model) { modelOrderDetail = model; }
    void initTableView();
    bool hasCouponRow() const;
    // The pay bar's button: the cashier with order type "26".
    void tldOpOrderDetailDelegate(UIControl& sender) override;
    // The coupon row's info button: the pop-over under it.
    void orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    std::string strOrderNo;
    Ref<TLFPJOrderDetailModel> modelOrderDetail;
    std::vector<std::string> aryOrderData;
    Ref<TLCPJOrderDetailPayView> viewPay;
    Ref<TLCPJOrderDetailHeaderView> viewHeader;
    Ref<TLCPJOrderDetailFooterView> viewFooter;
    Ref<TLFPJOrderDetailRequest> reqOrderDetail;
};
