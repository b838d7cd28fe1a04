#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFYBPCHolderInfoCell;
class UIControl;
class UIGestureRecognizer;

// Told of a holder row: its info button, its return key and each change of its field.
class TLDYBPCHolderInfoCellDelegete {
public:
    virtual ~TLDYBPCHolderInfoCellDelegete() = default;
    virtual void tldReClickYBPHolderInfoCellBtn(const NSIndexPath& indexPath) = 0;
    virtual void tldReCell(TLFYBPCHolderInfoCell& cell, UITextField& field) = 0;
    virtual void tldReCellTextFiledChanged(UITextField& field) = 0;
};

// One input row of the card-holder form, by its type: 0 the holder's name, 1 the ID number (its 18th character
// always at the end), 2 the bank's phone number (shown 3-4-4). A row given a value shows it fixed. The checks work
// on the text without spaces. Main thread.
class TLFYBPCHolderInfoCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFYBPCHolderInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setEnumInfoType(unsigned long type);
    // The type's label and placeholder, then the value (or none).
    void setCellContent(const std::optional<std::string>& info);
    // A non-empty value fills the field and locks it; otherwise the placeholder shows and the field is open.
    void displayControlsWith(unsigned long type, const std::optional<std::string>& info);
    void textFiledBecomeFirstResponder();

    std::string strInfo() const;
    bool isTextFiledEmpty() const;
    // The row's rule: not empty, the ID number rule or the mobile number rule.
    bool isReasonable() const;

    void btnTipClick(UIControl& sender);
    void textFieldEditChanged(UIControl& sender);
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    WeakRef<TLDYBPCHolderInfoCellDelegete> delegate;
    unsigned long enumInfoType { 0 };
    Ref<TLBLabel> labName;
    Ref<TLBTextField> textfInfo;
    Ref<TLBButton> btnTip;

private:
    void notifyChanged();
};

// The card row: "卡类型" and the bank, the card's kind and its last digits.
class TLFYBPCHolderInfoTypeCell : public SBTableViewCell {
    TULO_OBJECT(TLFYBPCHolderInfoTypeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // "%@ %@ (尾号%@)" of the bank, "储蓄卡" or "信用卡" for "010" or "020" (nothing for another code) and the digits.
    void setCellContent(const std::string& bankName, const std::string& cardType, const std::string& cardNoShort);

    Ref<TLBLabel> labCardType;
    Ref<TLBLabel> labCardTypeContent;
};

// A row's explanation over the whole host view: a dimmed background and a white panel with a title, one or two
// tips and a close button; the close button or a tap on the dimmed part removes it. Main thread.
class TLFYBPCHolderInfoTipView : public UIView {
    TULO_OBJECT(TLFYBPCHolderInfoTipView, UIView)
public:
    void initWithFrame(const CGRect& frame, const Ref<UIView>& superView);
    void setTipView(const std::string& title, const std::string& firstTip, const std::optional<std::string>& secondTip);
    void removeSelfView();
    void btnCloseClick(UIControl& sender);

    WeakRef<UIView> viewSuper;
    Ref<UIControl> ctrlAlpha;
    Ref<UIView> viewInfoTip;
    Ref<TLBLabel> labTitle;
    Ref<TLBButton> btnClose;
    Ref<TLBLabel> labFirstTip;
    Ref<TLBLabel> labSecondTip;
};
