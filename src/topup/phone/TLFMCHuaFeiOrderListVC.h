#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIAlertView.h"

#include <vector>

class TLFMCHuaFeiOrderListRequest;
class TLFMobileChargeZhiFuRequest;
class TLMMCHuaFeiOrderListArrayModel;
class TLMMobileChargeZhiFuModel;
class UIControl;

// "话费订单": the user's phone-credit orders ten a page (or only those waiting for payment), one card each; an
// unpaid order is paid after the pay check, a finished one bought again on the top-up screen, and a card opens
// the order's detail. Main thread.
class TLFMCHuaFeiOrderListVC : public SBViewController,
                               public TLDMCHuaFeiOrderlistDelegate,
                               public TLDMCLiuLiangOrderlistDelegate,
                               public UIAlertViewDelegate {
    TULO_OBJECT(TLFMCHuaFeiOrderListVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void req_URL_OrderList();
    // Empties the list and asks for page 1 again.
    void reloadFromFirstPage();
    void tldReHuaFeiDelegate(const NSIndexPath& indexPath) override;
    void tldOp_loginSuccessAndWillDismiss();
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    bool isWaitPay { false };
    Ref<TLFMCHuaFeiOrderListRequest> reqHuaFei;
    unsigned long intReqCurrentPage { 1 };
    std::vector<Ref<TLMMCHuaFeiOrderListArrayModel>> maryHuaFeiOrderList;
    Ref<TLFMobileChargeZhiFuRequest> reqZhiFu;
    Ref<TLMMobileChargeZhiFuModel> modelZhiFu;
    NSIndexPath indexPath;

protected:
    // 0 phone credit, 1 data: the top-up tab, the pay check's kind and the twin classes follow it.
    virtual long long chargeKind() const { return 0; }
    virtual Ref<TLFMCHuaFeiOrderListRequest> makeRequest() const;
    virtual Ref<TLFMCHuaFeiOrderListCell> makeCell() const;
    virtual Ref<SBViewController> makeDetail() const;
    void orderButtonTapped(const NSIndexPath& indexPath);

private:
    void reqSucc_URL_OrderList(TLFMCHuaFeiOrderListRequest& request);
    void reqFail_URL_OrderList(TLFMCHuaFeiOrderListRequest& request);
    void toTopUpHome() const;
    std::string listTitle() const { return chargeKind() == 0 ? "话费订单" : "流量订单"; }

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
    // Set when an order's payment or detail opens from the list; the list loads again when it shows after it.
    bool _shouldReloadOnShow { false };
};

// "流量订单": the data orders' twin.
class TLFMCLiuLiangOrderListVC final : public TLFMCHuaFeiOrderListVC {
    TULO_OBJECT(TLFMCLiuLiangOrderListVC, TLFMCHuaFeiOrderListVC)
public:
    void tldReLiuLiangDelegate(const NSIndexPath& indexPath) override;

protected:
    long long chargeKind() const override { return 1; }
    Ref<TLFMCHuaFeiOrderListRequest> makeRequest() const override;
    Ref<TLFMCHuaFeiOrderListCell> makeCell() const override;
    Ref<SBViewController> makeDetail() const override;
};
