#pragma once

#include "src/network/SBRequest.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>

class TLFMCHuaFeiOrderDetailRequest;
class TLFMobileChargeZhiFuRequest;
class TLMMCHuaFeiOrderDetailModel;
class TLMMobileChargeZhiFuModel;
class UIControl;

// "订单详情" of one phone-credit order: the order and what was topped up, the pay type, the amounts and a
// customer-service row, with a pay bar that pays an unpaid order (after the pay check) or buys again. Main thread.
class TLFMCHuaFeiOrderDetailVC : public SBViewController,
                                 public TLDMCHuaFeiPayOrderDetailDelegate,
                                 public TLDMCLiuLiangPayOrderDetailDelegate {
    TULO_OBJECT(TLFMCHuaFeiOrderDetailVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void req_URL_HuaFeiOD();
    void tldOpMCHuaFeiPayOrderDetailDelegate(UIControl& sender) override;
    void tldOp_loginSuccessAndWillDismiss();
    void btnCallClick(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    std::string strOid;
    std::string strOts;
    Ref<TLMMCHuaFeiOrderDetailModel> modelDetail;
    Ref<TLFMCHuaFeiOrderDetailPayView> viewPay;
    Ref<TLCMCOnlineCallCell> cellCall;
    Ref<TLFMCHuaFeiOrderDetailRequest> reqODHuaFei;
    Ref<TLFMobileChargeZhiFuRequest> reqZhiFu;
    Ref<TLMMobileChargeZhiFuModel> modelZhiFu;

protected:
    // 0 phone credit, 1 data: the twin classes, the sections, the top-up tab and the pay check's kind follow it.
    virtual long long chargeKind() const { return 0; }
    void payBarTapped();

private:
    void reqSucc_URL_HuaFeiOD(const Ref<TLMMCHuaFeiOrderDetailModel>& detail);
    void reqFail_URL_HuaFeiOD(const Json& reply);
    void prepare(SBRequest& request);

    // Set when the order's payment starts from the detail; the detail loads again when it shows after it.
    bool _hasOpenedPayment { false };
};

// The data order's twin: three sections (no customer service), a full-height table under the bar.
class TLFMCLiuLiangOrderDetailVC final : public TLFMCHuaFeiOrderDetailVC {
    TULO_OBJECT(TLFMCLiuLiangOrderDetailVC, TLFMCHuaFeiOrderDetailVC)
public:
    void tldOpMCLiuLiangPayOrderDetailDelegate(UIControl& sender) override;
    void req_URL_LiuLiangOD() { req_URL_HuaFeiOD(); }

protected:
    long long chargeKind() const override { return 1; }
};
