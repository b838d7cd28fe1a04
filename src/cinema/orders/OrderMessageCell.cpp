/*
 * Shows an order's number, state and time beside fixed captions. initWithStyle creates the labels,
 * and setContent then reads three fields from the order by key name, so any object answering those
 * keys will do. Each value passes through the JSON readers, which turn it into text or a number.
 */
#include "src/cinema/orders/OrderMessageCell.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/orders/TLCinemaOrderStatus.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Value.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(OrderMessageCell)

namespace {

Json orderField(const NSObject& order, const char* key)
{
    auto value = order.valueForKey(key);
    // A value that carries no JSON becomes a JSON null, so the readers still get something to work
    // on.
    return value.json() ? *value.json() : Json();
}

}

void OrderMessageCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(ControlStyle::rgbColor(255, 247, 212));
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto font = UIFont::systemFontOfSize(13);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    double y = 15;
    for (const char* caption : { "订单编号: ", "订单状态: ", "下单时间: " }) {
        // The captions land at 15, 35 and 55, the same heights the value labels below are given by
        // hand.
        contentView()->addSubview(
            TLBLabel::getWithFrame(CGRectMake(15, y, 60, 20), caption, dark, font, NSTextAlignment::Left));
        y += 20;
    }
    orderNOLabel = TLBLabel::getWithFrame(CGRectMake(80, 15, width - 95, 20), "", dark, font, NSTextAlignment::Left);
    // Shows the text of state 1, 等待支付, until setContent brings the order's own state.
    orderStateLabel = TLBLabel::getWithFrame(
        CGRectMake(80, 35, width - 95, 20), cinemaOrderStatusText(1), UIColor::redColor(), font, NSTextAlignment::Left);
    orderDateLabel = TLBLabel::getWithFrame(CGRectMake(80, 55, width - 95, 20), "", dark, font, NSTextAlignment::Left);
    for (auto& label : { orderNOLabel, orderStateLabel, orderDateLabel })
        contentView()->addSubview(label);
}

void OrderMessageCell::setContent(const NSObject& order)
{
    // The readers look a key up in an object, so the single value is wrapped in one under the
    // throwaway key "v".
    orderNOLabel->setText(JSON::tlfunStringForKey({ { "v", orderField(order, "siteOrderNo") } }, "v"));
    orderStateLabel->setText(
        cinemaOrderStatusText(JsonField::intValue({ { "v", orderField(order, "orderStatus") } }, "v")));
    orderDateLabel->setText(JSON::tlfunStringForKey({ { "v", orderField(order, "createDate") } }, "v"));
}
