#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class TLCMCOrderDetailPayView;
class TLFMobileChargeZhiFuRequest;
class TLMMCGameOderDetailModel;
class TLMMobileChargeZhiFuModel;
class TLRMCGameOderDetailRequest;
class UIControl;

// "订单详情" of one game order: the order number and state, what was bought, the pay type and the payment figures,
// with a bar that pays an unpaid order (after the pay check) or buys again on the game tab. Main thread.
class TLFMCGameOderDetailVC final : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFMCGameOderDetailVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void req_URL_OrderDetail();
    void req_URL_Pay();
    void buttomPayClick(UIControl& sender, int state);
    void tostInfo(const std::string& message);
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;
    void tldOp_loginSuccessAndWillDismiss() { }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    std::string strOrderID;
    std::string strOrderTimeStamp;
    Ref<TLCMCOrderDetailPayView> viewPay;
    long intTotolSection { 3 };
    Ref<TLRMCGameOderDetailRequest> reqDetail;
    Ref<TLMMCGameOderDetailModel> modelDetail;
    std::vector<std::string> maryInfo;
    long intPayInfoCount { 3 };
    Ref<TLFMobileChargeZhiFuRequest> reqPay;
    Ref<TLMMobileChargeZhiFuModel> modelPay;

private:
    void reqSucc_URL_OrderDetail(TLRMCGameOderDetailRequest& request);
    void reqFail_URL_OrderDetail(TLRMCGameOderDetailRequest& request);
    void rebuildInfo();

    // Set when the order's payment starts from the detail; the detail loads again when it shows after it.
    bool _hasOpenedPayment { false };
};
