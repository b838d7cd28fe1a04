#pragma once

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/TLFillOrderBusinessType.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class NSTimer;
class SBRequest;
class TLBButton;
class TLBTextField;
class TLCActionSheet;
class PayPasswordPrompt;
class TLFAddressListRequest;
class TLFApplyTuloPointRequest;
class TLFApplyWqdRequest;
class TLFCancelVirtualAccountPay;
class TLFCheckRefereeNoRequest;
class TLFMobileCheckoutDetailV2Request;
class TLFPointConvertRequest;
class TLFPTTXDDDZXDKYZXXCell;
class TLFPTTXDDRuWangXinXiCell;
class TLFPuTongSubmitOrder;
class TLFSCHomeMaiMa;
class TLFSendAndCheckWqdSMSRequest;
class TLFVirtualAccountPayRequest;
class UIImageView;
class UILabel;
class UITableViewCell;
namespace FillOrderFunds {
template <class Screen> struct WalletParts;
}
namespace WalletSmsCode {
template <class Screen> struct Parts;
}

// The ordinary fill order ("填写订单"): consignee, goods, payment method, delivery, invoice, the payment aids and
// the totals of the checkout the server holds, with the amount due and "提交订单" at the bottom. It keeps no order
// state of its own: every value comes from the checkout detail, read again on every appearance and after every
// change. Opened by the cart (business type 1) and the goods page (8 to 11). Main thread.
class TLFPTTianXieDingDanVC : public SBViewController,
                              public UITextFieldDelegate,
                              public TLCusomAlertViewDelegate,
                              public UIAlertViewDelegate,
                              public UIActionSheetDelegate {
    TULO_OBJECT(TLFPTTianXieDingDanVC, SBViewController)
public:
    // Alert tags.
    static constexpr long setPayPasswordTag = 1508261728;
    static constexpr long cardGoBackTag = 1987654321;
    static constexpr long cardGiftTag = 1987654320;
    static constexpr long giftRemovedTag = 10300010;
    static constexpr long outOfStockTag = FillOrderSubmission::outOfStockTag;
    static constexpr long giftOutOfStockTag = FillOrderSubmission::giftOutOfStockTag;
    static constexpr long shortOfStockTag = FillOrderSubmission::shortOfStockTag;
    static constexpr long outOfShippingTag = FillOrderSubmission::outOfShippingTag;
    static constexpr long outOfPickingupTag = FillOrderSubmission::outOfPickingupTag;
    // Seconds of the SMS countdown.
    static constexpr long smsCountdownSeconds = 120;

    TLFPTTianXieDingDanVC();
    // Stops the SMS countdown and every request still running.
    ~TLFPTTianXieDingDanVC() override;

    // 0 (never set) reads and is stored as 1.
    void setBusinessType(unsigned long type) { businessType = tlFillOrderBusinessTypeOrNormal(type); }
    unsigned long currentBusinessType() const { return tlFillOrderBusinessTypeOrNormal(businessType); }
    // {"businessType": number}, built on first use and kept.
    Json& paramsBusinessType();

    unsigned long businessType { TLFillOrderBusinessTypeUnset };
    // Product strings for the page state and for the cashier.
    Json mary_Products = Json::array();
    Json maryTXDDProducts = Json::array();
    // Set by the cart; not read.
    WeakRef<UIViewController> shoppingCart;
    Ref<TLFSCHomeMaiMa> maiMa();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Reading the detail and taking a reply.
    void req_mobileCheckoutDetailV2_URL();
    void requestSuccesss(const Json& reply);
    void btnBackClick(UIControl& sender);
    const Json& detail() const { return _detail; }
    const Json& address() const { return _address; }

    // Consignee (with a contract phone's rows), goods, payment with delivery and invoice, coupons and funds, totals.
    FillOrderRowSupport::SectionPlan plan() const;
    // Heights (points), as the table shows them after the last read.
    double heightOfRow(long section, long row);
    // The deduction lines of the totals, in order: caption and value text.
    std::vector<std::pair<std::string, std::string>> totalsLines() const;

    // Table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return plan().sections(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Consignee flow and contract rows.
    void req_addressList();
    void showChargesWays();
    void agreementClick(UIControl& sender);
    void agreementCheckClick(UIControl& sender);

    // Payment aids.
    void useBalanceClick(UIControl& sender);
    void useWenQianDaiClick(UIControl& sender);
    void useOnLineClick(UIControl& sender);
    void checkBeanInfo(UIControl& sender);
    void useStorePointClick(UIControl& sender);
    void pointConvertClick(UIControl& sender);
    void useTuiJianClick(UIControl& sender);
    void showYanZhengMaAlertView();
    void mobileCheckCodeBtnClick(UIControl& sender);
    void handleTime();
    // Stops the countdown, puts it back to its start and releases the code guard.
    void stopSmsCountdown();

    // Submission.
    void submitOrderBtnClick(UIControl& sender);
    void submitOrderWithPassword(bool withPassword);
    void saveInfoDXHYJ();
    void submitOrderDXHYJ();
    void checkZhiFuMiMa();
    void showBalanceAlertView();
    void showSetPayPasswordAlert();
    // {"products": ...} for the cashier.
    Json zuHeShouYinTaiMaiMa();

    // Delegates.
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    // What the screen holds between reads.
    Ref<TLFPTTXDDDZXDKYZXXCell> cellDianZiKa;
    Ref<TLFPTTXDDRuWangXinXiCell> cellRuWangXinXi;
    std::string strDangYueZiFei;
    bool isNotAcceptAgreement { false };
    std::string allowGiftOutOfStock { "N" };
    bool isUseBalance { false };
    bool isUseWqd { false };
    bool isUseOnlinePoint { false };
    bool isStorePointExpanded { false };
    bool isUseTuiJian { false };
    std::string strStorePointAmount;
    std::string strPayPassword;
    bool hasPayPassword { false };
    std::optional<std::vector<std::string>> pointsRules;

    // Views kept for the handlers.
    Ref<UIImageView> bottomBar;
    Ref<TLBButton> btnSubmit;
    Ref<UILabel> labPayAmount;
    Ref<TLBTextField> tfTuiJian;
    Ref<TLBTextField> tfStorePoint;
    Ref<UILabel> labStorePointCoupon;
    Ref<TLCusomAlertView> alertSMS;
    Ref<UITextField> tfSMSCode;
    std::string strSMSCode;
    Ref<TLBButton> btnGetCode;
    Ref<UIImageView> imgvCountdown;
    Ref<UILabel> labCountdown;
    long smsSeconds { smsCountdownSeconds };
    bool isCodeGuard { false };
    Ref<NSTimer> smsTimer;
    Ref<PayPasswordPrompt> passwordPrompt;
    Ref<TLCActionSheet> rulesSheet;
    Ref<UIActionSheet> feeSheet;

    // One slot per request kind.
    Ref<TLFMobileCheckoutDetailV2Request> reqDetail;
    Ref<TLFAddressListRequest> reqAddressList;
    Ref<TLFVirtualAccountPayRequest> reqBalance;
    Ref<TLFCancelVirtualAccountPay> reqCancelBalance;
    Ref<TLFApplyWqdRequest> reqWqd;
    Ref<TLFSendAndCheckWqdSMSRequest> reqSMS;
    Ref<TLFApplyTuloPointRequest> reqTuloPoint;
    Ref<TLFPointConvertRequest> reqPointConvert;
    Ref<TLFCheckRefereeNoRequest> reqReferee;
    Ref<SBRequest> reqRules;
    Ref<TLFPuTongSubmitOrder> reqSubmit;
    Ref<SBRequest> reqIdentification;
    Ref<SBRequest> reqLostOrder;

    FillOrderSubmission::LostSubmit lostSubmit;

private:
    // Heights and drawn rows.
    void computeHeights();
    double consigneeHeight() const;
    double goodsHeight() const;
    double deliveryHeight() const;
    double invoiceHeight() const;
    double onlinePointHeight() const;
    double storePointHeight() const;
    double balanceHeight() const;
    double wqdHeight() const;
    double refereeHeight() const;
    bool isCardOrder() const;
    Ref<UITableViewCell> drawnRow(long section, long row, double height);
    void drawCouponRow(UIView& panel, double height);
    void drawOnlinePointRow(UIView& panel, double height);
    void drawStorePointRow(UIView& panel, double height);
    void drawBalanceRow(UIView& panel, double height);
    void drawWqdRow(UIView& panel, double height);
    void drawTuiJianRow(UIView& panel, double height);
    void drawTotals(UIView& panel, double height);
    void buildBottomBar();
    void showNoNetView();
    void hideNoNetView();
    void sendPageState();
    void pushScreen(const Ref<UIViewController>& screen);

    // Aids.
    void applyWqd(const std::string& opType);
    void sendSmsCheck();
    // The members the wallet's SMS code dialogue works on.
    static WalletSmsCode::Parts<TLFPTTianXieDingDanVC> smsParts();
    static FillOrderFunds::WalletParts<TLFPTTianXieDingDanVC> walletParts();
    void showPointsRules();
    void checkRefereeNumber(const std::string& number);
    void reloadStorePointRow();

    // Submission.
    bool passesSubmitChecks();
    void handleSubmitFailure(const Json& reply);
    void handleSubmitSuccess(const Json& reply);
    // Asks the store's unpaid orders for the one the lost submit made, once the fill order reads as if it had made
    // one (its goods gone, or refused as no longer there).
    void askForLostOrder();
    void continueAfterGiftConsent();
    void goBack();
    bool isSubmitting() const;

    Json _detail = Json::object();
    Json _address;
    Json _paramsBusinessType;
    Ref<TLFSCHomeMaiMa> _maiMa;
    double _heightConsignee { 60 };
    double _heightGoods { 85 };
    double _heightDelivery { 45 };
    double _heightInvoice { 0 };
    double _heightOnlinePoint { 0 };
    double _heightStorePoint { 0 };
    double _heightBalance { 0 };
    double _heightWqd { 0 };
    double _heightReferee { 45 };
    double _heightTotals { 74 };
};
