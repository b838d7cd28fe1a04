#pragma once

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <optional>
#include <string>

class PayPasswordPrompt;
class TLBButton;
class TLFHaiWaiGouSubmitOrder;
class SBRequest;
class TLFHWGAddressList;
class TLFHWGMobileCheckoutDetailV2;
class UIImageView;
class UILabel;
class UITableViewCell;

// The overseas fill order ("填写订单"): consignee, the buyer's identity for customs, goods, payment, delivery and
// the no-invoice note, coupons and the summary with the tax line, all from the overseas checkout the server holds
// (business type 7), read again on every appearance; the bottom bar submits the order with the pay password when
// the checkout needs it and hands it to the cashier. Opened by the cart, or by the authorisation screen, in which
// case its back button returns to the cart. Main thread.
class TLFHaiWaiGouTXDingDanVC : public SBViewController, public TLCusomAlertViewDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFHaiWaiGouTXDingDanVC, SBViewController)
public:
    // Alert tags.
    static constexpr long setPayPasswordTag = 1508261728;

    ~TLFHaiWaiGouTXDingDanVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Set by the opener.
    bool isFromShouQuan { false };
    Json maryTXDDProducts = Json::array();
    Json mary_Products = Json::array();

    // Reading the detail.
    void initVariable();
    void initViews();
    void req_mobileCheckoutDetailV2_URL();
    void req_order_addressList_URL();
    void requestSuccesss(const Json& reply);
    void btnBackClick(UIControl& sender);
    Json appCountSendState(const Json& products) const;
    const Json& detail() const { return dictRusult_; }

    // Heights (points) of the last reply.
    double heightOfRow(long section, long row) const;
    // The summary lines shown, in order: title and value.
    std::vector<std::pair<std::string, std::string>> summaryLines() const;
    // The identity number as the personal-information row shows it.
    static std::string maskedIdentityNumber(const std::string& number);

    // Table.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return plan_.sections(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Submission.
    void submitOrderBtnClick(UIControl& sender);
    void checkZhiFuMiMa();
    void showBalanceAlertView();
    void submitOrderWithPassword(bool withPassword);
    Json zuHeShouYinTaiMaiMa() const;
    bool isSubmitting() const;

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex) override;

    Json paramsBusinessType = Json::object();
    std::string allowGiftOutOfStock { "N" };
    // The pay password last confirmed; kept only here, never stored or logged.
    std::string password;
    Ref<PayPasswordPrompt> passwordPrompt;
    Ref<UIImageView> imgvDiBu_;
    Ref<TLBButton> btnSubmit;
    Ref<UILabel> labPayAmount;

    // One slot per request kind.
    Ref<TLFHWGMobileCheckoutDetailV2> requestMobileCheckoutDetailV2_;
    Ref<TLFHWGAddressList> requestAddressList_;
    Ref<TLFHaiWaiGouSubmitOrder> requestSubmitOrder;

private:
    void computeHeights();
    double addressHeight() const;
    double shopGoodsListHeight() const;
    double totalPriceHeight() const;
    Ref<UITableViewCell> drawnRow(long section, double height);
    void geRenXinXiView(UIView& host, double height);
    void youHuiQuanView(UIView& host, double height);
    void dingDanListView(UIView& host, double height);
    void initDiBuView();
    void pushScreen(const Ref<UIViewController>& screen);
    bool passesSubmitChecks();
    void handleSubmitSuccess(const Json& reply);
    void handleSubmitFailure(const Json& reply);
    void resubmit();
    void askForLostOrder();

    Ref<SBRequest> reqLostOrder;
    FillOrderSubmission::LostSubmit lostSubmit;

    Json dictRusult_ = Json::object();
    Json dictAdress_;
    // Consignee, identity, goods, payment with delivery and the invoice note, coupons, totals.
    FillOrderRowSupport::SectionPlan plan_ { { 60 }, { 70 }, { 0 }, { 45, 45, 45 }, { 55 }, { 74 } };
};
