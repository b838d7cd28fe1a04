/*
 * Draws the strip at the head of an order entry: a type badge, a caption, the order number and, at
 * the right, the status. Each setter stores its model, writes the texts and then runs the layout
 * for that kind: order, mobile or gift. Texts have to be set before the layout, because most
 * widths are measured from them. The labels and the badge are held weakly and owned as subviews,
 * so each use locks them first. Setting a null model stores it and leaves the display as it was.
 */
#include "src/orders/list/TLFOrderListTopView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFOrderListTopView)

namespace {

// The label starts with an empty frame and gets its place from one of the layout methods.
Ref<UILabel> topViewLabel(double fontSize, const Ref<UIColor>& color, NSTextAlignment alignment)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(alignment);
    return label;
}

// Measures without a width limit, so the text counts as a single line. The font size passed in
// must be the one the label was given in initWithFrame, or the frame will not fit the text.
CGSize topViewTextSize(const std::string& text, double fontSize)
{
    return OrderDetailLayout::measure(text, UIFont::systemFontOfSize(fontSize), OrderDetailLayout::unlimited);
}

// Moves only the y position, so the view's size must be set first. A 15-point label in a 45-point
// strip lands at (45 - 15) / 2 = 15.
void centreVertically(UIView& view, double height)
{
    auto frame = view.frame();
    frame.origin.y = (height - frame.size.height) / 2;
    view.setFrame(frame);
}

}

void TLFOrderListTopView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double width = ControlStyle::screenWidth();

    // A local strong reference keeps the new view alive until addSubview takes it over; stored
    // straight into the weak field it would be destroyed at once. The labels below follow the same
    // order.
    auto badge = std::make_shared<UIButton>();
    badge->initWithFrame(CGRectZero);
    badge->setBackgroundColor(ControlStyle::rgbColor(245, 106, 79));
    badge->titleLabel()->setFont(UIFont::systemFontOfSize(11));
    badge->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    // The badge is a button for its looks only, so touches pass through to what lies behind it.
    badge->userInteractionEnabled = false;
    addSubview(badge);
    btnOrderType = badge;

    auto caption = topViewLabel(13, ControlStyle::darkGrey(), NSTextAlignment::Left);
    caption->setText("订单编号:");
    caption->setHidden(true);
    addSubview(caption);
    labOrderText = caption;
    auto number = topViewLabel(14, ControlStyle::darkGrey(), NSTextAlignment::Left);
    addSubview(number);
    labOrderID = number;
    auto status = topViewLabel(13, ControlStyle::red(), NSTextAlignment::Right);
    addSubview(status);
    labOrderStatus = status;

    auto topLine = std::make_shared<UIImageView>();
    topLine->initWithFrame(CGRectMake(0, 0, width, 1));
    topLine->setImage(UIImage::imageNamed("line"));
    addSubview(topLine);
    _bottomLine = std::make_shared<UIImageView>();
    _bottomLine->initWithFrame(CGRectMake(0, frame.size.height - 1, width, 1));
    _bottomLine->setImage(UIImage::imageNamed("line"));
    addSubview(_bottomLine);
}

std::string TLFOrderListTopView::typeText(const std::string& orderType)
{
    // An empty text or one that does not begin with a number parses as 0 and falls to the default
    // badge.
    switch (std::strtoll(orderType.c_str(), nullptr, 10)) {
    case 3: return "团";
    case 4: return "抢";
    case 5: return "预售";
    case 11: return "惠";
    default: return "普";
    }
}

// Ends the status 15 points from the screen's right edge, whatever its length. On a 375-point
// screen a 52-point text starts at 308 and ends at 360. The width comes from the current text, so
// this has to run again when the text changes.
void TLFOrderListTopView::placeStatusAtRight(double y)
{
    auto status = labOrderStatus.lock();
    if (!status)
        return;
    double width = topViewTextSize(status->text(), 13).width;
    status->setFrame(CGRectMake(ControlStyle::screenWidth() - 15 - width, y, width, 15));
}

// Without an order type the badge shrinks to nothing and the caption starts at the left margin of
// 15.
void TLFOrderListTopView::layoutOrder(const std::optional<std::string>& orderType)
{
    auto badge = btnOrderType.lock();
    auto caption = labOrderText.lock();
    auto number = labOrderID.lock();
    if (!badge || !caption || !number)
        return;
    double height = frame().size.height;
    if (orderType) {
        // Type 5 has a two-character badge and needs double width. The caption then starts at 15 +
        // 32 + 7 = 54, against 38 for the other types.
        double badgeWidth = std::strtoll(orderType->c_str(), nullptr, 10) == 5 ? 32 : 16;
        badge->setFrame(CGRectMake(15, 14.5, badgeWidth, 16));
    } else {
        badge->setFrame(CGRectZero);
    }
    auto captionSize = topViewTextSize(caption->text(), 13);
    double captionX = orderType ? CGRectGetMaxX(badge->frame()) + 7 : 15;
    caption->setFrame(CGRectMake(captionX, 0, captionSize.width, captionSize.height));
    centreVertically(*caption, height);
    caption->setBackgroundColor(UIColor::clearColor());
    // The caption is hidden from creation until the first layout, so an unfilled strip does not
    // show a caption without a number.
    caption->setHidden(false);
    number->setFrame(CGRectMake(CGRectGetMaxX(caption->frame()) + 5, 0, 100, 15));
    centreVertically(*number, height);
    placeStatusAtRight(0);
    if (auto status = labOrderStatus.lock())
        centreVertically(*status, height);
}

void TLFOrderListTopView::layoutMobile()
{
    auto caption = labOrderText.lock();
    auto number = labOrderID.lock();
    auto status = labOrderStatus.lock();
    if (!caption || !number || !status)
        return;
    double width = ControlStyle::screenWidth();
    caption->setFrame(CGRectMake(15, 10, 60, 25));
    caption->setHidden(false);
    double captionRight = CGRectGetMaxX(caption->frame());
    // The number takes the rest of the row, from the caption's right edge at 75 to the edge of the
    // screen.
    number->setFrame(CGRectMake(captionRight, 10, width - captionRight, 25));
    placeStatusAtRight(7.5);
    auto frame = status->frame();
    // Lines the status up with the caption's middle: 10 + 25 / 2 = 22.5, less half of its 15
    // points, gives a y of 15.
    frame.origin.y = CGRectGetMidY(caption->frame()) - frame.size.height / 2;
    status->setFrame(frame);
}

// The common path for the three order models, which differ in where their type, number and status
// come from.
void TLFOrderListTopView::showOrder(const std::string& orderType, const std::string& orderId, const std::string& status)
{
    if (auto badge = btnOrderType.lock())
        badge->setTitle(typeText(orderType), UIControlState::Normal);
    if (auto number = labOrderID.lock())
        number->setText(orderId);
    if (auto label = labOrderStatus.lock())
        label->setText(status);
    layoutOrder(orderType);
}

void TLFOrderListTopView::setOrder(const Ref<TLOrderListBaseModel>& value)
{
    order = value;
    if (value)
        showOrder(value->ordertype, value->orderId, value->orderStatus);
}

void TLFOrderListTopView::setChaiDanOrder(const Ref<TLOrderListBaseModel>& value)
{
    chaiDanOrder = value;
    // The status is that of the last shipping group, and an order with no groups shows an empty
    // one.
    if (value)
        showOrder(value->ordertype, value->orderId, value->ships.empty() ? std::string() : value->ships.back()->shipStatus);
}

void TLFOrderListTopView::setOrderTrash(const Ref<TLHSZOrderListModel>& value)
{
    orderTrash = value;
    if (value)
        showOrder(value->orderType, value->orderId, value->orderState);
}

void TLFOrderListTopView::setMobile(const Ref<TLMobileListModel>& value)
{
    mobile = value;
    if (!value)
        return;
    if (auto number = labOrderID.lock())
        number->setText(value->orderId);
    if (auto status = labOrderStatus.lock())
        status->setText(value->orderStatus);
    layoutMobile();
}

// Unlike an order, a gift has its badge after the number, so the number is measured to find where
// it ends. With a 60-point caption and a 100-point number, the caption ends at 75, the number runs
// from 80 to 180 and the badge starts at 184.
void TLFOrderListTopView::layoutGift(const std::string& giftType)
{
    auto badge = btnOrderType.lock();
    auto caption = labOrderText.lock();
    auto number = labOrderID.lock();
    auto status = labOrderStatus.lock();
    if (!badge || !caption || !number || !status)
        return;
    double height = frame().size.height;
    auto captionSize = topViewTextSize(caption->text(), 13);
    caption->setFrame(CGRectMake(15, 0, captionSize.width, captionSize.height));
    caption->setHidden(false);
    centreVertically(*caption, height);
    auto numberSize = topViewTextSize(number->text(), 14);
    number->setFrame(CGRectMake(CGRectGetMaxX(caption->frame()) + 5, 0, numberSize.width, numberSize.height));
    centreVertically(*number, height);
    // Only gift types 2 and 3 have a badge. For other types the empty title also leads to an empty
    // frame, which removes a badge left by an earlier gift.
    std::string title = giftType == "2" ? "神秘" : giftType == "3" ? "口令" : "";
    badge->setTitle(title, UIControlState::Normal);
    if (!title.empty()) {
        badge->setFrame(
            CGRectMake(CGRectGetMaxX(number->frame()) + 4, 0, topViewTextSize(title, 11).width + 5, 16));
        centreVertically(*badge, height);
    } else {
        badge->setFrame(CGRectZero);
    }
    placeStatusAtRight(0);
    centreVertically(*status, height);
}

void TLFOrderListTopView::setModelReceiveGift(const Ref<NSObject>& gift)
{
    modelReceiveGift = gift;
    if (!gift)
        return;
    // The caption changes to the delivery number's wording before layoutGift, which measures it to
    // place everything to its right.
    if (auto caption = labOrderText.lock())
        caption->setText("配送单号:");
    if (auto number = labOrderID.lock())
        number->setText(OrderListByName::text(*gift, "orderShipid"));
    if (auto status = labOrderStatus.lock())
        status->setText(OrderListByName::text(*gift, "orderState"));
    layoutGift(OrderListByName::text(*gift, "giftType"));
}

void TLFOrderListTopView::setModelSendGift(const Ref<NSObject>& gift)
{
    modelSendGift = gift;
    if (!gift)
        return;
    // The gift is a plain object whose fields are read by name. A sent gift shows its order
    // number, where a received one shows the shipping number.
    if (auto number = labOrderID.lock())
        number->setText(OrderListByName::text(*gift, "orderId"));
    if (auto status = labOrderStatus.lock())
        status->setText(OrderListByName::text(*gift, "orderState"));
    layoutGift(OrderListByName::text(*gift, "giftType"));
}
