#pragma once

#include "src/finance/fixedincome/TLFGuShouOrderDetailViews.h"
#include "src/ui/base/SBViewController.h"

#include <string>

class TLFGuShouOrderDetailRequest;
class TLMGuShouOrderDetailModel;

// "订单详情": one of the member's fixed-income orders, loaded once. Ten order rows (an eleventh, the coupon row,
// when the order carries coupon information), the repayments of an order in "B002" or "B003", the refund note, and
// for an order awaiting payment ("B001") a bar that hands it to the finance cashier. One request object serves
// every load, the retry of the no-network view included. Main thread.
class TLFGuShouOrderDetailVC : public SBViewController, public TLDGuShouOrderDetailDelegate {
    TULO_OBJECT(TLFGuShouOrderDetailVC, SBViewController)
public:
    static constexpr const char* payPageName = "我的途洛:我的金融:我的交易:订单详情页";

    ~TLFGuShouOrderDetailVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    void req_URL_ODGuShou();
    void reqSucc_URL_ODGuShou(TLFGuShouOrderDetailRequest& request);
    void reqFail_URL_ODGuShou(TLFGuShouOrderDetailRequest& request);
    void initOrderDetailView();
    bool hasCouponRow() const;
    bool hasRepayments() const;
    // The pay bar's button: the cashier with order type "37".
    void tldReGuShouOrderDetailDelegate(UIControl& sender) override;
    // The coupon row's info button: the pop-over under it.
    void orderShowFXYHJInf(const NSIndexPath& indexPath, UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;

    std::string strPackageNo;
    std::string strOrderNo;
    Ref<TLMGuShouOrderDetailModel> modelGuShouOD;
    Ref<TLFGuShouOrderDetailRequest> reqGuShouOD;
    Ref<TLFGuShouODPayView> viewPay;
    Ref<TLFGuShouODFooterView> viewFooter;
};
