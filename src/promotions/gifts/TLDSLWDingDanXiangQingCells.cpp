/*
 * Draws the rows of a sent gift order's detail table: steps, state and amount, shop, goods,
 * parcels, phone, payment method and order facts. The rows build on two base cells, one with a
 * single white panel and one with a grey band above the white part. A drawing method first clears
 * its panel through resetPanel or resetPanels and then adds fresh labels and buttons, so it can
 * run again on a reused cell. Taps go from a button to a click method of the cell and on to a
 * weakly held delegate. Which product or parcel was tapped travels in the button's tag and in
 * parcelIndex, both set before the tap.
 */
#include "src/promotions/gifts/TLDSLWDingDanXiangQingCells.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/promotions/gifts/TLSLWOrderDetailModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCSLWPanelCell)
TULO_REGISTER_CLASS(TLCSLWBandedCell)
TULO_REGISTER_CLASS(TLCSLWBuZhouTuCell)
TULO_REGISTER_CLASS(TLCSLWZhuangTJinECell)
TULO_REGISTER_CLASS(TLCSLWDianPuNameCell)
TULO_REGISTER_CLASS(TLCSLWWeiChaiDanListCell)
TULO_REGISTER_CLASS(TLCSLWYiChaiDanListCell)
TULO_REGISTER_CLASS(TLCSLWYiChaiDanNoUserListCell)
TULO_REGISTER_CLASS(TLCSLWPhoneCell)
TULO_REGISTER_CLASS(TLCSLWZhiFuFangShiCell)
TULO_REGISTER_CLASS(TLCSLWDingDanXXCell)

namespace {

// Layout is measured against the screen width, not the cell's own bounds, so a row has to span the
// whole screen for the right-aligned parts to land inside it.
double detailCellWidth() { return ControlStyle::screenWidth(); }
Ref<UIColor> detailCellDark() { return ControlStyle::darkGrey(); }
Ref<UIColor> detailCellGreyText() { return ControlStyle::placeholderGrey(); }
Ref<UIColor> detailCellLightGreyColour() { return ControlStyle::lightGrey(); }
Ref<UIColor> detailCellGreen() { return ControlStyle::rgbColor(58, 161, 26); }
Ref<UIColor> detailCellDarkRed() { return ControlStyle::rgbColor(199, 0, 0); }
Ref<UIColor> detailCellRed() { return UIColor::redColor(); }

Ref<UIImageView> detailCellSeparator(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(GiftViews::bundlePNG("line"));
    return line;
}

// The view starts with an empty frame and shows nothing until a reset gives it the row's size.
Ref<UIView> detailCellWhiteView()
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectZero);
    view->setBackgroundColor(UIColor::whiteColor());
    return view;
}

// The picture, price, quantity and name of a goods line, in a panel whose right part is `inset` narrower.
void detailCellDrawGoods(
    UIView& panel, const TLProductInfosModel& product, double inset, const TLBControlAction& pictureAction, long tag)
{
    // Right-hand positions are counted from the screen width, so a narrower panel passes the
    // difference as inset. On a 320 wide screen with inset 0 the price starts at 226 and ends at
    // 306, 14 short of the edge.
    double w = detailCellWidth();
    auto picture = TLBButton::getWithFrame(CGRectMake(14, 15, 60, 60), pictureAction);
    picture->setBackgroundColor(UIColor::blueColor());
    picture->setImageURL(product.imgUrl);
    // The tag is what a click method reads back as the product's index, so it must match the
    // product drawn here.
    picture->tag = tag;
    panel.addSubview(picture);
    auto price
        = GiftViews::label(CGRectMake(w - 94 - inset, 16, 80, 15), "￥" + product.price, detailCellDark(), 12, true);
    price->setTextAlignment(NSTextAlignment::Right);
    panel.addSubview(price);
    auto quantity
        = GiftViews::label(CGRectMake(w - 94 - inset, 31, 80, 15), "x" + product.quantity, detailCellGreyText(), 12);
    quantity->setTextAlignment(NSTextAlignment::Right);
    panel.addSubview(quantity);
    // The name starts at 84 and ends exactly where the price column begins: at width 320 and inset
    // 0 it is 142 wide and stops at 226. Changing the price column's position means changing this
    // width too.
    double nameWidth = w - 178 - inset;
    // Only the height is taken from the measurement; the label below is given the full name and is
    // bounded by this frame.
    auto height = GiftViews::trunk(product.name, "...", nameWidth, 12, 2).height;
    auto name = GiftViews::label(CGRectMake(84, 15, nameWidth, height), product.name, detailCellDark(), 12);
    name->numberOfLines = 0;
    name->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    panel.addSubview(name);
}

}

// MARK: - Panels

void TLCSLWPanelCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The panel is created once per cell and kept across reuse; only its content is replaced.
    // resetPanel dereferences it, so this method has to run before any drawing.
    viewBg_ = detailCellWhiteView();
    contentView()->addSubview(viewBg_);
}

// Empties the panel and sizes it for the row about to be drawn. Without the removal a reused cell
// would show the previous row's labels and buttons beneath the new ones. The returned reference
// points at a view the cell owns.
UIView& TLCSLWPanelCell::resetPanel(double height)
{
    viewBg_->setFrame(CGRectMake(0, 0, detailCellWidth(), height));
    OrderDetailLayout::removeAllSubviews(*viewBg_);
    return *viewBg_;
}

void TLCSLWBandedCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    viewHBg_ = std::make_shared<UIView>();
    viewHBg_->initWithFrame(CGRectZero);
    viewHBg_->setBackgroundColor(ControlStyle::listBackground());
    contentView()->addSubview(viewHBg_);
    viewWBg_ = detailCellWhiteView();
    contentView()->addSubview(viewWBg_);
}

// Splits the row into a 10 point band and the white part under it, and returns the white part.
// Positions in that part start below the band, so its height is 10 less than the row's: a 44 point
// row leaves 34, and its last point is at 33, which callers write as hCell - 11.
UIView& TLCSLWBandedCell::resetPanels(double height)
{
    double w = detailCellWidth();
    viewHBg_->setFrame(CGRectMake(0, 0, w, 10));
    viewWBg_->setFrame(CGRectMake(0, 10, w, height - 10));
    OrderDetailLayout::removeAllSubviews(*viewHBg_);
    OrderDetailLayout::removeAllSubviews(*viewWBg_);
    viewHBg_->addSubview(detailCellSeparator(CGRectMake(0, 1, w, 1)));
    viewHBg_->addSubview(detailCellSeparator(CGRectMake(0, 9, w, 1)));
    return *viewWBg_;
}

// MARK: - Steps

void TLCSLWBuZhouTuCell::buZhouTuCell(
    const std::vector<Ref<TLSLWGroupnodesModel>>& steps, long long process, double hCell)
{
    auto& panel = resetPanel(hCell);
    double w = detailCellWidth();
    panel.addSubview(detailCellSeparator(CGRectMake(0, 0, w, 1)));
    // With no steps there is no column width to compute, so the row ends up with just its top
    // line.
    if (steps.empty())
        return;
    // Steps share the width equally. With four steps at width 320 a column is 80, so the third
    // starts at 160 and its circle, 20 wide, starts at 190.
    double column = w / static_cast<double>(steps.size());
    for (size_t index = 0; index < steps.size(); ++index) {
        double x = static_cast<double>(index) * column;
        // process counts the steps reached, while index starts at 0: a process of 2 colours steps
        // 1 and 2 green and leaves the rest grey. The cast keeps the comparison signed, so zero or
        // a negative process colours none.
        auto colour = static_cast<long long>(index) < process ? detailCellGreen() : detailCellLightGreyColour();
        auto bar = std::make_shared<UIView>();
        bar->initWithFrame(CGRectMake(x, 54, column, 2));
        bar->setBackgroundColor(colour);
        panel.addSubview(bar);
        // A null step still keeps its column, bar and number; only its name stays blank.
        auto name = GiftViews::label(
            CGRectMake(x, 24, column, 12), steps[index] ? steps[index]->name : std::string(), colour, 12, true);
        name->setTextAlignment(NSTextAlignment::Center);
        panel.addSubview(name);
        // The circle is added after the bar of its column so that it covers the bar's middle, and
        // a corner radius of half its side makes it round.
        auto circle = std::make_shared<UIView>();
        circle->initWithFrame(CGRectMake(x + column / 2 - 10, 44, 20, 20));
        circle->setBackgroundColor(colour);
        circle->layer()->cornerRadius = 10;
        circle->layer()->borderWidth = 1;
        circle->layer()->borderColor = colour;
        auto number
            = GiftViews::label(CGRectMake(0, 0, 20, 20), std::to_string(index + 1), UIColor::whiteColor(), 15, true);
        number->setTextAlignment(NSTextAlignment::Center);
        circle->addSubview(number);
        panel.addSubview(circle);
    }
}

// MARK: - State and amount

void TLCSLWZhuangTJinECell::zhuangTJinECell(const Json& values, double hCell)
{
    auto& panel = resetPanels(hCell);
    double w = detailCellWidth();
    // Centres 12 point text in the white part, which is 10 shorter than the row.
    double y = (hCell - 10 - 12) / 2;
    auto font = UIFont::systemFontOfSize(12);
    auto amountText = "￥" + TLBMoneyCompute::readableAmount(values, "orderAmount");
    // The line is laid out from both ends: the amount and its caption are measured and placed from
    // the right, the state caption from the left, and the state text gets what remains.
    auto amountWidth = GiftViews::oneLine(amountText, font).width;
    double amountX = w - 15 - amountWidth;
    panel.addSubview(GiftViews::label(CGRectMake(amountX, y, amountWidth, 12), amountText, detailCellRed(), 12));
    auto amountCaptionWidth = GiftViews::oneLine("订单金额:", font).width;
    double amountCaptionX = amountX - 10 - amountCaptionWidth;
    panel.addSubview(
        GiftViews::label(CGRectMake(amountCaptionX, y, amountCaptionWidth, 12), "订单金额:", detailCellDark(), 12));
    auto stateCaptionWidth = GiftViews::oneLine("订单状态:", font).width;
    panel.addSubview(GiftViews::label(CGRectMake(15, y, stateCaptionWidth, 12), "订单状态:", detailCellDark(), 12));
    double stateX = 15 + stateCaptionWidth + 10;
    // The state stops 10 short of the amount's caption. If that caption starts at 190 and the
    // state at 80, the width is 100; a long amount can use up the gap, and the lower bound of 0
    // then prevents a negative width.
    panel.addSubview(GiftViews::label(CGRectMake(stateX, y, std::max(0.0, amountCaptionX - 10 - stateX), 12),
        JsonField::textOrNumber(values, "orderstate"), detailCellRed(), 12));
    panel.addSubview(detailCellSeparator(CGRectMake(0, hCell - 11, w, 1)));
}

// MARK: - Shop

void TLCSLWDianPuNameCell::dianPuNameCell(const Json& values, double hCell)
{
    auto& panel = resetPanel(hCell);
    double w = detailCellWidth();
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(14, (hCell - 16) / 2, 16, 16));
    // Only the exact value "Y" selects the first icon; anything else, an absent flag included,
    // gets the ordinary one.
    icon->setImage(
        UIImage::imageNamed(JsonField::textOrNumber(values, "isTulo") == "Y" ? "icon_dianpu_tuluo" : "icon_dianpu"));
    panel.addSubview(icon);
    panel.addSubview(GiftViews::label(CGRectMake(38, (hCell - 16) / 2, w - 53, 16),
        JsonField::textOrNumber(values, "bbcShopName") + "(共" + JsonField::textOrNumber(values, "totalAmount") + "份)",
        detailCellDark(), 16));
    // A clear button over the whole row makes the icon and the name tappable as one; it has to be
    // added after them to lie on top.
    auto button = TLBButton::getWithFrame(
        CGRectMake(0, 0, w, hCell), { self<TLCSLWDianPuNameCell>(), &TLCSLWDianPuNameCell::btnClick });
    button->setBackgroundColor(UIColor::clearColor());
    panel.addSubview(button);
    panel.addSubview(detailCellSeparator(CGRectMake(14, hCell - 1, w - 14, 1)));
}

void TLCSLWDianPuNameCell::btnClick(UIControl&)
{
    // The delegate is held weakly, so a tap that arrives after the screen is gone does nothing.
    if (auto listener = delegate.lock())
        listener->enterDianPu();
}

// MARK: - Goods of an unsplit gift

void TLCSLWWeiChaiDanListCell::weiChaiDanListCell(
    const Ref<TLProductInfosModel>& product, const Ref<TLShippingInfoModel>&, long tag, double hCell)
{
    auto& panel = resetPanel(hCell);
    // A missing product leaves a blank row without a button, so it cannot be tapped.
    if (!product)
        return;
    // The picture gets an empty action because the clear button added afterwards lies over it and
    // takes the tap for picture and name alike. That button ends 85 short of the right edge, so
    // most of the price column does not react.
    TLBControlAction none;
    detailCellDrawGoods(panel, *product, 0, none, tag);
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, detailCellWidth() - 85, hCell),
        { self<TLCSLWWeiChaiDanListCell>(), &TLCSLWWeiChaiDanListCell::btnClick });
    button->setBackgroundColor(UIColor::clearColor());
    button->tag = tag;
    panel.addSubview(button);
}

void TLCSLWWeiChaiDanListCell::btnClick(UIControl& sender)
{
    // The product index comes from the button's tag, the parcel index from the cell's field. The
    // drawing method above does not set that field.
    if (auto listener = delegate.lock())
        listener->enterShangPinXiangQing(static_cast<long>(sender.tag), parcelIndex);
}

// MARK: - Parcels of a split gift

Ref<UIView> TLCSLWYiChaiDanListCell::drawParcel(
    const TLShippingInfoModel& parcel, long giftRow, long goodRow, double boxHeight)
{
    // Remembered for productClick, whose button tag is already taken by the product index. This
    // method does not clear the panel, so callers reset it first.
    parcelIndex = giftRow;
    auto& panel = *viewBg_;
    double w = detailCellWidth();
    auto font = UIFont::systemFontOfSize(12);
    // Rows count from 0 but the shown number from 1, so giftRow 0 reads 礼物1.
    auto number = "礼物" + std::to_string(giftRow + 1);
    auto numberWidth = GiftViews::oneLine(number, font).width;
    panel.addSubview(GiftViews::label(CGRectMake(14, 0, numberWidth, 12), number, detailCellDark(), 12));
    auto stateWidth = GiftViews::oneLine(parcel.shippingState, font).width;
    double stateX = w - 14 - stateWidth;
    panel.addSubview(
        GiftViews::label(CGRectMake(stateX, 0, stateWidth, 12), parcel.shippingState, detailCellRed(), 12));
    // The delivery number fills the space between the gift number and the right-aligned state,
    // with 10 free on both sides, and shrinks to zero width rather than below it.
    double idX = 14 + numberWidth + 10;
    panel.addSubview(GiftViews::label(CGRectMake(idX, 0, std::max(0.0, stateX - 10 - idX), 12),
        "配送单号: " + parcel.shippingId, detailCellDark(), 12));
    // The heading line is already drawn at this point; a null result tells the caller there is no
    // box to add to.
    if (parcel.productInfos.empty())
        return nullptr;
    // An index outside the product list falls back to the first product: row 5 of a parcel with
    // two products draws product 0. The sign is tested before the cast, since a negative number
    // would turn into a huge unsigned one.
    auto index
        = goodRow >= 0 && static_cast<size_t>(goodRow) < parcel.productInfos.size() ? static_cast<size_t>(goodRow) : 0;
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(14, 27, w - 28, boxHeight));
    box->layer()->cornerRadius = 1;
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = ControlStyle::rgbColor(176, 176, 176);
    panel.addSubview(box);
    // The box is 28 narrower than the screen, hence the inset of 28: at width 320 the box is 292
    // wide and the price ends at 278, again 14 from the edge. The tag is the index really drawn,
    // not goodRow. A null product leaves the box empty, but it is still returned.
    if (auto& product = parcel.productInfos[index])
        detailCellDrawGoods(*box, *product, 28,
            { self<TLCSLWYiChaiDanListCell>(), &TLCSLWYiChaiDanListCell::productClick }, static_cast<long>(index));
    return box;
}

void TLCSLWYiChaiDanListCell::yiChaiDanListCell(
    const Ref<TLShippingInfoModel>& parcel, long giftRow, long goodRow, double hCell)
{
    resetPanel(hCell);
    if (!parcel)
        return;
    // The goods take the upper 95 points of the box; the remaining 57 hold the receiver and the
    // tracking button.
    auto box = drawParcel(*parcel, giftRow, goodRow, 152);
    if (!box)
        return;
    double w = detailCellWidth();
    box->addSubview(detailCellSeparator(CGRectMake(10, 95, w - 48, 1)));
    bool hasTracking = parcel->isShowShipHistoryButton == "Y";
    if (hasTracking) {
        auto frame = std::make_shared<UILabel>();
        frame->initWithFrame(CGRectMake(w - 110, 110, 72, 27));
        frame->setText("订单跟踪");
        frame->setFont(UIFont::systemFontOfSize(13));
        frame->setTextColor(detailCellDarkRed());
        frame->setTextAlignment(NSTextAlignment::Center);
        frame->layer()->cornerRadius = 5;
        frame->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
        frame->layer()->borderColor = detailCellDarkRed();
        // The button takes over the title's frame while that is still in the box's coordinates.
        // Only afterwards is the title moved to the button's own bounds, so these steps cannot be
        // swapped.
        auto button = TLBButton::getWithFrame(
            frame->frame(), { self<TLCSLWYiChaiDanListCell>(), &TLCSLWYiChaiDanListCell::trackingClick });
        button->setBackgroundColor(UIColor::clearColor());
        // This tag is the parcel's index, unlike the picture's tag, which is a product index;
        // trackingClick passes it on as the parcel to follow.
        button->tag = giftRow;
        box->addSubview(button);
        // The framed title only shows; the button under it takes the tap.
        frame->setFrame(button->bounds());
        frame->userInteractionEnabled = false;
        button->addSubview(frame);
    }
    // With a tracking button the text ends 15 before it: at width 320 the text stops at 195 and
    // the button starts at 210. Without one it runs on towards the box's right edge.
    auto receiver = GiftViews::label(CGRectMake(10, 118, hasTracking ? w - 135 : w - 56, 13),
        "“" + parcel->receiptor + "” 已领取", detailCellDark(), 13);
    receiver->setTextAlignment(NSTextAlignment::Right);
    box->addSubview(receiver);
}

void TLCSLWYiChaiDanListCell::productClick(UIControl& sender)
{
    // Passes on two indexes: the product within its parcel from the tag, and the parcel as
    // drawParcel stored it.
    if (auto listener = delegate.lock())
        listener->enterShangPinXiangQing(static_cast<long>(sender.tag), parcelIndex);
}

void TLCSLWYiChaiDanListCell::trackingClick(UIControl& sender)
{
    if (auto listener = delegate.lock())
        listener->enterDingDanGenZong(static_cast<long>(sender.tag));
}

void TLCSLWYiChaiDanNoUserListCell::yiChaiDanNoUserListCell(
    const Ref<TLShippingInfoModel>& parcel, long giftRow, long goodRow, double hCell)
{
    // The reset comes before the null check, so a missing parcel shows an empty row instead of the
    // reused cell's old content.
    resetPanel(hCell);
    // A box of 95 points is just the goods part of the claimed parcel's box; the returned box is
    // not needed, as no receiver or tracking is added.
    if (parcel)
        drawParcel(*parcel, giftRow, goodRow, 95);
}

// MARK: - Phone, payment and facts

void TLCSLWPhoneCell::phoneCell(double hCell)
{
    auto& panel = resetPanel(hCell);
    double w = detailCellWidth();
    panel.addSubview(detailCellSeparator(CGRectMake(14, 1, w - 14, 1)));
    // The button is 136 wide and ends 15 from the right edge; only the button reacts, not the
    // whole row as in the shop cell.
    auto button = TLBButton::getTypeB40WithFrame(CGRectMake(w - 151, (hCell - 28) / 2, 136, 28),
        { self<TLCSLWPhoneCell>(), &TLCSLWPhoneCell::btnClick }, "客服电话");
    button->setImage(UIImage::imageNamed("icon_dianhua_small"), UIControlState::Normal);
    panel.addSubview(button);
}

void TLCSLWPhoneCell::btnClick(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->phoneKeHu();
}

void TLCSLWZhiFuFangShiCell::zhiFuFangShiCell(const std::string& payType, double hCell)
{
    auto& panel = resetPanels(hCell);
    double w = detailCellWidth();
    panel.addSubview(GiftViews::label(CGRectMake(14, 17, w - 30, 15), "支付方式", detailCellDark(), 15, true));
    panel.addSubview(GiftViews::label(CGRectMake(14, 54, w - 28, 13), payType, detailCellDark(), 13));
}

void TLCSLWDingDanXXCell::dingDanXinXiCell(const Json& values, double hCell)
{
    auto& panel = resetPanels(hCell);
    double w = detailCellWidth();
    panel.addSubview(GiftViews::label(CGRectMake(14, 17, w - 30, 15), "订单信息", detailCellDark(), 15, true));
    struct Fact {
        double y;
        const char* caption;
        std::string value;
    };
    // The rows are 23 points apart with positions written out by hand, so a further fact needs its
    // own y and a row height that has room for it.
    Fact facts[] = {
        { 54, "订单编号:", JsonField::textOrNumber(values, "orderId") },
        { 77, "下单时间:", JsonField::textOrNumber(values, "submitTime") },
        { 100, "商品金额:", "￥" + TLBMoneyCompute::readableAmount(values, "orderAmount") },
        { 123, "运费:", "￥" + TLBMoneyCompute::readableAmount(values, "shippingAmount") },
        { 146, "应付金额:", "￥" + TLBMoneyCompute::readableAmount(values, "needPayAmount") },
    };
    // The loop must go by reference, because the amount to pay is recognised by its address as
    // element 4 and drawn in red. Inserting a fact before it would move the red to the wrong line
    // unless that index changes as well.
    for (auto& fact : facts) {
        panel.addSubview(GiftViews::label(CGRectMake(14, fact.y, 90, 13), fact.caption, detailCellDark(), 13));
        panel.addSubview(GiftViews::label(CGRectMake(104, fact.y, w - 118, 13), fact.value,
            &fact == &facts[4] ? detailCellRed() : detailCellDark(), 13));
    }
    panel.addSubview(detailCellSeparator(CGRectMake(0, hCell - 11, w, 1)));
}
