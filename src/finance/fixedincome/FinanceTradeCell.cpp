/*
 * Shows one trade in a table: its number, package, order time, amount, pay state and remaining
 * time, with a button. The subviews are built once when the cell is initialised; setCellContent
 * then fills in the order's fields, and setCellOrderState the state and clock, which can be
 * refreshed alone. A tap on the button is passed to the delegate with the cell's index path. Cells
 * are reused, so each fill has to undo whatever the previous order changed in the layout.
 */
#include "src/finance/fixedincome/FinanceTradeCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(FinanceTradeCell)

namespace {

constexpr const char* timeUpText = "00:00:00";
constexpr double buyTimeWidth = 150; // Points: the order time's laid-out width.

}

void FinanceTradeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initJiaoYiDanCell();
}

void FinanceTradeCell::initJiaoYiDanCell()
{
    auto width = financeScreenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    // Starts with an empty frame and so stays unseen until setCellContent gives it one for a
    // reserved order.
    labYuYue = TLBLabel::getWithFrame(
        CGRect {}, "预", UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labYuYue->setBackgroundColor(ControlStyle::rgbColor(255, 109, 107));
    labOrderState = TLBLabel::getWithFrame(CGRect { width - 70, 16, 55, 12 }, "", ControlStyle::rgbColor(239, 48, 48),
        UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    labOrderNumber = TLBLabel::getWithFrame(CGRect {}, "", dark, UIFont::systemFontOfSize(12));
    viewFirstDivide = financeTradeDivide(45);
    labPackageName = TLBLabel::getWithFrame(CGRect { 15, 60, width - 15, 14 }, "", dark, UIFont::systemFontOfSize(14));
    labBuyTime = TLBLabel::getWithFrame(CGRect { 15, 89, buyTimeWidth, 12 }, "", ControlStyle::rgbColor(153, 153, 153),
        UIFont::fontWithName("Arial", 12));
    // Starts at 165, where the order time's 15 + 150 points end, and runs to 15 points before the
    // right edge. fitBuyTimeBesideAmount relies on that right edge.
    labOrderAmount = TLBLabel::getWithFrame(
        CGRect { 165, 89, width - 180, 17 }, "", dark, UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    viewSecondDivide = financeTradeDivide(115);
    imgvClock = std::make_shared<UIImageView>();
    imgvClock->initWithFrame(CGRect { 15, 131, 16, 16 });
    imgvClock->setImage(UIImage::imageNamed("Bill_Clock"));
    labRemainTime = TLBLabel::getWithFrame(CGRect { 39, 133, 150, 12 }, "", dark, UIFont::fontWithName("Arial", 12));
    btnOrderOrSee = makeOrderButton(CGRect { width - 100, 125, 85, 30 });
    btnOrderOrSee->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnOrderOrSee->layer()->cornerRadius = 3;
    btnOrderOrSee->layer()->borderWidth = 0.5;
    btnOrderOrSee->addTarget(
        self<FinanceTradeCell>(), &FinanceTradeCell::btnOrderOrSeeClick, UIControlEvents::TouchUpInside);
    // Adding order is also stacking order, so the button comes last and lies on top.
    for (auto& part : std::initializer_list<Ref<UIView>> { labYuYue, labOrderState, labOrderNumber, viewFirstDivide,
             labPackageName, labBuyTime, labOrderAmount, viewSecondDivide, imgvClock, labRemainTime, btnOrderOrSee })
        contentView()->addSubview(part);
}

Ref<UIButton> FinanceTradeCell::makeOrderButton(const CGRect& frame)
{
    auto button = std::make_shared<UIButton>();
    button->initWithFrame(frame);
    return button;
}

void FinanceTradeCell::setCellContent(const Ref<FinanceTradeInfo>& model)
{
    if (!model)
        return;
    // The code "020" is the one value that shows the badge and shifts the number to the right.
    auto reserved = model->isYuyueOrder == "020";
    // The empty frame in the other case hides a badge left over from a reserved order shown
    // earlier in this cell.
    labYuYue->setFrame(reserved ? CGRect { 15, 15, 15, 15 } : CGRect {});
    auto state = labOrderState->frame();
    auto left = reserved ? 35.0 : 15.0;
    // Both cases end 5 points before the state label. On a 375-point screen the state starts at
    // 305: a reserved order's number runs from 35 for 265 points, any other from 15 for 285, and
    // both stop at 300.
    labOrderNumber->setFrame(CGRect { left, state.origin.y, state.origin.x - (reserved ? 40 : 20), state.size.height });
    labOrderNumber->setText("交易号:" + model->orderNo);
    labPackageName->setText(model->packageNm);
    labBuyTime->setText("下单时间:" + model->buyTime);
    auto amount = model->orderAmount + " " + model->orderAmountUnit;
    financeTradeShowAmount(*labOrderAmount, amount, nullptr);
    // Comes last because it measures the texts of both the time and the amount, which have to be
    // set by then.
    fitBuyTimeBesideAmount();
}

void FinanceTradeCell::fitBuyTimeBesideAmount()
{
    // A time to the second is a little wider than its 150 points; it takes the row's room up to the right-aligned
    // amount, so that neither is cut short.
    auto time = labBuyTime->frame();
    auto amount = labOrderAmount->frame();
    // A width of zero measures a text at its natural length.
    auto amountLeft = CGRectGetMaxX(amount) - labOrderAmount->sizeThatFits(CGSize { 0, amount.size.height }).width;
    // Keeps 5 points between the two texts. With the amount's right edge at 360 and a text 80
    // wide, the amount begins at 280, leaving 280 - 5 - 15 = 260 for the time.
    auto room = amountLeft - 5 - time.origin.x;
    // The time takes its natural width up to the room, but never less than 150: a text of 158 gets
    // 158 in a room of 260, while a room of 140 still gives 150. Starting from the constant and
    // not the current width lets a widened label shrink again on reuse.
    time.size.width
        = std::max(buyTimeWidth, std::min(labBuyTime->sizeThatFits(CGSize { 0, time.size.height }).width, room));
    labBuyTime->setFrame(time);
}

void FinanceTradeCell::setCellOrderState(
    const Ref<FinanceTradeInfo>& model, const std::optional<std::string>& time, bool noPay)
{
    if (!model)
        return;
    // Only an unpaid order can run out of time, and a missing time counts as run out. Unpaid with
    // "00:12:30" gives false, unpaid without a time gives true, and with `noPay` false the time is
    // not looked at.
    auto timeUp = noPay && time.value_or(timeUpText) == timeUpText;
    financeTradeShowPayState(*labRemainTime, *imgvClock, *labOrderState, *btnOrderOrSee, model->orderStatNm,
        time.value_or(std::string()), noPay, timeUp);
}

void FinanceTradeCell::btnOrderOrSeeClick(UIControl&)
{
    // The delegate is held weakly, so it may be gone by the time of a tap; the tap is then
    // dropped, as it is for a cell without an index path.
    auto screen = delegate.lock();
    if (screen && indexPath())
        screen->cellButtonTapped(*indexPath());
}
