#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/topup/common/TLCMCPayPwdView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLCMCFillOrderBottomView;
class TLCMCFillOrderCodeCell;
class TLCMCFillOrderCouponCell;
class TLCMCFillOrderInfoCell;
class TLMMCGenOrderModel;
class TLMMCVerCodeModel;
class TLMMobileUseCouponInfoModel;
class TLRMCCheckCodeRequest;
class TLRMCGenOrderBaseRequest;
class TLRMCPayPwdRequest;
class TLRMCVerCodeRequest;

// The order confirmation ("确认订单") of a top-up: what is bought, one coupon (which needs the account pay
// password), the rush-buy verification code, and the hand-off of the new order to the cashier. The mode is fixed
// when the view loads. The phone-credit and data screen and the game screen differ only in what they buy: the
// information rows, the order request, the cashier's values and the failure texts. Main thread.
class TLFMCFillOrderBaseVC : public SBViewController,
                             public UIAlertViewDelegate,
                             public TLCusomAlertViewDelegate,
                             public TLDMCPayPwdViewDelegete,
                             public TLDMCPayAboutViewDelegete {
    TULO_OBJECT(TLFMCFillOrderBaseVC, SBViewController)
public:
    static constexpr long tagSetPayPwd = 1000;
    static constexpr long tagCouponExpired = 1001;
    static constexpr long tagActivityOver = 1002;
    static constexpr long tagUnavailable = 1003;
    static constexpr long tagPriceChange = 1004;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    virtual void initVariable();
    long sectionCount() const;

    void btnToPayClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void req_URL_IsSetPayPwd();
    void req_URL_VerificationCode();
    void req_URL_CheckCode();
    void req_URL_GenOrder();
    void selctCoupon(const Ref<TLMMobileUseCouponInfoModel>& coupon);
    void showPayPwdAlertView();
    void tldOp_loginSuccessAndWillDismiss() { }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return sectionCount(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void tldRePayPwdViewClickBackBtn(UIControl& sender) override;
    void tldRePayPwdViewClickDoubtBtn(UIControl& sender) override;
    void tldRePayPwdViewClickForgetPwdBtn(UIControl& sender) override;
    void tldRePayAboutViewClickBackBtn(UIControl& sender) override;

    // Set by the opener before the push.
    long long intCouponTotal { 0 };
    bool isVerCode { false };

    bool isOnlyCoupn { false };
    bool isOnlyCode { false };
    bool isCouponAndCode { false };
    bool isSelectCoupon { false };
    bool isFirstEnter { true };
    Ref<TLMMobileUseCouponInfoModel> modelUseCoupon;
    Ref<TLMMCVerCodeModel> modelVerCode;
    std::string strPayPriceChange;
    CGRect rectOriginalPayPwdAlert;
    Ref<TLRMCPayPwdRequest> reqPayPwd;
    Ref<TLRMCVerCodeRequest> reqVerCode;
    Ref<TLRMCCheckCodeRequest> reqCheckCode;
    Ref<TLRMCGenOrderBaseRequest> reqGenOder;
    // One order per tap: each held from its send going out until that send has ended, however it ended.
    TLBTapGuard _checkCodeGuard;
    TLBTapGuard _genOrderGuard;
    Ref<TLCMCFillOrderBottomView> viewFillOrderBottom;
    Ref<TLCMCPayPwdView> viewPayPwd;
    Ref<TLCMCPayAboutView> viewPayAbout;
    Ref<TLCusomAlertView> viewPayPwdAlert;
    Ref<TLCusomAlertView> viewPayAboutAlert;
    Ref<TLCMCFillOrderCouponCell> cellFillOrderCoupon;
    Ref<TLCMCFillOrderCodeCell> cellFillOrderCode;

protected:
    // The price's amount due before the coupon, the activities' deduction (both fen), brand and category.
    virtual long long osp() const = 0;
    virtual long long aamt() const = 0;
    virtual long long bid() const = 0;
    virtual long long cid() const = 0;
    // The information rows under "充值信息" (1-based, as in the table).
    virtual long infoRowCount() const = 0;
    virtual void fillInfoCell(TLCMCFillOrderInfoCell& cell, long row) const = 0;
    // A new order request with what is bought; the pay password and the coupon's key time are "" and 0 without a
    // coupon.
    virtual Ref<TLRMCGenOrderBaseRequest> newOrderRequest(const std::string& payPassword, long long keyTime) = 0;
    virtual void handOrderToCashier(const TLMMCGenOrderModel& order) = 0;
    // The toast of an order failure that no alert answers ("" shows nothing); may end the login.
    virtual std::string orderFailureMessage(int code) = 0;
    // The order failure's text for the code, or the network failure's when there is none.
    void showOrderFailure(int code);
    // The page name given to the coupon picker and the pay-password screen.
    virtual std::string fillOrderPageName() const = 0;

    bool isCodeMode() const { return isOnlyCode || isCouponAndCode; }
    bool isCouponApplied() const { return (isOnlyCoupn || isCouponAndCode) && isSelectCoupon; }
    long long couponAmount() const;
    // Fen the order will ask: the accepted changed price, else the price less the applied coupon.
    long long payAmount() const;
    // The bottom bar shows what the next order sends.
    void updateBottomBar();

private:
    void reqSucc_URL_GenOrder(TLRMCGenOrderBaseRequest& request);
    void reqFail_URL_GenOrder(TLRMCGenOrderBaseRequest& request);
    void pushModifyPayPassword(bool setPayPSD);
};
