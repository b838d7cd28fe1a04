/*
 * Supplies the input rows and the card row of the card-holder form, and the popup that explains a
 * row. An input row's type picks its texts and keyboard from rowTypes, and also decides how edits
 * are filtered and how the result is checked, so the type must be set before the content. An edit
 * is either left to the field or written by the cell, which then refuses the field's own change;
 * the listener hears of both. The popup is built and attached by its initWithFrame, and gets its
 * texts and height from setTipView.
 */
#include "src/finance/cashier/TLFYBPCHolderInfoCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFYBPCHolderInfoCell)
TULO_REGISTER_CLASS(TLFYBPCHolderInfoTypeCell)
TULO_REGISTER_CLASS(TLFYBPCHolderInfoTipView)

namespace {

// Holds only what differs on display; the rules for each type are in textField and isReasonable.
struct RowType {
    const char* label;
    const char* placeholder;
    UIKeyboardType keyboard;
    UIReturnKeyType returnKey;
};

// Indexed directly by enumInfoType, so the order here is the numbering of the types. A further
// entry also needs the upper limit in setEnumInfoType raised.
constexpr RowType rowTypes[] {
    { "持卡人", "请输入真实姓名", UIKeyboardType::Default, UIReturnKeyType::Next },
    { "身份证号", "请输入身份证号", UIKeyboardType::NumbersAndPunctuation, UIReturnKeyType::Next },
    { "手机号", "请输入银行预留手机号", UIKeyboardType::NumberPad, UIReturnKeyType::Go },
};

constexpr size_t phoneGroupedLength = 13; // 11 digits in blocks of 3, 4 and 4
// An ID number has 18 characters, so once 17 are in, the next one is the last.
constexpr size_t idLengthBeforeLast = 17;

Ref<UIColor> holderTextColor() { return ControlStyle::rgbColor(38, 38, 38); }

}

// MARK: - The input row

void TLFYBPCHolderInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    labName = TLBLabel::getWithFrame(CGRect { 15, 15, 75, 15 }, "", holderTextColor(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labName);
    auto x = CGRectGetMaxX(labName->frame()) + 5;
    // The field starts at 15 + 75 + 5 = 95 and ends 55 points before the right edge. On a 320
    // point screen it runs from 95 to 265 and the info button from 268 to 308.
    textfInfo = TLBTextField::getWithFrame(
        CGRect { x, 0, width - 55 - x, 45 }, WeakRef<UITextFieldDelegate>(self<TLFYBPCHolderInfoCell>()));
    textfInfo->setFont(UIFont::systemFontOfSize(15));
    textfInfo->setPlaceholderColor(ControlStyle::rgbColor(204, 204, 204));
    // This event comes from the user's edits and not from setText, which is why textField calls
    // notifyChanged itself after writing the text.
    textfInfo->addTarget(
        self<TLFYBPCHolderInfoCell>(), &TLFYBPCHolderInfoCell::textFieldEditChanged, UIControlEvents::EditingChanged);
    contentView()->addSubview(textfInfo);
    btnTip = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(textfInfo->frame()) + 3, 2.5, 40, 40 },
        TLBControlAction { self<TLFYBPCHolderInfoCell>(), &TLFYBPCHolderInfoCell::btnTipClick });
    btnTip->setImage(UIImage::imageNamed("YB_Btn_detail"), UIControlState::Normal);
    contentView()->addSubview(btnTip);
}

// The limit keeps the index inside rowTypes: a type of 7 becomes 2, the phone row.
void TLFYBPCHolderInfoCell::setEnumInfoType(unsigned long type) { enumInfoType = std::min<unsigned long>(type, 2); }

void TLFYBPCHolderInfoCell::setCellContent(const std::optional<std::string>& info)
{
    const auto& row = rowTypes[enumInfoType];
    labName->setText(row.label);
    textfInfo->setPlaceholder(row.placeholder);
    textfInfo->keyboardType = row.keyboard;
    textfInfo->returnKeyType = row.returnKey;
    displayControlsWith(enumInfoType, info);
}

// Text and enabled state are set in both cases, so a reused cell keeps neither an old value nor an
// old lock. An empty string counts as no value. The type passed in is not used.
void TLFYBPCHolderInfoCell::displayControlsWith(unsigned long, const std::optional<std::string>& info)
{
    bool fixed = info && !info->empty();
    textfInfo->setText(fixed ? *info : std::string());
    textfInfo->setEnabled(!fixed);
}

void TLFYBPCHolderInfoCell::textFiledBecomeFirstResponder() { textfInfo->becomeFirstResponder(); }

// The phone row shows spaces between its blocks, so checks and callers need this form: "139 0000
// 1111" gives "13900001111".
std::string TLFYBPCHolderInfoCell::strInfo() const { return TLBExtension::tlSpaceTrimAll(textfInfo->text()); }

bool TLFYBPCHolderInfoCell::isTextFiledEmpty() const { return strInfo().empty(); }

bool TLFYBPCHolderInfoCell::isReasonable() const
{
    switch (enumInfoType) {
    case 0:
        return !isTextFiledEmpty();
    case 1:
        return TLBCheckRule::tlCheckIdentityCard(strInfo());
    // Type 2, the only one left after the limit in setEnumInfoType.
    default:
        return TLBCheckRule::tlCheckMobileNumber(strInfo());
    }
}

void TLFYBPCHolderInfoCell::btnTipClick(UIControl&)
{
    // The listener identifies the row by its index path, so a tap on a cell without one is
    // dropped.
    if (auto listener = delegate.lock(); listener && indexPath())
        listener->tldReClickYBPHolderInfoCellBtn(*indexPath());
}

void TLFYBPCHolderInfoCell::textFieldEditChanged(UIControl&) { notifyChanged(); }

void TLFYBPCHolderInfoCell::notifyChanged()
{
    if (auto listener = delegate.lock())
        listener->tldReCellTextFiledChanged(*textfInfo);
}

std::optional<bool> TLFYBPCHolderInfoCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    auto text = field.text();
    // Counted in UTF-16 units, the same units the NSRange of an edit uses.
    auto length = Text::utf16Length(text);
    // Deletions have an empty string; they skip this branch and are left to the field, so the
    // blocks are regrouped only at the next insertion.
    if (enumInfoType == 2 && !string.empty()) {
        // Typed or pasted as a card writes it ("+86 139-0000-1111"), the number keeps its digits alone, shown in
        // blocks of 3, 4 and 4: the space goes in before the next digit, whatever the cursor says.
        auto kept = MobileNumberInput::textAfterEdit(text, range, string);
        // With no usable result the edit is refused and the field stays as it was.
        if (!kept)
            return false;
        auto number = *kept;
        // The later space goes in first, so that it does not shift the earlier position.
        // "13900001111" becomes "1390000 1111" and then "139 0000 1111"; "1390" becomes "139 0",
        // and three digits stay as they are.
        if (number.size() > 7)
            number.insert(7, " ");
        if (number.size() > 3)
            number.insert(3, " ");
        // Twelve digits with two spaces make 14 characters, so the whole edit is refused rather
        // than cut.
        if (number.size() > phoneGroupedLength)
            return false;
        field.setText(number);
        notifyChanged();
        // The text is already in place; returning true would make the field apply the same edit a
        // second time.
        return false;
    }
    // With 17 characters in, a typed character is appended wherever the cursor stands; with 18 in,
    // it is refused. Shorter text and deletions are left to the field.
    if (enumInfoType == 1 && length >= idLengthBeforeLast && !string.empty()) {
        if (length == idLengthBeforeLast) {
            field.setText(text + string);
            notifyChanged();
        }
        return false;
    }
    return true;
}

std::optional<bool> TLFYBPCHolderInfoCell::textFieldShouldReturn(UITextField& field)
{
    // Focus is given up before the listener is told, so a listener that moves it to another row
    // has the last word.
    field.resignFirstResponder();
    if (auto listener = delegate.lock())
        listener->tldReCell(*this, field);
    return true;
}

// MARK: - The card row

void TLFYBPCHolderInfoTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    labCardType
        = TLBLabel::getWithFrame(CGRect { 15, 15, 75, 15 }, "卡类型", holderTextColor(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labCardType);
    auto x = CGRectGetMaxX(labCardType->frame()) + 5;
    labCardTypeContent = TLBLabel::getWithFrame(
        CGRect { x, 15, financeScreenWidth() - x - 15, 15 }, "", holderTextColor(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labCardTypeContent);
}

void TLFYBPCHolderInfoTypeCell::setCellContent(
    const std::string& bankName, const std::string& cardType, const std::string& cardNoShort)
{
    // A bank "A" with "010" and "1234" reads "A 储蓄卡 (尾号1234)". For an unknown code the kind is
    // empty, but both spaces around it remain.
    std::string kind = cardType == "010" ? "储蓄卡" : cardType == "020" ? "信用卡" : "";
    labCardTypeContent->setText(bankName + " " + kind + " (尾号" + cardNoShort + ")");
}

// MARK: - The tip

void TLFYBPCHolderInfoTipView::initWithFrame(const CGRect& frame, const Ref<UIView>& superView)
{
    UIView::initWithFrame(frame);
    // Held weakly, because the host owns this view once it is added as a subview.
    viewSuper = superView;
    auto self = this->self<TLFYBPCHolderInfoTipView>();
    // Without a host, the dimmed area takes the size of the view's own frame.
    auto host = superView ? superView->frame() : frame;
    ctrlAlpha = std::make_shared<UIControl>();
    ctrlAlpha->initWithFrame(CGRect { 0, 0, host.size.width, host.size.height });
    ctrlAlpha->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.4));
    ctrlAlpha->addTarget(self, &TLFYBPCHolderInfoTipView::btnCloseClick, UIControlEvents::TouchUpInside);
    // Added before the panel and so lying under it: a tap on the panel does not reach it and does
    // not close the tip.
    addSubview(ctrlAlpha);

    viewInfoTip = std::make_shared<UIView>();
    // The height is 0 until setTipView measures the texts, and since the panel clips its content,
    // nothing of it shows before that call.
    viewInfoTip->initWithFrame(CGRect { 0, 0, 270, 0 });
    viewInfoTip->setBackgroundColor(UIColor::whiteColor());
    viewInfoTip->layer()->cornerRadius = 6;
    viewInfoTip->setClipsToBounds(true);
    addSubview(viewInfoTip);
    labTitle = TLBLabel::getWithFrame(
        CGRect { 20, 20, 230, 15 }, "", holderTextColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    viewInfoTip->addSubview(labTitle);
    btnClose = TLBButton::getWithFrame(
        CGRect { 226, 0, 44, 44 }, TLBControlAction { self, &TLFYBPCHolderInfoTipView::btnCloseClick });
    btnClose->setImage(UIImage::imageNamed("Details_Btn_Close"), UIControlState::Normal);
    viewInfoTip->addSubview(btnClose);
    // Zero lines means no limit, so a long tip wraps to as many lines as it needs.
    for (auto* tip : { &labFirstTip, &labSecondTip }) {
        *tip = TLBLabel::getWithFrame(CGRect { 20, 0, 230, 0 }, "", holderTextColor(), UIFont::systemFontOfSize(14));
        (*tip)->numberOfLines = 0;
        (*tip)->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        viewInfoTip->addSubview(*tip);
    }
    // With no host given, the caller has to add the view itself.
    if (superView)
        superView->addSubview(self);
}

void TLFYBPCHolderInfoTipView::setTipView(
    const std::string& title, const std::string& firstTip, const std::optional<std::string>& secondTip)
{
    auto font = UIFont::systemFontOfSize(14);
    // Measures at 230, the width of the tip labels; a different width here would give heights that
    // do not fit the wrapped text.
    auto measure = [&](const std::string& text) {
        return TLBUITools::getTextFrameWithText(text, font, CGSize { 230, 999 }, NSLineBreakMode::ByWordWrapping)
            .height;
    };
    labTitle->setText(title);
    labFirstTip->setText(firstTip);
    // The title ends at 35, so the first tip starts at 55. If it is 34 high it ends at 89; a
    // second tip 17 high then runs from 99 to 116 and the panel is 136 high, against 109 without
    // it.
    labFirstTip->setFrame(CGRect { 20, CGRectGetMaxY(labTitle->frame()) + 20, 230, measure(firstTip) });
    auto bottom = CGRectGetMaxY(labFirstTip->frame());
    // Set on every call, so a tip left from an earlier call does not stay visible.
    labSecondTip->setHidden(!secondTip);
    if (secondTip) {
        labSecondTip->setText(*secondTip);
        labSecondTip->setFrame(CGRect { 20, bottom + 10, 230, measure(*secondTip) });
        bottom = CGRectGetMaxY(labSecondTip->frame());
    }
    viewInfoTip->setFrame(CGRect { 0, 0, 270, bottom + 20 });
    auto host = frame();
    // Centred after the frame is set, because the frame places the panel at the top left and gives
    // it the size it is centred with.
    viewInfoTip->setCenter(CGPoint { host.size.width / 2, host.size.height / 2 });
}

// Removal also drops the host's reference, so a caller that keeps none of its own has to build a
// new tip next time.
void TLFYBPCHolderInfoTipView::removeSelfView() { removeFromSuperview(); }

void TLFYBPCHolderInfoTipView::btnCloseClick(UIControl&) { removeSelfView(); }
