#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLCWQDTexfCell;
class TLFWQDBangCardVC;
class TLFWQDBindCardReq;
class TLFWQDHomeReq;
class TLFWQDKHCheckCodeReq;
class TLFWQDPublicUnit;
class TLMBankCardInfMod;

// Under the bind form: the wallet agreement's tick box and link, "提交" (enabled while the form is complete and
// the box ticked) and the privacy note.
class TLCWQDBangCardBottomView : public UIView {
    TULO_OBJECT(TLCWQDBangCardBottomView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<TLFWQDBangCardVC>& form);
    void btnAgreeClick(UIControl& sender);
    void updateSubmit();

    bool isAgree() const;
    bool isAbleBtnTJ { false };
    Ref<TLBButton> btnAgree;
    Ref<TLBLabel> labAgree;
    Ref<TLBButton> btnProtol;
    Ref<TLBButton> btnSure;
    Ref<TLBLabel> labSecret;
    WeakRef<TLFWQDBangCardVC> vcBindCard;
};

// "填写银行信息": binds a bank card to the wallet; the first binding opens it. The bank comes from the supported-bank
// list; the card, holder, identity and phone are checked before a code is asked for and before binding; a sent code
// locks the form for its countdown; a binding ends on the wallet result. A second "提交" while a binding runs is
// ignored. Guarded by the gesture lock unless opened from the wallet home. Main thread.
class TLFWQDBangCardVC : public SBViewController {
    TULO_OBJECT(TLFWQDBangCardVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void getTextContent(const std::string& text, long long type);
    void setIsAllowTiJiao(bool allow);
    // The toast of the first failing check, or none.
    std::optional<std::string> checkIsAllowSendCheckCode() const;
    void btnCheckCodeClick(UIControl& sender);
    void btnWQDPayProtocolClick(UIControl& sender);
    void btnFinalSureClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    Ref<TLCWQDTexfCell> rowAt(long section, long row);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    bool isFirstBind { false };
    bool isHasCertificate { false };
    bool isAllowTiJiao { false };
    bool isAllowEdit { true };
    std::string strName;
    std::string strCardID;
    Ref<TLFWQDPublicUnit> modWQDTool;
    Ref<TLCWQDBangCardBottomView> viewBottom;
    Ref<TLMBankCardInfMod> modBankInf;
    std::string strCardNo;
    std::string strPhone;
    std::string strCheckCode;
    Ref<TLFWQDKHCheckCodeReq> reqSendCode;
    Ref<TLFWQDBindCardReq> reqBindCard;
    Ref<TLFWQDHomeReq> reqWQDHome;
    std::string strPageName;

private:
    void buildScreen();
    void recomputeSubmit();
    // A binding has ended: the form may bind again, and with isEditable its fields may be changed again (a binding
    // that succeeded keeps them as sent).
    void bindingEnded(bool isEditable);

    bool _isBinding { false }; // True while a binding is on its way.
    std::vector<Ref<TLCWQDTexfCell>> _rows;
};
