#pragma once

#include "src/topup/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLCLoopPageScrollView;
class TLCMCPaySuccessFootView;
class UIControl;

// "订单支付成功": the paid top-up order (its number, pay type and amount as the cashier reported them), the
// top-up banners of the pay success page, and the ways back to the top-up home or on to the orders. It has no
// back button and no swipe back. Main thread.
class TLFMobileChargePaySuccessVC final : public SBViewController {
    TULO_OBJECT(TLFMobileChargePaySuccessVC, SBViewController)
public:
    TLFMobileChargePaySuccessVC();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickFinish(UIControl& sender);
    void btnClickOrder(UIControl& sender);
    void loopScrollViewDidSelectIndex(long index);
    void req_URL_CMSAd();
    void reqSucc_URL_CMSAd(const std::vector<Ref<TLMMCAdModel>>& banners);
    void reqFail_URL_CMSAd();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    std::string strOrderId;
    // The text of the pay type; strPayTypeCode is the cashier's code ("1", "2", "3"), which tracking records.
    std::string strPayType;
    std::string strPayTypeCode;
    // As the cashier reported it.
    std::string strPayPrice;
    // 0 phone credit, 1 data, 2 game.
    long long enumFromPage { 0 };
    // The paid order as the top-up service knows it, which "查看订单" opens: its id and its time stamp.
    std::string strPaidOrderId;
    std::string strPaidOrderTime;
    Ref<TLCMCPaySuccessFootView> viewFooter;
    double fltOrderWith { 0 };
    Ref<UIView> viewAd;
    Ref<TLCLoopPageScrollView> viewLoopAD;
    Ref<TLRMobileChargeAdRequest> reqCMSAd;
    std::vector<Ref<TLMMCAdModel>> aryCMSAd;
};
