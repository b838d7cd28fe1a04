/*
 * Shows an order's amount, an optional presale note and the submit time, all laid out from the
 * right edge of the screen. There is one setter per kind of order; it keeps the model, picks the
 * amount and time from it and runs the shared placing steps. The amount has to be placed first,
 * because the note then pushes it left and the time hangs below its frame. The labels are owned by
 * the view as subviews and held weakly, so the placing steps lock them and do nothing if one is
 * gone.
 */
#include "src/orders/list/TLFOrderInfoView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFOrderInfoView)

namespace {

// Measures without a size limit, so the result is the text's natural size and the frames built
// from it fit the whole text.
CGSize infoTextSize(const std::string& text, const Ref<UIFont>& font)
{
    return OrderDetailLayout::measure(text, font, OrderDetailLayout::unlimited);
}

Ref<UIColor> infoGrey(int level) { return ControlStyle::rgbColor(level, level, level); }

}

// The labels start with empty frames, since their sizes depend on texts that come with the order.
void TLFOrderInfoView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto money = std::make_shared<TLBLabel>();
    money->initWithFrame(CGRectZero);
    money->setBackgroundColor(UIColor::clearColor());
    money->setTextAlignment(NSTextAlignment::Left);
    money->setFont(UIFont::boldSystemFontOfSize(13));
    addSubview(money);
    labOrderMoney = money;
    auto note = std::make_shared<TLBLabel>();
    note->initWithFrame(CGRectZero);
    note->setFont(UIFont::systemFontOfSize(13));
    addSubview(note);
    labDingJin = note;
    auto time = std::make_shared<UILabel>();
    time->initWithFrame(CGRectZero);
    time->setTextColor(infoGrey(153));
    time->setFont(UIFont::systemFontOfSize(12));
    addSubview(time);
    labOrderTime = time;
    double width = ControlStyle::screenWidth();
    auto line = std::make_shared<UIImageView>();
    // Placed once from the initial height; the setters move the labels but leave this line where
    // it is.
    line->initWithFrame(CGRectMake(15, frame.size.height - 1, width - 15, 1));
    line->setImage(UIImage::imageNamed("line"));
    addSubview(line);
}

// Restores the amount to its place at the right edge, 10 points in, which also undoes the shift
// that a presale note gave it for an earlier order.
void TLFOrderInfoView::setUpOrderMoneyFrameWithTitle(const std::string& amount, bool isHaveFuHao)
{
    auto money = labOrderMoney.lock();
    if (!money)
        return;
    auto text = (isHaveFuHao ? "订单金额:" : "订单金额:￥") + amount;
    auto bold = UIFont::boldSystemFontOfSize(13);
    money->setText(text);
    money->setTextColor(infoGrey(153));
    money->setFont(bold);
    auto colon = text.find(':');
    // The range counts UTF-16 units while find gives bytes: in "订单金额:￥8" the colon is at byte 12
    // but unit 4, so the range is 0 to 5 and takes in the colon. The amount after it stays bold.
    money->setTextColor(infoGrey(153), UIFont::systemFontOfSize(12),
        NSMakeRange(0, Text::byteOffsetToUtf16Offset(text, colon) + 1));
    auto size = infoTextSize(text, bold);
    money->setFrame(CGRectMake(ControlStyle::screenWidth() - size.width - 10, 12, size.width, size.height));
}

// Needs the amount line placed before it, as the time's top is that label's bottom edge.
void TLFOrderInfoView::setUpOrderTimeFrameWithTime(const std::string& time, const std::string& title)
{
    auto label = labOrderTime.lock();
    auto money = labOrderMoney.lock();
    if (!label || !money)
        return;
    auto text = title + ":" + time;
    label->setText(text);
    auto size = infoTextSize(text, UIFont::systemFontOfSize(12));
    label->setFrame(CGRectMake(
        ControlStyle::screenWidth() - size.width - 15, CGRectGetMaxY(money->frame()), size.width, size.height));
}

// Call after the amount is placed, since its frame is read and moved here. The submit time may
// follow, because the shift changes neither the top nor the height of the amount.
void TLFOrderInfoView::showPresaleNote(const TLOrderListBaseModel& order, NoteLook look)
{
    auto note = labDingJin.lock();
    auto money = labOrderMoney.lock();
    if (!note || !money)
        return;
    // Hidden up front so that an early return leaves no note from the order shown before.
    note->setHidden(true);
    if (std::strtoll(order.ordertype.c_str(), nullptr, 10) != 5)
        return;
    std::string prefix;
    std::string amount;
    // The deposit wins when an order matches both cases.
    if (order.isShowPayDepositButton == "Y" || order.orderStatus == "定金已支付") {
        prefix = "(定金:";
        amount = order.depositAmount;
    } else if (order.isShowPayBalanceButton == "Y") {
        prefix = "(尾款:";
        amount = order.balanceAmount;
    } else {
        return;
    }
    auto text = prefix + "￥" + amount + ")";
    auto bold = UIFont::boldSystemFontOfSize(13);
    note->setText(text);
    note->setHidden(false);
    if (look == NoteLook::Ordinary) {
        note->setTextColor(infoGrey(51));
        note->setFont(bold);
    } else {
        note->setTextColor(infoGrey(102));
        note->setFont(UIFont::systemFontOfSize(13));
        // For "(定金:￥100)" the prefix takes 4 of 9 units, so the range starts at 4 and is 4 long:
        // "￥100" without the closing bracket.
        auto start = Text::utf16Length(prefix);
        auto length = Text::utf16Length(text) - start - 1;
        note->setTextColor(infoGrey(51), bold, NSMakeRange(start, length));
    }
    double width = ControlStyle::screenWidth();
    // Measured in bold for both looks, although the split look draws its prefix and bracket in the
    // regular font.
    auto noteSize = infoTextSize(text, bold);
    note->setFrame(CGRectMake(width - noteSize.width - 15, 12, noteSize.width, noteSize.height));
    auto frame = money->frame();
    money->setFrame(CGRectMake(width - frame.size.width - 10 - noteSize.width, 12, frame.size.width, frame.size.height));
}

void TLFOrderInfoView::setOrderNormal(const Ref<TLOrderListBaseModel>& order)
{
    orderNormal = order;
    if (!order)
        return;
    setUpOrderMoneyFrameWithTitle(order->orderTotalAmount, false);
    showPresaleNote(*order, NoteLook::Ordinary);
    setUpOrderTimeFrameWithTime(order->submitTime);
}

void TLFOrderInfoView::setOrderChaiDan(const Ref<TLOrderListBaseModel>& order)
{
    orderChaiDan = order;
    if (!order)
        return;
    // An order without shipments gets an empty amount after the yen sign.
    setUpOrderMoneyFrameWithTitle(order->ships.empty() ? std::string() : order->ships.back()->shipamout, false);
    showPresaleNote(*order, NoteLook::Split);
    setUpOrderTimeFrameWithTime(order->submitTime);
}

void TLFOrderInfoView::setOrderTrash(const Ref<TLHSZOrderListModel>& order)
{
    orderTrash = order;
    if (!order)
        return;
    auto amount = order->orderPrice;
    // Only an order without a price of its own shows its group's: one under a yuan ("0.50") is still its own.
    auto price = Decimal::fromString(Text::trimWhitespaceAndNewlines(amount));
    // A price that is no number is treated like "0.00": the last group's price replaces it, or an
    // empty text if there are no groups.
    if (price.isNaN() || price.isZero())
        amount = order->shipGroups.empty() ? std::string() : order->shipGroups.back()->shipPrice;
    setUpOrderMoneyFrameWithTitle(amount, false);
    setUpOrderTimeFrameWithTime(order->submitedTime);
}

void TLFOrderInfoView::setOrderMobile(const Ref<TLMobileListModel>& order)
{
    orderMobile = order;
    if (!order)
        return;
    setUpOrderMoneyFrameWithTitle(order->orderAmount, false);
    setUpOrderTimeFrameWithTime(order->orderSubmitTime);
}

void TLFOrderInfoView::setModelSendGift(const Ref<NSObject>& gift)
{
    modelSendGift = gift;
    if (!gift)
        return;
    setUpOrderMoneyFrameWithTitle(OrderListByName::text(*gift, "orderAmount"), false);
    setUpOrderTimeFrameWithTime(OrderListByName::text(*gift, "submitTime"));
}
