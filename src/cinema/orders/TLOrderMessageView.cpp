/*
 * Draws three fixed captions with a value label beside each, and fills the labels from an order
 * detail. initWithFrame makes the labels, so it has to run before setContent, which can then be
 * called again for another order.
 */
#include "src/cinema/orders/TLOrderMessageView.h"

#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLOrderMessageView)

namespace {

Ref<UILabel> headerLabel(const CGRect& frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(13));
    label->setText(text);
    return label;
}

}

void TLOrderMessageView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(255, 247, 212));
    // The value labels take their width from the screen, not from the frame: on a screen 320 wide
    // they run from 80 to 305, leaving the captions' 15 at the right.
    double width = UIScreen::mainScreen()->bounds().size.width;
    double y = 15;
    for (const char* caption : { "订单编号: ", "订单状态: ", "下单时间: " }) {
        addSubview(headerLabel(CGRectMake(15, y, 60, 15), caption));
        y += 20;
    }
    orderNOLabel = headerLabel(CGRectMake(80, 15, width - 95, 15), "");
    orderStateLabel = headerLabel(CGRectMake(80, 35, width - 95, 15), "");
    orderStateLabel->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    orderDateLabel = headerLabel(CGRectMake(80, 55, width - 95, 15), "");
    for (auto& label : { orderNOLabel, orderStateLabel, orderDateLabel })
        addSubview(label);
}

void TLOrderMessageView::setContent(const TLOrderDetailItem& order)
{
    orderNOLabel->setText(order.siteOrderNo);
    // A state without a text empties the label.
    orderStateLabel->setText(cinemaOrderStatusText(order.orderStatus));
    orderDateLabel->setText(order.createDate);
}
