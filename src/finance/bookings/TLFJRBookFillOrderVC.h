#pragma once

#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>

class TLBButton;
class TLCJRBookAdView;
class TLCJRBookTexfCell;
class TLCJRPickVCell;
class TLMJRBookResultDB;
class TLRJRBookFillOrder;
class TLRJRBookSubmit;

// "预约理财", the booking form: a product family, period and yield picked on three wheels, the wallet's balance, a
// whole-yuan amount and the agreement, then "立即预约", whose SMS-code check the coordinator runs and whose submit
// the form sends. A submit or a tap on its confirm while one runs is ignored, so a booking is never asked twice.
// isRefresh set by an opener resets the form (inputs, coordinator, data) when it next appears. Main thread.
class TLFJRBookFillOrderVC : public SBViewController, public TLDWQDPayTarget, public UIAlertViewDelegate {
    TULO_OBJECT(TLFJRBookFillOrderVC, SBViewController)
public:
    static constexpr const char* pageName = "途洛金融:预约理财:首页";

    ~TLFJRBookFillOrderVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void req_JinRongBookInf();
    void reqSuccess_AllBookInf();
    void reqFail_AllBookInf();
    void req_Book_Submit();
    Ref<TLCJRPickVCell> cellPick();
    Ref<TLCJRBookTexfCell> cellInput();
    void texFieldInputEnd(const std::string& text);

    void btnBookClick(UIControl& sender);
    void btnSelecteProtocol(UIControl& sender);
    void btnLookProtocol(UIControl& sender);
    void btnToBookHelpClick(UIControl& sender);
    void btnCloseMessagesLoop(UIControl& sender);
    void btnWQDChargeClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void btnSendWQDPayCodeClick(UIControl& sender) override;
    void btnWQDPaySureClick(UIControl& sender) override;
    void btnForgetPassWordClick(UIControl& sender) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;

    bool isRefresh { false };
    std::string strBookId;
    std::string strPageName;
    std::string strMoney;
    std::string strCheckCode;
    Ref<TLMJRBookResultDB> modBookDB;
    Ref<TLRJRBookFillOrder> reqBookInf;
    Ref<TLRJRBookSubmit> reqBookSubmit;
    Ref<TLBButton> btnBook;
    Ref<TLBButton> btnSelected;
    Ref<TLBButton> btnProtocol;
    Ref<TLCJRBookAdView> viewAD;
    Ref<UIView> viewBottom;

private:
    void initVariables();
    void updateBookButton();
    void showContent(bool show);
    static Ref<UIView> emptyHeader();

    bool _isSubmitting { false };
    // The rows as last made: the submit reads the chosen codes, and a refresh clears the amount, even while a row is
    // off screen.
    WeakRef<TLCJRPickVCell> _pickCell;
    WeakRef<TLCJRBookTexfCell> _inputCell;
};
