/*
 * Fills the goods part of an order card, either as a strip of pictures or as one picture with a
 * name and a line of text or counts under it. The fixed views are built once in initWithFrame, and
 * the setters then fill, show and hide them. The normal, split and trash setters turn their models
 * into Goods records and pass them to showGoods, which makes the strip's pictures anew. The top-up
 * and gift setters write straight into the single picture and the labels. As the setters share
 * these views, what a setter hides matters as much as what it shows.
 */
#include "src/orders/list/TLFOrderListMiddleView.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFOrderListMiddleView)

namespace {

// Goods pictures are 60 points square, 72 apart; the strip shows at most four in its frame.
constexpr double goodsPitch = 72;
constexpr double goodsSide = 60;
// Four pitches, 4 × 72, so the 12 point gap after the fourth picture is counted in.
constexpr double goodsStripMaxWidth = 288;

// Gives strip pictures and the single picture the same look. Interaction is off because the button
// serves just as an image holder, and touches on it then fall through to the views beneath.
void outlineGoodsPicture(TLBButton& picture)
{
    picture.userInteractionEnabled = false;
    picture.layer()->borderWidth = OrderDetailLayout::onePixel();
    picture.layer()->borderColor = ControlStyle::rgbColor(0, 0, 0, 0.1);
    picture.layer()->cornerRadius = 0;
}

// Makes a hidden label with no size: setModelSendGift measures the text and sets the frame, so a
// label shown without going through it would have no area.
Ref<TLBLabel> countLabel(double fontSize, const Ref<UIColor>& color)
{
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    label->setHidden(true);
    return label;
}

}

void TLFOrderListMiddleView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    // Widths come from the screen, not from the frame passed in, so the layout assumes a card as
    // wide as the screen.
    double width = ControlStyle::screenWidth();

    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectZero);
    strip->setBackgroundColor(UIColor::clearColor());
    strip->userInteractionEnabled = false;
    // With more than four goods the strip's frame stays 288 wide, but the fifth picture sits at x
    // = 288. Without clipping it is still drawn past the edge; clipping here would cut it off.
    strip->setClipsToBounds(false);
    addSubview(strip);
    // The member is weak and the superview owns the strip, hence addSubview comes first and later
    // users lock the reference before touching it. The same holds for goodsName, labTele and
    // btnPhone.
    viewGoods = strip;

    auto name = std::make_shared<UILabel>();
    // Starts 10 points right of the single picture, which ends at 15 + 60 = 75. On a 375 point
    // wide screen the name is 212 wide and leaves 78 points free at its right.
    name->initWithFrame(CGRectMake(85, 10, width - 163, 45));
    name->setFont(UIFont::systemFontOfSize(12));
    name->setTextColor(ControlStyle::darkGrey());
    name->setBackgroundColor(UIColor::clearColor());
    name->numberOfLines = 2;
    name->setTextAlignment(NSTextAlignment::Left);
    name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    addSubview(name);
    goodsName = name;

    auto tele = std::make_shared<UILabel>();
    tele->initWithFrame(CGRectMake(85, 40, width - 85, 40));
    tele->setFont(UIFont::systemFontOfSize(13));
    tele->setBackgroundColor(UIColor::clearColor());
    tele->setHidden(true);
    addSubview(tele);
    labTele = tele;

    auto phone = TLBButton::getWithFrame(CGRectMake(15, 15, goodsSide, goodsSide));
    outlineGoodsPicture(*phone);
    phone->setHidden(true);
    addSubview(phone);
    btnPhone = phone;

    labTotalNum = countLabel(14, ControlStyle::midGrey());
    labRemindNum = countLabel(14, ControlStyle::midGrey());
    labReceivedNum = countLabel(12, ControlStyle::red());
    for (auto& label : { labTotalNum, labRemindNum, labReceivedNum })
        addSubview(label);

    imgvSea = TLBImageView::getWithFrame(CGRectMake(85, 55, 57, 14), UIImage::imageNamed("biaoqian"));
    imgvSea->setHidden(true);
    addSubview(imgvSea);

    auto line = std::make_shared<UIImageView>();
    // Placed from the height given at initialisation, one point above the bottom edge, so the
    // frame passed in should already have the card's final height.
    line->initWithFrame(CGRectMake(15, frame.size.height - 1, width - 15, 1));
    line->setImage(UIImage::imageNamed("line"));
    addSubview(line);
}

// First hides the views of the single-picture setters, then lays out the strip. Name and tag
// belong to the case of exactly one goods, as there is room beside one picture but not beside
// several.
void TLFOrderListMiddleView::showGoods(const std::vector<Goods>& goods, const std::string& orderType)
{
    if (auto tele = labTele.lock())
        tele->setHidden(true);
    if (auto phone = btnPhone.lock())
        phone->setHidden(true);
    imgvSea->setHidden(true);
    auto strip = viewGoods.lock();
    if (goods.empty() || !strip)
        return;
    auto count = static_cast<double>(goods.size());
    // Two goods give 2 × 72 = 144 points; four or more give the fixed 288.
    strip->setFrame(CGRectMake(15, 15, goods.size() > 3 ? goodsStripMaxWidth : count * goodsPitch, goodsSide));
    if (auto name = goodsName.lock()) {
        name->setHidden(goods.size() != 1);
        if (goods.size() == 1)
            name->setText(goods.front().name);
    }
    // The tag stays hidden for several goods whatever the order type, because it sits at x = 85,
    // where the second picture would be.
    if (goods.size() == 1)
        imgvSea->setHidden(orderType != "14");
    // Works on a copy of the list, since removeFromSuperview changes the strip's own list of
    // subviews during the loop. Without the removal, pictures from the last order would pile up
    // under the new ones.
    auto old = strip->subviews();
    for (auto& subview : old)
        subview->removeFromSuperview();
    for (std::size_t index = 0; index < goods.size(); ++index) {
        auto picture = TLBButton::getWithFrame(
            CGRectMake(static_cast<double>(index) * goodsPitch, 0, goodsSide, goodsSide));
        picture->setBackgroundColor(UIColor::clearColor());
        outlineGoodsPicture(*picture);
        // Goods without a picture address keep their place in the row as an outlined, empty
        // square.
        if (!goods[index].imageURL.empty())
            picture->setImageURL(goods[index].imageURL);
        strip->addSubview(picture);
    }
}

// A null order, like one with no products, ends up as an empty goods list with an empty order
// type.
void TLFOrderListMiddleView::setOrderNormal(const Ref<TLOrderListBaseModel>& order)
{
    orderNormal = order;
    std::vector<Goods> goods;
    if (order) {
        for (auto& product : order->orderProducts)
            goods.push_back({ product->prodName, product->imageurl });
    }
    showGoods(goods, order ? order->ordertype : std::string());
}

void TLFOrderListMiddleView::setOrderChaiDan(const Ref<TLOrderListBaseModel>& order)
{
    orderChaiDan = order;
    std::vector<Goods> goods;
    // The emptiness check has to come before back(), which is undefined on an empty vector.
    if (order && !order->ships.empty()) {
        for (auto& product : order->ships.back()->shipProducts)
            goods.push_back({ product->prodName, product->imageurl });
    }
    showGoods(goods, order ? order->ordertype : std::string());
}

void TLFOrderListMiddleView::setOrderTrash(const Ref<TLHSZOrderListModel>& order)
{
    orderTrash = order;
    std::vector<Goods> goods;
    if (order && !order->shipGroups.empty()) {
        for (auto& product : order->shipGroups.back()->products)
            goods.push_back({ product->name, product->imgUrl });
    }
    // The strip takes its place before anything else, empty while there are no goods.
    if (auto strip = viewGoods.lock())
        strip->setFrame(CGRectMake(15, 15, static_cast<double>(std::min<std::size_t>(goods.size(), 4)) * goodsPitch,
            goodsSide));
    // For a non-empty list this sets the same frame again: 2 goods give 144 both times, 6 give
    // 288. The frame set above counts when there are no goods, because showGoods then returns
    // before it reaches the strip's frame.
    showGoods(goods, order ? order->orderType : std::string());
}

// Keeps the order even when it is null, but then leaves the views as they are. The number is
// masked before it reaches the label.
void TLFOrderListMiddleView::setOrderMobile(const Ref<TLMobileListModel>& order)
{
    orderMobile = order;
    if (!order)
        return;
    imgvSea->setHidden(true);
    if (auto name = goodsName.lock()) {
        name->setHidden(false);
        name->setText(order->skuName);
    }
    if (auto tele = labTele.lock()) {
        tele->setText("手机号码:" + PersonalNumberMask::phone(order->mobile));
        tele->setHidden(false);
    }
    if (auto phone = btnPhone.lock()) {
        phone->setHidden(false);
        if (!order->skuThumbImgUrl.empty())
            phone->setImageURL(order->skuThumbImgUrl);
    }
}

// Reads the gift by key, as it has no typed model here. An empty product list and a null last
// element both give empty texts, so callers need no check beyond the one for an empty picture
// address.
TLFOrderListMiddleView::Goods TLFOrderListMiddleView::lastGiftGoods(const NSObject& gift)
{
    auto products = OrderListByName::objects(gift, "productInfos");
    if (products.empty() || !products.back())
        return {};
    return { OrderListByName::text(*products.back(), "name"), OrderListByName::text(*products.back(), "imgUrl") };
}

void TLFOrderListMiddleView::setModelReceiveGift(const Ref<NSObject>& gift)
{
    modelReceiveGift = gift;
    auto phone = btnPhone.lock();
    auto name = goodsName.lock();
    auto tele = labTele.lock();
    if (!gift || !phone || !name || !tele)
        return;
    phone->setHidden(false);
    imgvSea->setHidden(true);
    name->setHidden(false);
    auto description = OrderListByName::text(*gift, "mysteriousGiftDes");
    // Three conditions must hold together: gift type "2", a state other than completed, and a
    // description to show. If the description is empty, the gift is shown by its goods, even while
    // unopened.
    bool isUnopenedMystery = OrderListByName::text(*gift, "giftType") == "2"
        && OrderListByName::text(*gift, "orderState") != "已完成" && !description.empty();
    if (isUnopenedMystery) {
        phone->setImage(UIImage::imageNamed("MT_Recieve_gift_good"), UIControlState::Normal);
        name->setText(description);
        name->setTextColor(ControlStyle::rgbColor(255, 128, 0));
    } else {
        auto goods = lastGiftGoods(*gift);
        if (!goods.imageURL.empty())
            phone->setImageURL(goods.imageURL);
        name->setText(goods.name);
        // Each branch sets the colour, since the label would otherwise keep the orange of a
        // mystery gift shown before.
        name->setTextColor(ControlStyle::darkGrey());
    }
    tele->setText("领取时间:" + OrderListByName::text(*gift, "submitTime"));
    tele->setTextColor(ControlStyle::darkGrey());
    tele->setHidden(false);
}

void TLFOrderListMiddleView::setModelSendGift(const Ref<NSObject>& gift)
{
    modelSendGift = gift;
    auto phone = btnPhone.lock();
    auto name = goodsName.lock();
    if (!gift || !phone || !name)
        return;
    imgvSea->setHidden(true);
    auto goods = lastGiftGoods(*gift);
    phone->setHidden(false);
    if (!goods.imageURL.empty())
        phone->setImageURL(goods.imageURL);
    name->setHidden(false);
    name->setText(goods.name);

    // The counts in one row under the name, each sized to its text, the numbers in red.
    auto font = UIFont::systemFontOfSize(14);
    auto red = ControlStyle::red();
    struct Count {
        TLBLabel& label;
        std::string text;
        NSRange number;
    };
    auto total = "共" + OrderListByName::text(*gift, "totalAmount") + "份";
    auto remaining = "剩余" + OrderListByName::text(*gift, "remainAmount") + "份";
    auto received = OrderListByName::text(*gift, "receiptorAmount") + "人领取";
    // Ranges count UTF-16 units, not bytes: "共5份" is 3 units but 7 bytes in UTF-8, so
    // std::string::size would colour the wrong part.
    auto length = [](const std::string& text) { return Text::utf16Length(text); };
    // Each range cuts the fixed characters off. "共5份" has length 3 and gives (1, 1), the "5";
    // "剩余12份" has length 5 and gives (2, 2), the "12". The received text is red from end to end.
    Count counts[] = {
        { *labTotalNum, total, NSMakeRange(1, length(total) - 2) },
        { *labRemindNum, remaining, NSMakeRange(2, length(remaining) - 3) },
        { *labReceivedNum, received, NSMakeRange(0, length(received)) },
    };
    double x = name->frame().origin.x;
    double y = CGRectGetMaxY(name->frame()) + 5;
    for (auto& count : counts) {
        count.label.setText(count.text);
        // Colouring takes a font too, so the received label is told apart by address and passes
        // its own 12 point font; the other two use 14.
        count.label.setTextColor(red, &count.label == labReceivedNum.get() ? count.label.font() : font, count.number);
        auto size = OrderDetailLayout::measure(count.text, font, OrderDetailLayout::unlimited);
        count.label.setFrame(CGRectMake(x, y, size.width, size.height));
        // The next label starts 5 points after the measured end of this one, so a longer number
        // pushes the rest to the right.
        x += size.width + 5;
    }
    // strtoll gives 0 for an empty or non-numeric total, which therefore counts as having no
    // total.
    bool hasCounts = std::strtoll(OrderListByName::text(*gift, "totalAmount").c_str(), nullptr, 10) != 0;
    for (auto& label : { labTotalNum, labRemindNum, labReceivedNum })
        label->setHidden(!hasCounts);
    // Any text other than "N" counts as split, an empty one included.
    bool isSplit = OrderListByName::text(*gift, "isSplit") != "N";
    labRemindNum->setHidden(!isSplit);
    labReceivedNum->setHidden(!isSplit);
}
