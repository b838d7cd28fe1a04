#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIAlertView.h"

#include <vector>

class TLFMobileChargeZhiFuRequest;
class TLMMCGameOrderInfoModel;
class TLMMobileChargeZhiFuModel;
class TLRMCGameOrderRequest;
class UIControl;

// "游戏订单": the user's game orders ten a page (or only those waiting for payment), one card each; an unpaid order
// is paid after the pay check, any other bought again on the game tab, and a card opens the order's detail.
// Main thread.
class TLFMCGameOrderVC final : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFMCGameOrderVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void req_URL_GameOrder();
    void payBtnClick(const NSIndexPath& indexPath);
    void aginBtnClick();
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void tldOp_loginSuccessAndWillDismiss() { }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    bool isWaitPay { false };
    Ref<TLRMCGameOrderRequest> reqOrder;
    Ref<TLFMobileChargeZhiFuRequest> reqPay;
    long long intReqCurrentPage { 1 };
    std::vector<Ref<TLMMCGameOrderInfoModel>> maryOrder;
    Ref<TLMMobileChargeZhiFuModel> modelPay;
    NSIndexPath indexPathSelect;

private:
    void reqSucc_URL_GameOrder(TLRMCGameOrderRequest& request);
    void reqFail_URL_GameOrder(TLRMCGameOrderRequest& request);

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
    // Set when an order's payment or detail opens from the list; the list loads again when it shows after it.
    bool _shouldReloadOnShow { false };
};
