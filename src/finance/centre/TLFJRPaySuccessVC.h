#pragma once

#include "src/finance/centre/TLCJRPaySuccessJumpBtnView.h"
#include "src/ui/base/SBViewController.h"

#include <string>

class TLMJRBookSubmit;
class TLMJRPaySuccessModel;
class TLRJRPaySuccessRequest;

// "支付成功": the result of every paid finance order (types 0 bill, 1 P2P, 2 fixed income, 3 QianHe), whose
// summary it asks the service for, and of a booking (type 4), whose summary the booking form hands over. The page
// is built whatever the summary request answers: the cashier had confirmed the payment before it opened. Main
// thread.
class TLFJRPaySuccessVC : public SBViewController, public TLD_JR_PaySuccess_Deleget {
    TULO_OBJECT(TLFJRPaySuccessVC, SBViewController)
public:
    static constexpr long long bookingType = 4;

    // A new screen for a paid order of the type (0 to 3), pushed animated; nothing without a navigation controller.
    static void pushFromNav(const Ref<UINavigationController>& nav, long long vcType, const std::string& orderNo,
        const std::string& bankName, const std::string& money, const std::string& pro27);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_URL_PaySuccess();
    void createPaySuccessView();
    void closeClicked(UIControl& sender);
    void paySuccessBtnClickActionWith(long long action) override;

    // The family words of the page-view record and of the page name; the first is empty where there is none.
    std::string trackingFamilyWord() const;
    std::string pageFamilyWord() const;
    // "支付流程:<family>:支付成功页", the referrer of the screens the buttons open.
    std::string pageName() const;
    bool hasOrderInfo() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    long long enumVCType { 0 };
    std::string strOrderNo;
    // Kept, not shown.
    std::string strBankName;
    // For the page-view record only.
    std::string strMoney;
    Ref<TLMJRBookSubmit> modelBookSubmit;
    Ref<TLRJRPaySuccessRequest> reqJRSuccess;
    Ref<TLCJRPaySuccessJumpBtnView> viewBtn;
    Ref<TLMJRPaySuccessModel> modelSuccess;

private:
    // The booking's prompt and its summary line of the row; "" where there is none.
    std::string bookingPrompt() const;
    std::string bookingLine(long row) const;
};
