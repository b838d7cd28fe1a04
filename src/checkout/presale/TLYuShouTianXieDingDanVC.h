#pragma once

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/presale/TLYSTXDD_ShangPinQingDanCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <optional>
#include <string>
#include <vector>

class PayPasswordPrompt;
class SBRequest;
class TLYSTXDD_AddressListRequest;
class TLYSTXDD_CancelVirtualAccountPayRequest;
class TLYSTXDD_SubmitOrderRequest;
class TLYSTXDD_TianXieDingDanRequest;
class TLYSTXDD_UserProfileARequest;
class TLYSTXDD_VirtualAccountPayRequest;
class UIImageView;
class UILabel;
class UISwitch;

// The presale fill order ("填写订单"): the buyer books a presale goods, paying the deposit now. The order lives on
// the server, built from the entry data and read again on every appearance, so that each choice saved by an option
// screen (consignee, delivery, invoice, red coupons, balance) shows here; the screen keeps only the last reply and
// the buyer's own entries: the number for the final-payment notice, the pay password, the consent to missing gifts
// and the balance switch. A submitted order goes to the cashier. Main thread.
class TLYuShouTianXieDingDanVC : public SBViewController,
                                 public TLYSTXDD_ShangPinQingDanCellDelegate,
                                 public UITextFieldDelegate,
                                 public UIAlertViewDelegate,
                                 public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLYuShouTianXieDingDanVC, SBViewController)
public:
    static constexpr const char* pageName = "购物流程:预售:填写订单";
    // Alert tags.
    static constexpr long balancePasswordTag = 1508261729;
    static constexpr long couponPasswordTag = 1508261730;
    // The balance switch shows no text: it is found by its tag.
    static constexpr long balanceSwitchTag = 1508261731;

    ~TLYuShouTianXieDingDanVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Set by the opener before the screen shows: "skuID", "goodsNo", "preSellPromoItem", "buyCount" and
    // "orderModifying", all texts.
    Json dictYuShouData = Json::object();
    void setDictYuShouData(const Json& data) { dictYuShouData = data; }

    // Reading the order.
    void req_TianXieDingDan();
    void req_UserProfileA();
    void req_AddressList();
    void tianXieDingDanReplied(const Json& reply);
    // The page state the shopping-flow tracker gets after each order reply.
    Json pageState() const;
    const Json& orderDetail() const { return mdicTianXieDingDan_; }

    // Consignee, delivery with a row per shop, goods, invoice, red coupons and balance, the notice number, totals;
    // each section opens with a spacer row.
    FillOrderRowSupport::SectionPlan plan() const;
    // Heights (points) of the last reply.
    double heightOfRow(long section, long row) const;

    // Table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return plan().sections(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void enterShangPinQingDan() override;

    // The notice number's field.
    void textFieldDidBeginEditing(UITextField& field) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    // Red coupons and balance.
    void redCouponClick();
    void useBalanceClick(UIControl& sender);
    void checkBalancePwd();
    void cancelBalance();
    // The red-coupon row's text for the detail; "" when the row shows no text.
    static std::string redCouponText(const Json& detail);

    // Submission.
    void submitOrderBtnClick(UIControl& sender);
    void checkZhiFuMiMa();
    void showBalanceAlertView();
    void submitOrderWithPassword(bool withPassword);
    bool isSubmitting() const;
    Json cashierTracking() const;

    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    Json mdicTianXieDingDan_ = Json::object();
    std::vector<std::string> maryTXDDH_ { "0", "0", "0", "0" };
    Json dictUserInfo_;
    std::string strAllowGiftOutOfStock_ { "N" };
    std::string strPhoneNumber_;
    bool isPhoneNumber_ { false };
    // The pay password last confirmed; kept only here for the screen's life, never stored or logged.
    std::string strPassword_;
    bool isSeverSavePassWordSuccesed_ { false };
    // Whether the submission on its way carries the pay password: only then can its answer tell whether the
    // server took the password.
    bool _isSubmittingWithPassword { false };
    bool switchUseBalanceFlag_ { false };
    bool isLoading_ { false };

    Ref<UISwitch> switchUseBalance_;
    Ref<UITextField> textfPhoneNumber_;
    Ref<PayPasswordPrompt> passwordPrompt;
    Ref<UIImageView> imgvDiBu_;
    Ref<UILabel> labPayAmount_;

    // One slot per request kind.
    Ref<TLYSTXDD_TianXieDingDanRequest> requestTianXieDingDan_;
    Ref<TLYSTXDD_AddressListRequest> requestAddressList_;
    Ref<TLYSTXDD_UserProfileARequest> requestUserProfileA_;
    Ref<TLYSTXDD_SubmitOrderRequest> requestSubmitOrder_;
    Ref<TLYSTXDD_VirtualAccountPayRequest> requestVirtualAccountPay_;
    Ref<TLYSTXDD_CancelVirtualAccountPayRequest> requestCancelVirtualAccountPay_;

private:
    void computeHeights();
    double height(size_t index) const;
    void initDiBuView();
    void pushScreen(const Ref<UIViewController>& screen);
    Ref<UITableViewCell> drawnRow(long section, long row, double height);
    void spacerIn(UIView& host, double height, bool topLine, const std::string& title);
    void quantityRow(UIView& host);
    void phoneNumberRow(UIView& host);
    void redCouponRow(UIView& host);
    void balanceRow(UIView& host);
    void openInvoice();
    void openDelivery();
    bool passesSubmitChecks();
    void handleSubmitSuccess(const Json& reply);
    void handleSubmitFailure(const Json& reply);
    void askForLostOrder();

    Ref<SBRequest> reqLostOrder;
    FillOrderSubmission::LostSubmit lostSubmit;
    void balanceFinished(bool isApply, bool isSuccess, const Json& reply);
    void snapToRunningBalanceRequest();
    // An apply or a cancel of the balance starts here unless one runs (the switch then follows the running one) and
    // ends in balanceFinished: the only writers of isLoading_.
    bool startBalanceRequest();
    // Puts the balance switch, and the position the next reload shows, where the screen decides; with the finger's
    // own flip (useBalanceClick) the only writer of switchUseBalanceFlag_.
    void putBalanceSwitch(bool on, bool animated);
    void showSetPasswordPrompt(long tag);
};
