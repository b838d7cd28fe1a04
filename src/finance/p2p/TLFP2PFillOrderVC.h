#pragma once

#include "src/finance/p2p/TLFP2PFillOrderCells.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLFP2PFillOrderInfoRequest;
class TLFP2PFillOrderSubmitRequest;
class TLMFXCouponInf;
class TLMFXUseCouponDB;
class TLMP2PFillOrderInfoModel;

// "填写订单" of a P2P package: its figures and open amount, a whole-number amount, one optional wealth coupon and the
// purchase agreement; the order goes to the finance cashier as type "31". The device checks only that the amount
// is a positive whole number: minimum, limit and open amount are the service's, and a refusal comes back with its
// words and the open amount of the moment. One order per tap: a submit ignores further taps until it answers.
// Main thread.
class TLFP2PFillOrderVC : public SBViewController, public UITextFieldDelegate, public TLDP2PFillOrderBuyDelegate {
    TULO_OBJECT(TLFP2PFillOrderVC, SBViewController)
public:
    static constexpr const char* pageName = "途洛金融:购物流程:P2P理财:填写订单页";

    ~TLFP2PFillOrderVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    void req_URL_P2PFillOrderInfo();
    void initTableView();
    void textFieldValueChage(UIControl& sender);
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;
    void setBtnState();
    bool yanZhengJinETextf();
    void tldReHidekeyboard(double durationSeconds) override;
    void req_FXYHQ_Inf(const std::string& amount);
    void req_checkCouponWithCoupon(const Ref<TLMFXCouponInf>& coupon);
    void updateUseCouponOrderInf();
    void btnSubmitClick(UIControl& sender);
    void req_URL_P2PFillOrderSubmit();
    void btnUserProtocolCheck(UIControl& sender);
    void btnUserProtocolClick(UIControl& sender);
    // "支付金额：…元" of an amount: a whole number as typed with ".00", any other amount with two places.
    static std::string payText(const std::string& amount);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    Ref<TLFP2PFillOrderFooterView> viewFillOrderFooter;
    Ref<TLFP2PFillOrderBuyCell> cellFillOrderBuy;
    Ref<TLFP2PFillOrderBottomView> viewFillOrderBottom;
    // UTF-16 units: 12, or 13 while the text holds a ".".
    long intGouMaiJinELenght { 12 };
    Ref<TLMP2PFillOrderInfoModel> modelOrderInfo;
    Ref<TLFP2PFillOrderInfoRequest> reqFillOrderInfo;
    Ref<TLFP2PFillOrderSubmitRequest> reqSumbitOrder;
    Ref<TLFP2PFillOrderCommonCell> cellAmountAvailable;
    Ref<TLMFXUseCouponDB> modFXCouponDB;
    Ref<TLMFXCouponInf> modCouponSelected;
    std::string strCouponCount;
    std::string strFinalPrice;
    // The entry text the coupon and strFinalPrice were worked out for; another text needs pricing again.
    std::string strPricedAmount;
    // True from a submit until its answer.
    bool isSubmitting { false };

private:
    std::string amountText() const;
    void setSubmitButtons(bool enabled);
    void submitRefused();
};
