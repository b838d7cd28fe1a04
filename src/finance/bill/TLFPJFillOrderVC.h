#pragma once

#include "src/finance/bill/TLFPJFillOrderRows.h"
#include "src/finance/fixedincome/TLFGSFillOrderVC.h"

#include <string>

class TLFPJFillOrderCommonCell;
class TLFPJFillOrderInfoModel;
class TLFPJFillOrderInfoRequest;
class TLFPJFillOrderSubmitRequest;
class TLFPJXQJiSuanQiRequest;

// "填写订单" of a bill product: the fixed-income fill order with whole yuan, a Done bar over the keyboard, the
// expected profit worked out by the service for the typed amount, a table built only once the purchase facts have
// come, and a submit that a login interrupted going on by itself after it (once, however often the login is
// reported). One submit at a time; the created order goes to the finance cashier ("26"). Main thread.
class TLFPJFillOrderVC : public TLFGSFillOrderVC, public TLDFillOrderBuyDelegate {
    TULO_OBJECT(TLFPJFillOrderVC, TLFGSFillOrderVC)
public:
    static constexpr const char* zeroProfit = "预期收益：到期后收益0.00元";

    ~TLFPJFillOrderVC() override;
    void viewDidLoad() override;

    void req_PJFillOrderInf();
    void req_PJFillOrderJiSuan();
    void submitOrder() override;
    // Whether the amount is a whole number of yuan (leading zeros aside); when not, clears it, resets the payable
    // and the profit and says why.
    bool yanZhengJinETextf() override;
    // The amount as the check reads it: spaces gone, leading zeros dropped from one without a point.
    static std::string checkedAmount(const std::string& amount);

    void textfJinEChangeValue(UIControl& sender);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void tldReShowkeyboardHeadView(const CGRect& keyboardFrame, double durationSeconds) override;
    void tldReHidekeyboardHeadView(double durationSeconds) override;
    void btnJiSuan(UIControl& sender);
    void btnSubmitClick(UIControl& sender);
    void btnUserProtocolCheck(UIControl& sender);
    void btnUserProtocolClick(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss() override;
    void tldOp_noLoginAndCancel();
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    Ref<UIView> viewHeadKeyBoard;
    Ref<TLFPJFillOrderInfoRequest> reqFillOrderInfo;
    Ref<TLFPJXQJiSuanQiRequest> reqFillOrderJiSuan;
    Ref<TLFPJFillOrderSubmitRequest> reqFillOrderSubmit;
    Ref<TLFPJFillOrderInfoModel> modelFillOrderInfo;
    // The profit row, not owned.
    WeakRef<TLFPJFillOrderCommonCell> cellFillOrderCommon;
    // The last profit the service worked out; "" before the first.
    std::string strUserProfit;

protected:
    std::string packageType() const override { return "010"; }
    std::string cashierOrderType() const override { return "26"; }
    std::string orderPageName() const override { return "购物流程:票据理财:填写订单"; }
    std::string couponPageName() const override { return "途洛金融:购物流程:票据理财:填写订单页"; }
    std::string agreementPage() const override { return "/bill_user_agreement.html"; }
    void trackPage() override;
    void clearPayable() override;

private:
    void buildMainViews();
    void showProfit(const std::string& text, const std::string& profit);
    void submitAnswered(bool succeeded);
    void moveDoneBar(double y, double durationSeconds);

    // A login the submit asked for and that has not yet come back.
    bool _isWaitingForLogin { false };
};
