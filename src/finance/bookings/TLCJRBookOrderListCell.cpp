/*
 * Lays a booking's row out once, then fills it from a model and turns a tap on its single button
 * into a call to the list's delegate. The button's title is the state that links the two:
 * updateContentViewWithModel writes the result of actionTitle there, and the tap handler reads it
 * back to choose the kind. A title text changed in actionTitle must therefore change in the
 * handler too.
 */
#include "src/finance/bookings/TLCJRBookOrderListCell.h"

#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRBookOrderListCell)

void TLCJRBookOrderListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto arial = [](double size) { return UIFont::fontWithName("Arial", size); };
    auto label = [&](const CGRect& frame, const std::string& text, const Ref<UIColor>& color, double size) {
        auto made = TLBLabel::getWithFrame(frame, text, color, arial(size));
        contentView()->addSubview(made);
        return made;
    };
    auto line = [&](double y) {
        auto made = std::make_shared<UIView>();
        made->initWithFrame(CGRect { 15, y, width - 15, 0.5 });
        made->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        contentView()->addSubview(made);
    };
    labOrderNo = label(CGRect { 15, 15, width - 90, 14 }, "", dark, 14);
    // The state label starts where the number label ends, at width - 75, and is 60 wide, so it
    // stops 15 points before the right edge. At a width of 320 it runs from 245 to 305.
    labOrderStateNM = label(CGRect { width - 75, 15, 60, 14 }, "", red, 14);
    labOrderStateNM->setTextAlignment(NSTextAlignment::Right);
    labOrderStateNM->adjustsFontSizeToFitWidth = true;
    line(44);
    labOrderBookMoney = label(CGRect { 15, 59.5, 133, 14 }, "", dark, 13);
    labOrderBookMoney->adjustsFontSizeToFitWidth = true;
    label(CGRect { 15, 82, 118, 13 }, "预约金额", grey, 12);
    labOrderCastMoney = label(CGRect { 133, 59.5, 118, 14 }, "", red, 13);
    labOrderCastMoney->adjustsFontSizeToFitWidth = true;
    label(CGRect { 133, 82, 118, 12.5 }, "已投金额", grey, 12);
    line(109.5);
    labOrderBookTime = label(CGRect { 15, 120, 180, 28 }, "", grey, 12);
    btnCancleBook = TLBButton::getTypeB40WithFrame(CGRect { width - 95, 120, 80, 28 },
        TLBControlAction { self<TLCJRBookOrderListCell>(), &TLCJRBookOrderListCell::bookBtnCancleClickAction }, "");
    contentView()->addSubview(btnCancleBook);
}

std::string TLCJRBookOrderListCell::actionTitle(const TLMJRBookOrderModel& model)
{
    // State and flag must both agree, and the flag counts only as exactly "1". Booking again is
    // tested first, so it wins if both actions are open.
    if (TLJRBookState::canBookAgain(model.orderStatus) && model.showOrderMoreButton == "1")
        return "再次预约";
    if (TLJRBookState::canCancel(model.orderStatus) && model.showCancelOrderButton == "1")
        return "取消预约";
    return {};
}

void TLCJRBookOrderListCell::updateContentViewWithModel(const Ref<TLMJRBookOrderModel>& model)
{
    modelCellData = model;
    // A null model is shown as a default one, so the labels are still rewritten on a reused row;
    // modelCellData keeps the null.
    auto booking = model ? model : std::make_shared<TLMJRBookOrderModel>();
    labOrderNo->setText("预约单号：" + booking->yuyueId);
    labOrderStateNM->setText(booking->orderStatusNm);
    labOrderBookMoney->setText(booking->orderAmount + booking->orderAmountUnit);
    labOrderCastMoney->setText(booking->investedAmount + booking->investedAmountUnit);
    labOrderBookTime->setText("预约时间：" + booking->orderTm);
    btnCancleBook->setTitle(actionTitle(*booking), UIControlState::Normal);
}

void TLCJRBookOrderListCell::bookBtnCancleClickAction(UIControl&)
{
    auto title = btnCancleBook->titleForState(UIControlState::Normal);
    // An empty title gives -1, which ends the tap here.
    long kind = title == "再次预约" ? 1 : title == "取消预约" ? 0 : -1;
    auto delegate = deleget.lock();
    if (kind < 0 || !delegate || !indexPath())
        return;
    // Keeps the cell alive during the call, since the delegate may drop the row while handling it.
    auto protectedSelf = self<TLCJRBookOrderListCell>();
    delegate->bookJRAndCancleDelegetWith(kind, modelCellData, *indexPath());
}
