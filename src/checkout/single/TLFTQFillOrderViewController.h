#pragma once

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/TLFillOrderBusinessType.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class NSTimer;
class PayPasswordPrompt;
class SBRequest;
class TLBButton;
class TLBLabel;
class TLBTextField;
class TLCActionSheet;
class TLFAddressListRequest;
class TLFApplyTuloPointRequest;
class TLFApplyWqdRequest;
class TLFMobileCheckoutDetailV2Request;
class TLFSendAndCheckWqdSMSRequest;
class UIButton;
class UIImageView;
class UILabel;
class UITableViewCell;
namespace FillOrderFunds {
template <class Screen> struct WalletParts;
}
namespace WalletSmsCode {
template <class Screen> struct Parts;
}

// The fill order of one group-buy (business type 2) or flash-sale (3) item bought at once: consignee, the goods,
// payment, delivery, invoice, coupons, the account funds, a remark and the totals of the single-item cart the server
// holds, with the amount due, a picture captcha for flash sales when the server asks for one, and "提交订单". It keeps
// no order of its own: every appearance re-reads the checkout detail (after adding the item again when a store page
// opened it), and every change of funds is followed by another read. Main thread.
class TLFTQFillOrderViewController : public SBViewController,
                                     public UITextFieldDelegate,
                                     public TLCusomAlertViewDelegate,
                                     public UIAlertViewDelegate {
    TULO_OBJECT(TLFTQFillOrderViewController, SBViewController)
public:
    // Alert tags.
    static constexpr long setPayPasswordTag = 1508261728;
    // Seconds of the SMS countdown.
    static constexpr long smsCountdownSeconds = 120;
    // Points: the bottom bar alone and with the captcha strip above it.
    static constexpr double barHeight = 46;
    static constexpr double barWithCodeHeight = 100;
    static constexpr double codeStripHeight = 54;

    TLFTQFillOrderViewController();
    // Stops the SMS countdown and every request still running.
    ~TLFTQFillOrderViewController() override;

    // Entry, set by the opener before the push.
    unsigned long businessType { TLFillOrderBusinessTypeGroupBuy };
    bool isFromWap { false };
    Json paramDict;
    Json maryTXDDProducts = Json::array();
    Json mary_Products = Json::array();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initNavView();
    void btnBackClick(UIControl& sender);
    // "购物流程:团购:填写订单" or "购物流程:抢购:填写订单".
    std::string pageName() const;

    // Reading the order.
    void reqCardSingleAdd();
    void req_mobileCheckoutDetailV2_URL();
    void requestSuccesss(const Json& reply);
    void initTableView();
    void initDiBuView();
    void req_order_addressList_URL();
    const Json& detail() const { return dictRusult_; }

    // Heights (points), each from the last detail.
    void addressHeight();
    void shopGoodsListHeight();
    void paymentMethodHeight();
    void peiSongFangShiHeight();
    void faPiaoXinXiHeight();
    void youHuiQuanHeight();
    void yuEHeight();
    void wenQianDaiHeight();
    void onLineHeight();
    void storePointHeight();
    void totalPriceHeight();
    // Consignee, goods, payment with delivery and invoice, coupons and funds, the remark, totals.
    FillOrderRowSupport::SectionPlan plan() const;
    double heightOfRow(long section, long row) const;
    // The lines of the amount panel, caption and value, in order.
    std::vector<std::pair<std::string, std::string>> totalsLines() const;

    // Rows drawn into plain cells.
    void youHuiQuanView(UITableViewCell& cell, double height);
    void shanXingView(UITableViewCell& cell, double height);
    void menDianJFView(UITableViewCell& cell, double height);
    void yuEView(UITableViewCell& cell, double height);
    void wenQianDaiView(UITableViewCell& cell, double height);
    void dingDanListView(UITableViewCell& cell, double height);

    // Table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return plan().sections(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Account funds.
    void useBalanceClick(UIControl& sender);
    void cancelBalance();
    void checkBalancePwd();
    void useWenQianDaiClick(UIControl& sender);
    void cancelZhiLianTong();
    void applyWqd(const std::string& opType);
    void req_tuloBeansUseRule();
    void popShanXingDes(UIControl& sender);
    void close();
    void useOnLineClick(UIControl& sender);
    void useStorePointClick(UIControl& sender);
    void duiHuanBtn(UIControl& sender);
    void showYanZhengMaAlertView();
    void mobileCheckCodeBtnClick(UIControl& sender);
    void handleTime();
    // Ends the countdown: back to 120 seconds, timer stopped, the get-code button free again.
    void stopSmsCountdown();
    void sendSmsCheck();
    // The members the wallet's SMS code dialogue works on.
    static WalletSmsCode::Parts<TLFTQFillOrderViewController> smsParts();
    static FillOrderFunds::WalletParts<TLFTQFillOrderViewController> walletParts();

    // Pay password.
    void checkZhiFuMiMa();
    void showSetPayPasswordAlert();
    void showBalanceAlertView();

    // Picture captcha.
    void judgeCanShowDisplayCode();
    void codeImageBtnClicked();
    void getCodeImage();
    void post_CheckCodeImageData_URL(const std::string& url);
    void updateImageView(const Ref<UIImage>& image);
    // The keyboard's height in points as the strip reports it; 0 when it goes down.
    void didChangeFrameToHeight(double height);
    void scrollViewToHeight(double height);

    // Submission.
    void submitOrderBtnClick(UIControl& sender);
    void submitOrderWithPassword(bool withPassword);
    // {"products": the product strings joined by ","}; null when there are none.
    Json zuHeShouYinTaiMaiMa() const;
    bool isSubmitting() const;

    // Delegates.
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    // The order as last read.
    Json dictRusult_ = Json::object();
    Json dictAdress_;
    Json paramsBusinessType;
    std::string allowGiftOutOfStock { "N" };
    // Never logged or stored; dies with the screen.
    std::string password;
    std::string strSkuValue_;
    std::string strTuloBeansUseRule_;
    std::string strVerifyCode_;

    // State.
    bool isShowAll_ { false };
    bool isDisplayCode { false };
    bool isUseBalanceFlag_ { false };
    bool isWenQianDaiFlag_ { false };
    bool isOnLineFlag_ { false };
    bool isStorePointFlag_ { false };
    bool isHuoQuYZMa { false };
    bool requestCodeImage { false };
    long pastTime { smsCountdownSeconds };
    double addressHeight_ { 60 };
    double shopGoodsListHeight_ { 85 };
    double shopGoodsListAllShowHeight_ { 85 };
    double paymentHeight_ { 45 };
    double peiSongFangShiHeight_ { 45 };
    double faPiaoXinXiHeight_ { 0 };
    double youHuiQuanHeight_ { 45 };
    double onLineHeight_ { 0 };
    double storePointHeight_ { 0 };
    double yuEHeight_ { 0 };
    double wenQianDaiHeight_ { 0 };
    double dingDanLieBiaoHeight_ { 74 };

    // Views kept for the handlers.
    Ref<TLBTextField> remarkText;
    Ref<UIImageView> imgvDiBu_;
    Ref<UILabel> labShoudPayPrice;
    Ref<UILabel> labShouldPayName;
    Ref<TLBButton> btnSubmit;
    Ref<UIView> codeImageView;
    Ref<UITextField> codeText;
    Ref<UIButton> codeImageBtn;
    Ref<UIImageView> imvUseBalance_;
    Ref<UIImageView> imvWenQianDai_;
    Ref<UIImageView> imvOnLine_;
    Ref<UIImageView> imvStorePoint_;
    Ref<UIButton> btnUseBalance_;
    Ref<UIButton> btnWenQianDai_;
    Ref<UIButton> btnOnLine_;
    Ref<UIButton> btnStorePoint_;
    Ref<TLBTextField> menDianJFField_;
    Ref<TLBLabel> labMenDian;
    Ref<TLCActionSheet> actionSheetSku_;
    Ref<PayPasswordPrompt> passwordPrompt;
    Ref<TLCusomAlertView> alertMiMaCuoWu_;
    Ref<TLCusomAlertView> huoQuYanZhengMa_Alert;
    Ref<UITextField> yanZhengMaField;
    Ref<TLBButton> mobileCheckCode;
    Ref<UIImageView> btn_hui;
    Ref<UILabel> timerLabel;
    Ref<NSTimer> timer;

    // One slot per request kind.
    Ref<SBRequest> reqToBuy;
    Ref<TLFMobileCheckoutDetailV2Request> reqDetail;
    Ref<TLFAddressListRequest> reqAddressList;
    Ref<SBRequest> reqSubmit;
    Ref<SBRequest> reqBeansRule;
    Ref<SBRequest> reqBalance;
    Ref<SBRequest> reqCancelBalance;
    Ref<TLFApplyWqdRequest> reqWqd;
    Ref<TLFSendAndCheckWqdSMSRequest> reqSMS;
    Ref<TLFApplyTuloPointRequest> reqTuloPoint;
    Ref<SBRequest> reqPointConvert;
    Ref<SBRequest> requestPictureCheckCode;
    Ref<SBRequest> requestPictureData;

private:
    void pushScreen(const Ref<UIViewController>& screen);
    void sendPageState();
    void sendFundsAction(const std::string& label);
    void layoutForCode();
    void placeCodeStrip();
    void reloadStorePointRow();
    bool passesSubmitChecks();
    void handleSubmitSuccess(const Json& reply);
    void handleSubmitFailure(const Json& reply);
    void askForLostOrder();

    Ref<SBRequest> reqLostOrder;
    FillOrderSubmission::LostSubmit lostSubmit;
    void resubmit();
    void sendBalance(bool apply);

    Ref<UIView> _barLine;
};
