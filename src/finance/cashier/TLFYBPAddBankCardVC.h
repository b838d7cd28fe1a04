#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"

#include <optional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFCheckCardRequest;

// Told of the footer's link to the supported cards and of its next-step button.
class TLDYBPAddBankCardDelegate {
public:
    virtual ~TLDYBPAddBankCardDelegate() = default;
    virtual void tldReAddBankCardCheckDelegate(UIControl& sender) = 0;
    virtual void tldReAddBankCardNextDelegate(UIControl& sender) = 0;
};

// Told after each accepted edit of the card number whether it is long enough (14 digits or more).
class TLDYBPAddBankCardCellDelegate {
public:
    virtual ~TLDYBPAddBankCardCellDelegate() = default;
    virtual void tldReAddBankCardCellState(bool enough) = 0;
};

// The card-number row: "卡号" and the number in blocks of four, digits only, at most 19.
class TLFYBPAddBankCardCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFYBPAddBankCardCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    // The clear button empties the number, and with it goes the next step.
    std::optional<bool> textFieldShouldClear(UITextField& field) override;
    // The field's text without its spaces.
    std::string strCardNo() const;
    // The text after the edit, regrouped in blocks of four; nothing when the edit is refused (a character other
    // than a digit, or more than 19 digits).
    static std::optional<std::string> regroupedText(const std::string& text, NSRange range, const std::string& string);

    WeakRef<TLDYBPAddBankCardCellDelegate> delegate;
    Ref<TLBLabel> labTitle;
    Ref<TLBTextField> textfBankCardNm;
};

// Under the row: the link to the supported cards, "下一步" and the tip.
class TLFYBPABCardFooterView : public UIView {
    TULO_OBJECT(TLFYBPABCardFooterView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setBtnState(bool enabled);
    void btnClickCheckCard(UIControl& sender);
    void btnClickNext(UIControl& sender);

    WeakRef<TLDYBPAddBankCardDelegate> delegate;
    Ref<TLBButton> btnCheckCard;
    Ref<TLBButton> btnNextStep;
    Ref<TLBLabel> labTishi;
};

// "添加银行卡": the first step of paying with a card not bound yet. The cashier checks the typed number (bank, card
// type, what it knows of the holder) and the holder screen follows with the number, digits only. Main thread.
class TLFYBPAddBankCardVC : public SBViewController,
                            public TLDYBPAddBankCardDelegate,
                            public TLDYBPAddBankCardCellDelegate {
    TULO_OBJECT(TLFYBPAddBankCardVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void req_URL_CheckBankNo(const std::string& cardNo);

    void tldReAddBankCardCheckDelegate(UIControl& sender) override;
    void tldReAddBankCardNextDelegate(UIControl& sender) override;
    void tldReAddBankCardCellState(bool enough) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strCashierNo;
    std::string strCashierCode;
    std::string strOrderType;
    std::string strOrderNo;
    std::string strSiteAccount;
    std::string strBankPaymodel;
    std::string strMoney;
    Ref<TLFYBPABCardFooterView> viewABCardFooter;
    Ref<TLFCheckCardRequest> reqCheckBankNo;
    std::string strCardNo;
    Ref<TLFYBPAddBankCardCell> cellCardNo;
};
