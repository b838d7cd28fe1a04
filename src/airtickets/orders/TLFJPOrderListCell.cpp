/*
 * Builds the card of one air-ticket order once, in initWithStyle, and refills it in
 * setSummariesModel for whichever order the cell is given. The subviews are created up front;
 * filling changes their texts, frames and visibility, so initWithStyle has to run first. The
 * travel type picks between a layout with one departure line and a taller one with two. A tap on
 * the pay button goes through payAtOnce to the block set by the cell's user, together with the
 * order stored last.
 */
#include "src/airtickets/orders/TLFJPOrderListCell.h"

#include "src/airtickets/orders/TLFJPOrderListModel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFJPOrderListCell)

namespace {

// The travel type that gets a second departure line; other values, connecting trips (3) included,
// are laid out as one way.
constexpr std::int32_t returnTrip = 2;

Ref<UIImageView> hairline(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

Ref<UIImageView> tripIcon(const char* name, double y)
{
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(15, y, 16, 16));
    icon->setImage(UIImage::imageNamed(name));
    return icon;
}

}

// Has to agree with the frames in setSummariesModel: the pay area ends at 69 + 56 = 125 on a
// one-way card of 126 and at 99 + 56 = 155 on a return card of 156, which leaves the last point
// for the bottom line.
double TLFJPOrderListCell::heightFor(std::int32_t travelType)
{
    return travelType == returnTrip ? returnHeight : oneWayHeight;
}

std::string TLFJPOrderListCell::getOrderStatus(std::int32_t orderStatus)
{
    switch (orderStatus) {
    case 1:
        return "未付款";
    case 2:
        return "出票中";
    case 3:
        return "已出票";
    case 4:
        return "出票失败";
    case 5:
        return "已取消";
    case 6:
        return "订单完成";
    default:
        return "订单状态异常";
    }
}

void TLFJPOrderListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto add = [this](const Ref<UIView>& view) { contentView()->addSubview(view); };
    add(hairline(CGRectMake(0, 0, width, 0.5)));
    titleLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 15, width - 120, 16), std::string(), dark, UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    add(titleLabel);
    stateLabel = TLBLabel::getWithFrame(
        CGRectMake(width - 105, 15, 90, 16), std::string(), red, UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    add(stateLabel);
    outboundIcon = tripIcon("qucheng", 42);
    add(outboundIcon);
    returnIcon = tripIcon("fancheng", 72);
    add(returnIcon);
    outboundLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 43, width - 30, 15), std::string(), grey, UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    add(outboundLabel);
    returnLabel = TLBLabel::getWithFrame(
        CGRectMake(38, 73, width - 53, 15), std::string(), grey, UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    add(returnLabel);

    payArea = std::make_shared<UIView>();
    payArea->initWithFrame(CGRectMake(0, 69, width, 56));
    payArea->addSubview(hairline(CGRectMake(15, 0, width - 15, 0.5)));
    amountLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 0, width - 122, 56), std::string(), dark, UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    payArea->addSubview(amountLabel);
    // Centred in the 56-point pay area: 13.5 above, 29 high, 13.5 below. The left edge at width -
    // 92 keeps 15 points both to the right edge and to the end of the amount label.
    payButton = TLBButton::getWithFrame(CGRectMake(width - 92, 13.5, 77, 29),
        TLBControlAction { self<TLFJPOrderListCell>(), &TLFJPOrderListCell::payAtOnce });
    payButton->setTitle("立即支付", UIControlState::Normal);
    payButton->setTitleColor(red, UIControlState::Normal);
    payButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    payButton->setBackgroundColor(UIColor::whiteColor());
    payButton->layer()->borderWidth = 1;
    payButton->layer()->borderColor = red;
    payButton->layer()->cornerRadius = 3;
    payButton->exclusiveTouch = true;
    payArea->addSubview(payButton);
    add(payArea);
    bottomLine = hairline(CGRectMake(0, oneWayHeight - 0.5, width, 0.5));
    add(bottomLine);
}

void TLFJPOrderListCell::setSummariesModel(const Ref<TLFJPOrderSummariesModel>& order)
{
    summariesModel = order;
    if (!order)
        return;
    double width = ControlStyle::screenWidth();
    bool isReturn = order->travelType == returnTrip;
    titleLabel->setText(order->sum);
    stateLabel->setText(getOrderStatus(order->orderStatus));
    // Set for both kinds of trip each time, because a reused cell may have shown the other kind
    // before.
    outboundIcon->setHidden(!isReturn);
    returnIcon->setHidden(!isReturn);
    returnLabel->setHidden(!isReturn);
    // On a return trip the text starts at 38, clear of the icon that spans 15 to 31; on one way
    // the icon is hidden and the text takes the margin of 15. The width follows, so the right
    // margin stays 15 in both cases.
    double lineX = isReturn ? 38 : 15;
    outboundLabel->setFrame(CGRectMake(lineX, 43, width - lineX - 15, 15));
    outboundLabel->setText(order->qcqfcsm + "起飞" + order->validStart);
    returnLabel->setText(isReturn ? order->fcqfcsm + "起飞" + order->validEnd : std::string());
    payArea->setFrame(CGRectMake(0, isReturn ? 99 : 69, width, 56));
    amountLabel->setText("订单金额: ￥" + TLBMoneyCompute::twoPlacesOrUnknown(order->payTotal));
    payButton->setHidden(order->orderStatus != 1);
    bottomLine->setFrame(CGRectMake(0, heightFor(order->travelType) - 0.5, width, 0.5));
}

void TLFJPOrderListCell::payAtOnce(UIControl&)
{
    // Does nothing until a block has been set, or after setSummariesModel was given a null order.
    if (_payAtOnce && summariesModel)
        _payAtOnce(summariesModel);
}
