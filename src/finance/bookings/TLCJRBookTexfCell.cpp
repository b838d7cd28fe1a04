/*
 * Builds the booking form's amount row and keeps its wallet line, amount field and invest-all tick
 * in step. A model set on the cell lays out the wallet line and decides whether the tick is shown.
 * Typing, ticking and clearing all end in editingEnded, which compares the amount with the balance
 * and passes the text to the form by selector. The form is held weakly and reached by method name,
 * so the cell needs no knowledge of its class.
 */
#include "src/finance/bookings/TLCJRBookTexfCell.h"

#include "src/finance/bookings/TLMJRBookInf.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/foundation/FieldEdit.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLCJRBookTexfCell)

namespace {

constexpr double walletLineHeight = 35;

// Stands in a default wallet when the model or its wallet is missing, so callers can read the
// fields without testing for null.
Ref<TLMBookWQDInf> walletOf(const Ref<TLMJRBookInf>& model)
{
    return model && model->wqdInfo ? model->wqdInfo : std::make_shared<TLMBookWQDInf>();
}

}

void TLCJRBookTexfCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<UIViewController>& form)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Weak, because the form's table holds this cell and a strong reference back would keep both
    // alive.
    vcSuper = form;
    auto width = financeScreenWidth();
    auto self = this->self<TLCJRBookTexfCell>();
    auto black = UIColor::blackColor();
    labWQDInf = TLBLabel::getWithFrame(CGRect { 15, 0, 0, walletLineHeight }, "", black, UIFont::systemFontOfSize(13));
    contentView()->addSubview(labWQDInf);
    btnCharge = TLBButton::getWithFrame(
        CGRect { 25, 0, 0, walletLineHeight }, TLBControlAction { self, &TLCJRBookTexfCell::chargeTapped });
    btnCharge->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnCharge->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
    contentView()->addSubview(btnCharge);
    btnAllCheck = TLBButton::getWithFrame(
        CGRect { width - 15 - 55, 0, 55, 45 }, TLBControlAction { self, &TLCJRBookTexfCell::allCheckTapped });
    btnAllCheck->setImage(UIImage::imageNamed("WQD_Choose_BaiKuang"), UIControlState::Normal);
    btnAllCheck->setImage(UIImage::imageNamed("WQD_Choose_Press_RedDuiGou"), UIControlState::Selected);
    btnAllCheck->setTitle("  全投", UIControlState::Normal);
    btnAllCheck->setTitleColor(black, UIControlState::Normal);
    btnAllCheck->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    // As wide as its box and its title, which the box beside it would otherwise cut to an ellipsis; its right edge
    // stays at the margin.
    double allCheckWidth = std::max(55.0, std::ceil(btnAllCheck->sizeThatFits(CGSizeZero).width));
    // A fitted width of 70 on a 375 point screen gives x = 375 - 15 - 70 = 290, so the right edge
    // stays at 360. layoutWalletLine later reads this x as the limit for the wallet line.
    btnAllCheck->setFrame(CGRect { width - 15 - allCheckWidth, 0, allCheckWidth, 45 });
    btnAllCheck->setHidden(true);
    contentView()->addSubview(btnAllCheck);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, 45, width - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(line);

    auto caption = TLBLabel::getWithFrame(CGRect { 15, 60, 0, 33 }, "预约金额：", black, UIFont::systemFontOfSize(13));
    caption->sizeToFit();
    caption->setFrame(CGRect { 15, 60, caption->frame().size.width, 33 });
    contentView()->addSubview(caption);
    auto yuan
        = TLBLabel::getWithFrame(CGRect { width - 15 - 13, 60, 13, 33 }, "元", black, UIFont::systemFontOfSize(13));
    contentView()->addSubview(yuan);
    // The field follows the measured caption and ends at width - 50, which leaves 22 points before
    // the unit label at width - 28.
    auto fieldX = CGRectGetMaxX(caption->frame()) + 5;
    texfvBook = TLBTextField::getWithFrame(
        CGRect { fieldX, 60, width - 50 - fieldX, 33 }, std::static_pointer_cast<UITextFieldDelegate>(self));
    texfvBook->layer()->cornerRadius = 2;
    texfvBook->layer()->borderWidth = 0.5;
    texfvBook->layer()->borderColor = ControlStyle::rgbColor(230, 230, 230);
    texfvBook->setFont(UIFont::systemFontOfSize(13));
    // An empty left view serves as inner margin: it keeps the text 10 points away from the border.
    auto margin = std::make_shared<UIView>();
    margin->initWithFrame(CGRect { 0, 0, 10, 33 });
    texfvBook->setLeftView(margin);
    texfvBook->setLeftViewMode(UITextFieldViewMode::Always);
    texfvBook->keyboardType = UIKeyboardType::NumberPad;
    texfvBook->setIsNoPaste(true);
    // The number pad has no return key, so this bar above it carries the button that closes the
    // keyboard.
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRect { 0, 0, width, 45 });
    bar->setBackgroundColor(UIColor::whiteColor());
    auto done = TLBButton::getWithFrame(
        CGRect { width - 60, 0, 60, 45 }, TLBControlAction { self, &TLCJRBookTexfCell::finishTapped });
    done->setTitle("完成", UIControlState::Normal);
    done->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
    done->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    bar->addSubview(done);
    texfvBook->inputAccessoryView = bar;
    contentView()->addSubview(texfvBook);

    labRead = TLBLabel::getWithFrame(CGRect { fieldX, 98, width - 15 - fieldX, 30 }, "",
        ControlStyle::rgbColor(255, 129, 0), UIFont::systemFontOfSize(12));
    labRead->numberOfLines = 0;
    contentView()->addSubview(labRead);
}

// With "100元" and "5万元" the result is "100元起，单笔限额5万元". An empty limit drops its part of the text,
// and two empty ones leave no placeholder.
std::string TLCJRBookTexfCell::placeholderFor(const std::string& minAmount, const std::string& maxAmount)
{
    if (!minAmount.empty() && !maxAmount.empty())
        return minAmount + "起，单笔限额" + maxAmount;
    if (!minAmount.empty())
        return minAmount + "起";
    if (!maxAmount.empty())
        return "单笔限额" + maxAmount;
    return {};
}

void TLCJRBookTexfCell::setModBook(const Ref<TLMJRBookInf>& model)
{
    modBook = model;
    // Hidden first because layoutWalletLine only ever shows the tick for state "2"; a cell given a
    // new model would otherwise keep the tick of the last one.
    btnAllCheck->setHidden(true);
    layoutWalletLine();
    texfvBook->setPlaceholder(model ? placeholderFor(model->minAmount, model->maxAmount) : std::string());
    labRead->setText(model ? model->orderDesc : std::string());
}

// Works in two passes: the texts go on one line with the button right after them, and only if a
// state "2" line then runs past the tick's left edge is it set again on two lines. Label and
// button must be placed in that order, since the button's x comes from the label's frame.
void TLCJRBookTexfCell::layoutWalletLine()
{
    auto wallet = walletOf(modBook);
    const auto& state = wallet->accountStat;
    auto red = ControlStyle::rgbColor(238, 50, 48);
    if (state == "1" || state == "3") {
        labWQDInf->setText(wallet->accountDesc);
        btnCharge->setTitle(state == "1" ? "立即开通" : "联系客服", UIControlState::Normal);
    } else if (state == "2") {
        labWQDInf->setText(wallet->accountDesc + wallet->availableAmount + wallet->availableAmountUnit);
        // The range counts UTF-16 units, not the bytes of the string. A description "余额" followed
        // by "100.50" gives location 2 and length 6, so only the figure turns red and the unit
        // after it does not.
        labWQDInf->setTextColor(red, labWQDInf->font(),
            NSRange { Text::utf16Length(wallet->accountDesc), Text::utf16Length(wallet->availableAmount) });
        auto balance = Decimal::fromString(wallet->availableAmount);
        // There is nothing to invest when the balance is zero or cannot be read as a number, so
        // the tick stays hidden.
        btnAllCheck->setHidden(balance.isNaN() || balance.isZero());
        btnCharge->setTitle("充值", UIControlState::Normal);
    }
    labWQDInf->numberOfLines = 1;
    labWQDInf->sizeToFit();
    labWQDInf->setFrame(CGRect { 15, 0, labWQDInf->frame().size.width, walletLineHeight });
    auto placeButton = [&] {
        // sizeToFit changes width and height together, so the last step keeps the fitted width and
        // restores the line's height.
        btnCharge->setFrame(CGRect { CGRectGetMaxX(labWQDInf->frame()) + 10, 0, 0, walletLineHeight });
        btnCharge->sizeToFit();
        btnCharge->setFrame(CGRect { btnCharge->frame().origin.x, 0, btnCharge->frame().size.width, walletLineHeight });
    };
    placeButton();
    auto tickX = btnAllCheck->frame().origin.x;
    // With the tick at 290 and a label ending at 230, the button starts at 240: 40 wide it ends at
    // 280 and the line stays, 60 wide it ends at 300 and the line wraps. The tick's frame counts
    // here even while it is hidden.
    if (state != "2" || CGRectGetMaxX(btnCharge->frame()) <= tickX)
        return;
    // Too long for one line: the balance goes under the description.
    auto buttonWidth = btnCharge->frame().size.width;
    // The button moves against the tick for a moment, only to give the label's wrapping a right
    // limit; placeButton sets it beside the measured label at the end.
    btnCharge->setFrame(CGRect { tickX - buttonWidth, 0, buttonWidth, walletLineHeight });
    labWQDInf->numberOfLines = 2;
    labWQDInf->setText(wallet->accountDesc + "\n" + wallet->availableAmount + wallet->availableAmountUnit);
    // The added 1 is the line break, which is a character of the text like any other.
    labWQDInf->setTextColor(red, labWQDInf->font(),
        NSRange { Text::utf16Length(wallet->accountDesc) + 1, Text::utf16Length(wallet->availableAmount) });
    labWQDInf->setFrame(CGRect { 15, 0, btnCharge->frame().origin.x - 15, walletLineHeight });
    labWQDInf->sizeToFit();
    labWQDInf->setFrame(CGRect { 15, 0, labWQDInf->frame().size.width, walletLineHeight });
    placeButton();
}

std::optional<bool> TLCJRBookTexfCell::textField(UITextField& field, NSRange range, const std::string& string)
{
    // A deletion inserts nothing and is let through before the tests on digits and length.
    if (string.empty())
        return true;
    // A number pasted in groups goes in as its digits, cut to the limit.
    if (!FieldEdit::isWithoutGroupSeparators(field, range, string))
        return false;
    // A point or a sign is refused as well, which keeps typed amounts whole.
    if (string.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return FieldEdit::fitsWithin(field, range, string, maximumDigits);
}

void TLCJRBookTexfCell::textFieldDidEndEditing(UITextField&) { editingEnded(); }

void TLCJRBookTexfCell::editingEnded()
{
    // Both sides are compared as numbers, not as texts, so "100" matches a balance of "100.00". An
    // empty field or an unreadable balance leaves the tick off.
    auto typed = Decimal::fromString(texfvBook->text());
    auto balance = Decimal::fromString(walletOf(modBook)->availableAmount);
    btnAllCheck->setSelected(!texfvBook->text().empty() && !typed.isNaN() && !balance.isNaN() && typed == balance);
    auto form = vcSuper.lock();
    // A form that does not register this selector is passed over; one that does gets the text even
    // when it is empty.
    if (form && form->respondsToSelector("texFieldInputEnd:"))
        form->performSelector("texFieldInputEnd:", { Value(texfvBook->text()) });
}

void TLCJRBookTexfCell::allCheckTapped(UIControl&)
{
    auto tick = !btnAllCheck->isSelected();
    btnAllCheck->setSelected(tick);
    auto balance = Decimal::fromString(walletOf(modBook)->availableAmount);
    // Rounding down keeps the amount within the balance and without decimals: "1234.56" becomes
    // "1234". Unticking empties the field.
    texfvBook->setText(tick && !balance.isNaN() ? balance.roundedToScale(0, RoundingMode::Down).toString() : "");
    // Called directly because setting the text from code does not end an edit, and the form must
    // still learn the amount. If the keyboard is open, endEditing then reports the same text once
    // more.
    editingEnded();
    endEditing(true);
}

void TLCJRBookTexfCell::finishTapped(UIControl&) { endEditing(true); }

void TLCJRBookTexfCell::chargeTapped(UIControl& sender)
{
    auto form = vcSuper.lock();
    // The button itself goes along as the sender; what happens next is left to the form, which
    // looks at the wallet's state.
    if (form && form->respondsToSelector("btnWQDChargeClick:"))
        form->performSelector("btnWQDChargeClick:", { Value(sender.self<NSObject>()) });
}

void TLCJRBookTexfCell::clearAllContent()
{
    // The text must be emptied before editingEnded, which reads the field and so tells the form
    // that there is no amount.
    texfvBook->setText("");
    editingEnded();
    endEditing(true);
    btnAllCheck->setSelected(false);
}

void TLCJRBookTexfCell::buttonWQDStateClick(
    const std::string& state, const Ref<UIViewController>& screen, const std::string& strPageName)
{
    // Without a screen or a navigation stack there is nowhere to push, so the call ends quietly.
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    if (state == "1") {
        auto bind = std::make_shared<TLFWQDBangCardVC>();
        bind->isFirstBind = true;
        bind->prop27 = strPageName;
        nav->pushViewController(bind, true);
    } else if (state == "2") {
        // This screen is built by name with its properties; if none comes back, nothing is pushed.
        if (auto cards
            = financeScreen("TLFWQDCardListVC", { { "enumCardList", Value(1) }, { "prop27", Value(strPageName) } }))
            nav->pushViewController(cards, true);
    }
}
