#pragma once

#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;
class TLCaiPiaoBCL1503;
class UITableView;

// The native page of a lottery order: the order summary, the choice of four pay channels, the hand-over to the
// app's pay dispatcher, and once paid the follow-ups (continue betting, the lottery orders, back to shopping).
// Modes: 0 "确认付款" (a "取消" button that continues betting, no back button), 1 "继续支付", 2 "订单支付成功" (paid).
// A pay app's success is only a claim: the page says the payment is being confirmed and turns paid when the store
// says the bet is paid; the lottery screen under it then leaves the betting page for the number picking, so that the
// way back offers no confirmation of the paid bet. Money is decimal text added exactly. Main thread.
class TLCaipiaoOrderSuccessVC : public SBViewController, public TLPayResultDelegate, public TLPayRefusalListener {
    TULO_OBJECT(TLCaipiaoOrderSuccessVC, SBViewController)
public:
    static constexpr double summaryHeight = 184; // Points.
    // The store's answer on a bet's payment: "payState" "paid", "unpaid", "expired" or "cancelled".
    static constexpr const char* payStatePath = "/mobile/lottery/queryOrderPayState.jsp";

    ~TLCaipiaoOrderSuccessVC() override;

    void initWithWhere(int mode);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void toPayBtnClick(UIControl* sender);
    void gotoCiaopaio(UIControl* sender);
    void myOrderBtnClick(UIControl* sender);
    void guangBtnClick(UIControl* sender);
    void btnClickBack(UIControl* sender);
    void payResult(const Json& result) override;
    // The store took no payment for the bet (its hour ran out, or it is paid): its words head the page, which offers
    // no channel and no 去支付 any more.
    void payRefused(const std::string& words) override;
    void sendOrderSuccessBCL();
    void sendPaySuccessBCL();

    // The summary's detail lines, in order, as shown.
    std::vector<std::string> summaryLines() const;
    // The summary's heading (the payment's state, or none), where its lines start and the row's height: at least
    // summaryHeight, and tall enough for every line above the next section.
    std::string summaryHeading() const;
    double summaryLinesTop() const;
    double summaryRowHeight() const;
    // The pay order the dispatcher gets for the chosen row.
    Json payOrder() const;
    // "¥" and the amount with two decimals; an amount that is not a number counts as 0.
    static std::string yuanText(const std::string& amount);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 1; }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    bool payFinished { false };
    long long payTypeIndex { 0 };
    int where { 0 };
    Json dataDict = Json::object();
    Ref<UITableView> tView;
    std::vector<std::string> payTypeList;
    Ref<TLCaiPiaoBCL1503> orderSuccessBCL;
    Ref<TLCaiPiaoBCL1503> paySuccessBCL;

private:
    void buildNavigationBar();
    void buildFooter();
    Ref<UITableViewCell> summaryCell();
    // Asks the store whether the bet is paid; the page offers no payment meanwhile.
    void confirmPayment();
    void payStateAnswered(const std::string& payState);
    void showPaid();
    // Every lottery screen under the page leaves the paid bet's betting page for the number picking.
    void leaveThePaidBet();

    bool _isConfirmingPayment { false };
    // The store's words of its refusal; empty while the bet may be paid.
    std::string _closedWords;
    Ref<SBRequest> _payStateRequest;
    // The pay row whose payment answered, which the paid page names; the row chosen since may be another's.
    std::string _paidBy;
};
