#pragma once

#include "src/topup/common/TLCMCPayPwdView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLCMCFillOrderBottomView;
class TLCMCFillOrderCodeCell;
class TLCMCFillOrderCouponCell;
class TLMCheckPrice;
class TLMMCVerCodeModel;
class TLMMobileUseCouponInfoModel;
class TLRMCCheckCodeRequest;
class TLRMCGenOrderRequest;
class TLRMCPayPwdRequest;
class TLRMCVerCodeRequest;

// The order confirmation of a phone-credit or data top-up: what is bought, one coupon (which needs the account
// pay password), the rush-buy verification code, and the hand-off of the new order to the cashier. The mode is
// fixed when the view loads. Main thread.
class TLFMobileChargeFillOrderVC final : public SBViewController,
                                         public UIAlertViewDelegate,
                                         public TLCusomAlertViewDelegate,
                                         public TLDMCPayPwdViewDelegete,
                                         public TLDMCPayAboutViewDelegete {
    TULO_OBJECT(TLFMobileChargeFillOrderVC, SBViewController)
public:
    static constexpr long tagSetPayPwd = 1000;
    static constexpr long tagCouponExpired = 1001;
    static constexpr long tagActivityOver = 1002;
    static constexpr long tagUnavailable = 1003;
    static constexpr long tagPriceChange = 1004;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void initVariable();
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
    Ref<TLMCheckPrice> modelTlPrice;
    std::string strAttribution;
    std::string strCnname;
    long long intCouponTotal { 0 };
    bool isVerCode { false };
    std::string prop27;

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
    Ref<TLRMCGenOrderRequest> reqGenOder;
    Ref<TLCMCFillOrderBottomView> viewFillOrderBottom;
    Ref<TLCMCPayPwdView> viewPayPwd;
    Ref<TLCMCPayAboutView> viewPayAbout;
    Ref<TLCusomAlertView> viewPayPwdAlert;
    Ref<TLCusomAlertView> viewPayAboutAlert;
    Ref<TLCMCFillOrderCouponCell> cellFillOrderCoupon;
    Ref<TLCMCFillOrderCodeCell> cellFillOrderCode;

private:
    bool isCodeMode() const { return isOnlyCode || isCouponAndCode; }
    bool isCouponApplied() const { return (isOnlyCoupn || isCouponAndCode) && isSelectCoupon; }
    long long couponAmount() const;
    long long osp() const;
    long long aamt() const;
    void reqSucc_URL_GenOrder(TLRMCGenOrderRequest& request);
    void reqFail_URL_GenOrder(TLRMCGenOrderRequest& request);
    void pushModifyPayPassword(bool setPayPSD);
    static int replyCode(const Json& reply);
};
