#pragma once

#include "src/finance/fixedincome/TLCGSFillOrderRows.h"
#include "src/ui/base/SBViewController.h"

#include <string>

class TLCGSFillOrderCommonCell;
class TLMFXCouponInf;
class TLMFXUseCouponDB;
class TLMGSFillOrderModel;
class TLRGSFillOrderRequest;
class TLRGSFillOrderSubmitRequest;

// "填写订单" of a fixed-income product: the purchase facts, an amount of at most two decimals, a wealth coupon,
// the agreement, one submit at a time, and the created order handed to the finance cashier. The client checks no
// minimum, step or limit: the service refuses an unsuitable amount in its own words. The bill family's fill order
// is a variant of this screen and overrides its family hooks. Main thread; replies to a closed screen do nothing.
class TLFGSFillOrderVC : public SBViewController, public UITextFieldDelegate, public TLDGSFillOrderBuyDelegate {
    TULO_OBJECT(TLFGSFillOrderVC, SBViewController)
public:
    static constexpr const char* zeroPayable = "支付金额：0.00元";

    ~TLFGSFillOrderVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_GSFillOrderInf();
    void req_FXYHQ_Inf(const std::string& amount);
    void req_checkCouponWithCoupon(const Ref<TLMFXCouponInf>& coupon);
    void updateUseCouponOrderInf();
    virtual void submitOrder();
    void setBtnState();
    // Whether the amount is sound; when not, clears it, resets the payable text and says why.
    virtual bool yanZhengJinETextf();
    // Whether the text is one or more digits, then a point and one or two digits or nothing.
    static bool isAmount(const std::string& text);
    // "支付金额：X元" with the amount at two decimals, in decimal.
    static std::string payableText(const std::string& amount);

    void textFieldValueChage(UIControl& sender);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void tldReHidekeyboard(double durationSeconds) override;
    void btnGSUserProtocolCheck(UIControl& sender);
    void btnGSUserProtocolClick(UIControl& sender);
    void btnGSSubmitClick(UIControl& sender);
    void btnGSSubmitOrderClickBack(UIControl& sender);
    void btnClickBack(UIControl& sender);
    virtual void tldOp_loginSuccessAndWillDismiss() { }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 3; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    std::string strJYRUserNo;
    long intJinELength { 12 };
    Ref<TLMGSFillOrderModel> modFillOrder;
    Ref<TLCGSFillOrderFooterView> viewAgreement;
    Ref<TLCGSFillOrderSubmitView> viewSubmit;
    Ref<TLCGSFillMoneyCell> cellInputMoney;
    Ref<TLCGSFillOrderCommonCell> cellAmountAvailable;
    Ref<TLRGSFillOrderRequest> reqGSFillOrder;
    Ref<TLRGSFillOrderSubmitRequest> reqGSSubmit;
    Ref<TLMFXUseCouponDB> modFXCouponDB;
    Ref<TLMFXCouponInf> modCouponSelected;
    std::string strCouponCount;
    std::string strFinalPrice;
    // The entry text the coupon and strFinalPrice were worked out for; another text needs pricing again.
    std::string strPricedAmount;
    // The remaining-amount line as the last reply left it.
    std::string strAmountAvailable { "可投金额：" };

protected:
    // The family's package type, cashier order type and page names; the bill fill order answers its own.
    virtual std::string packageType() const { return "040"; }
    virtual std::string cashierOrderType() const { return "37"; }
    virtual std::string orderPageName() const { return "途洛金融:购物流程:固收理财:填写订单"; }
    virtual std::string agreementPage() const { return "/fixedgain_user_agreement.html"; }
    virtual std::string couponPageName() const { return orderPageName(); }
    virtual void trackPage();
    // The payable text back at "支付金额：0.00元"; the bill fill order also resets its expected profit.
    virtual void clearPayable();

    std::string amountText() const;
    void setPayable(const std::string& text);
    // Both submit buttons off.
    void disableSubmit();

private:
    void submitRefused();
    void openCashier();
};
