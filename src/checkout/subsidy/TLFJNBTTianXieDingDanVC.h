#pragma once

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PayPasswordPrompt;
class TLBButton;
class TLFCancelVirtualAccountPay;
class TLFPuTongSubmitOrder;
class TLFVirtualAccountPayRequest;
class UIImageView;
class UILabel;
class UITableViewCell;

// The subsidy checkout the server holds for the user.
class TLFAllowanceMobileCheckoutDetailRq : public SBRequest {
    TULO_OBJECT(TLFAllowanceMobileCheckoutDetailRq, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// The energy-saving subsidy fill order ("填写订单"): consignee, the certification row, goods, payment, delivery,
// the server's invoice, the balance and the summary with the subsidy deduction, all from the subsidy checkout,
// read again on every appearance; the bottom bar submits the order, with the pay password when the checkout needs
// it, and hands it to the cashier. Opened by the certification screen after the subsidy purchase. Main thread.
class TLFJNBTTianXieDingDanVC : public SBViewController, public TLCusomAlertViewDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLFJNBTTianXieDingDanVC, SBViewController)
public:
    // Alert tags.
    static constexpr long setPayPasswordTag = 1508261728;

    ~TLFJNBTTianXieDingDanVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void initVariable() { }
    void initViews();
    void initNavView();
    void initTableView();
    void initDiBuView();
    void req_allowance_MobileCheckoutDetail_URL();
    void requestSuccesss(const Json& reply);
    void btnBackClick(UIControl& sender);
    const Json& detail() const { return dictRusult_; }

    // Heights (points) of the last reply.
    double heightOfRow(long section, long row) const;
    // The summary lines shown, in order: title and value.
    std::vector<std::pair<std::string, std::string>> summaryLines() const;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return plan_.sections(); }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Funds and submission.
    void useBalanceClick(UIControl& sender);
    void cancelBalance();
    void checkBalancePwd();
    void submitOrderBtnClick(UIControl& sender);
    void checkZhiFuMiMa();
    void showBalanceAlertView();
    void submitOrderWithPassword(bool withPassword);
    bool isSubmitting() const;

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex) override;

    bool isUseBalanceFlag_ { false };
    std::string allowGiftOutOfStock { "N" };
    // The pay password last confirmed; kept only here, never stored or logged.
    std::string password;
    Ref<PayPasswordPrompt> passwordPrompt;
    Ref<UIImageView> imgvDiBu_;
    Ref<TLBButton> btnSubmit;
    Ref<UILabel> labPayAmount;
    Ref<UIImageView> imgvBalanceTick_;
    Ref<TLBButton> btnBalance_;

    // One slot per request kind.
    Ref<TLFAllowanceMobileCheckoutDetailRq> rqAllowanceMobileCheckoutDetail;
    Ref<TLFVirtualAccountPayRequest> requestVirtualAccountPay_;
    Ref<TLFCancelVirtualAccountPay> requestCancelVirtualAccountPay_;
    Ref<TLFPuTongSubmitOrder> requestSubmitOrder_;

private:
    void computeHeights();
    double addressHeight() const;
    double deliveryHeight() const;
    double invoiceHeight() const;
    Ref<UITableViewCell> drawnRow(long section, double height);
    void jieNengBuTieView(UIView& host, double height);
    void yuEView(UIView& host, double height);
    void dingDanListView(UIView& host, double height);
    void pushScreen(const Ref<UIViewController>& screen);
    bool passesSubmitChecks();
    void handleSubmitSuccess(const Json& reply);
    void handleSubmitFailure(const Json& reply);
    void askForLostOrder();
    void balanceReplied(bool isApplied);

    Ref<SBRequest> reqLostOrder;
    FillOrderSubmission::LostSubmit lostSubmit;

    Json dictRusult_ = Json::object();
    Json dictAdress_;
    // Consignee, certification, goods, payment with delivery and invoice, balance, totals.
    FillOrderRowSupport::SectionPlan plan_ { { 60 }, { 55 }, { 100 }, { 45, 45, 0 }, { 0 }, { 74 } };
};
