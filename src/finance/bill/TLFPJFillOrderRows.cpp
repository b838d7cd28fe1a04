/*
 * Adapts the fixed-income fill-order rows to the bill screen: each override lets the base build
 * its controls, then moves or restyles them. The amount row also turns the keyboard notifications
 * into delegate calls, which the screen uses to move its Done bar and to start its calculations.
 * The base initialisers must run first, because the code after them measures controls they have
 * made.
 */
#include "src/finance/bill/TLFPJFillOrderRows.h"

#include "src/finance/bill/TLFPJFillOrderRequests.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJFillOrderTitleCell)
TULO_REGISTER_CLASS(TLFPJFillOrderContentCell)
TULO_REGISTER_CLASS(TLFPJFillOrderCommonCell)
TULO_REGISTER_CLASS(TLFPJFillOrderBuyCell)
TULO_REGISTER_CLASS(TLFPJFillOrderFooterView)
TULO_REGISTER_CLASS(TLFPJFillOrderBottomView)

void TLFPJFillOrderTitleCell::initTitleCell(const std::string& title) { setGSFillOrderTitleCell(title); }

// Without a model all six texts are blanked, so a reused row does not keep the figures of an
// earlier one.
void TLFPJFillOrderContentCell::setCellContent(const Ref<TLFPJFillOrderInfoModel>& model)
{
    if (!model) {
        setColumns("", "", "", "", "", "");
        return;
    }
    setColumns(model->packageRate, model->packageRateUnit, model->packageIssueAmount, model->packageIssueAmountUnit,
        model->investPeriod, model->investPeriodUnit);
}

size_t TLFPJFillOrderContentCell::unitLength(const std::string& value, const std::string& unit) const
{
    // The unit is one character; a value without one still draws its last character small.
    return value.empty() && unit.empty() ? 0 : 1;
}

// The red range starts at index 10 because "预期收益：到期后收益" is ten UTF-16 units long; an amount of
// "0.00" then colours units 10 to 13. A caller that changes the words before the amount must keep
// that length. The text is set before the colour, since the range counts into it. An empty amount
// skips the colouring, which a short line such as "可投金额：" has no room for.
void TLFPJFillOrderCommonCell::setCellContent(const std::string& text, const std::string& jinE)
{
    labCommon->setFrame(CGRect { 15, 0, financeScreenWidth() - 30, 44 });
    TLCGSFillOrderCommonCell::setCellContent(text);
    if (jinE.empty())
        return;
    labCommon->setTextColor(
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(13), NSRange { 10, Text::utf16Length(jinE) });
}

void TLFPJFillOrderBuyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLCGSFillMoneyCell::initWithStyle(style, reuseIdentifier);
    setIsShowDivider(false);
    setIsDivider(true);
    isExistImg = true;
    setFltCommonDividerX(15);
    auto width = financeScreenWidth();
    auto height = getCellH();
    labJinETitle->setFrame(CGRect { 15, 0, labJinETitle->frame().size.width, height });
    // The unit label keeps its width and moves to the right margin, and the field takes the space
    // between caption and unit with a gap of 5 on each side. On a 320-wide screen with a unit 13
    // wide, the unit starts at 292 and the field ends at 287.
    auto unitWidth = labJinEUnit->frame().size.width;
    labJinEUnit->setFrame(CGRect { width - 15 - unitWidth, 0, unitWidth, height });
    auto left = CGRectGetMaxX(labJinETitle->frame()) + 5;
    textfJinE->setFrame(CGRect { left, 13, labJinEUnit->frame().origin.x - 5 - left, 31 });
    textfJinE->layer()->borderWidth = 0.75;
    textfJinE->setClearButtonMode(UITextFieldViewMode::Never);
    textfJinE->keyboardType = UIKeyboardType::NumberPad;
    textfJinE->inputAccessoryView = nullptr;

    // The fixed-income row tells of the keyboard hiding only; this one tells of both, with the frame.
    WeakRef<TLFPJFillOrderBuyCell> weakCell = self<TLFPJFillOrderBuyCell>();
    // Both observers capture the cell weakly, so that its own registration does not keep it alive.
    // The delegate is looked up at each notification, so it may be set after this method and may
    // be gone by then.
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UIKeyboardWillShowNotification, nullptr, [weakCell](const NSNotification& notification) {
            auto cell = weakCell.lock();
            if (auto delegate = cell ? cell->delegateFillOrderBuy.lock() : nullptr)
                delegate->tldReShowkeyboardHeadView(
                    Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey),
                    FinanceProductPage::keyboardDuration(notification.userInfo));
        });
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UIKeyboardWillHideNotification, nullptr, [weakCell](const NSNotification& notification) {
            auto cell = weakCell.lock();
            if (auto delegate = cell ? cell->delegateFillOrderBuy.lock() : nullptr)
                delegate->tldReHidekeyboardHeadView(FinanceProductPage::keyboardDuration(notification.userInfo));
        });
}

void TLFPJFillOrderBuyCell::initContentCell(const WeakRef<UITextFieldDelegate>& target, const TLBControlAction& changed)
{
    addTarget(target, changed);
}

std::string TLFPJFillOrderBuyCell::getJinEValue() const
{
    return TLBExtension::tlSpaceTrimAll(TLCGSFillMoneyCell::getJinEValue());
}

void TLFPJFillOrderBuyCell::setCellContent(const std::string& amount) { textfJinE->setText(amount); }

void TLFPJFillOrderFooterView::initFooterView(const TLBControlAction& check, const TLBControlAction& userProtocol)
{
    TLCGSFillOrderFooterView::initFooterView(check, userProtocol);
    // A footer not yet given a height is laid out for the 48 of getCellH: the title then sits at
    // (48 - 14) / 2 = 17 and the link at 11. The link is sized after its title is set, because its
    // frame is taken from that size.
    auto height = frame().size.height > 0 ? frame().size.height : getCellH();
    auto title = labTitle->frame();
    labTitle->setFrame(CGRect { title.origin.x, (height - 14) / 2, title.size.width, title.size.height });
    btnUserProtocol->setTitle("<<用户协议>>", UIControlState::Normal);
    btnUserProtocol->sizeToFit();
    auto link = btnUserProtocol->frame().size;
    btnUserProtocol->setFrame(
        CGRect { CGRectGetMaxX(labTitle->frame()) + 5, labTitle->frame().origin.y - 6, link.width, link.height });
}

void TLFPJFillOrderBottomView::initBottomView(const std::string& text, const TLBControlAction& submit)
{
    TLCGSFillOrderSubmitView::initBottomView(text, submit);
}
