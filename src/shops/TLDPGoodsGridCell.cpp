/*
 * Draws one row of the goods grid as two cards and reports which good was tapped. initWithStyle
 * builds both cards once through makeCard; after that setItems only refills them, so it needs
 * initWithStyle to have run. The link between a card and its data is the card's tag, which is the
 * index of its good in _items: fill writes the good into the card, and didSelectItem reads the tag
 * back to find the same good for the delegate.
 */
#include "src/shops/TLDPGoodsGridCell.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/shops/ShopValues.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PromotionIcon.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDPGoodsGridCell)

namespace {

constexpr long badgeCount = 3;

// The 30 points are three gaps of 10: left edge, middle and right edge. On a 320-point screen a
// card is 145 wide, the left one spanning 10 to 155 and the right one 165 to 310.
double cardWidth() { return (ShopValues::screenWidth() - 30) / 2; }

Ref<UILabel> makeLabel(const CGRect& frame)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    return label;
}

}

std::string TLDPGoodsGridCell::priceText(const Json& good)
{
    auto lowest = JsonField::description(good, "lowestSalePrice");
    auto highest = JsonField::description(good, "highestSalePrice");
    // One bound alone is the price: a range with a missing end would read "￥-99" or "￥59-".
    if (lowest.empty() != highest.empty())
        return "￥" + (lowest.empty() ? highest : lowest);
    // Comparing as decimals makes "59" and "59.0" one price, shown as "￥59", while "59" and "99"
    // give "￥59-99". If either text is not a number, the texts themselves are compared; two empty
    // ones count as equal and leave just "￥".
    auto low = Decimal::fromString(lowest);
    auto high = Decimal::fromString(highest);
    bool isEqual = low.isNaN() || high.isNaN() ? lowest == highest : low == high;
    return isEqual ? "￥" + lowest : "￥" + lowest + "-" + highest;
}

std::string TLDPGoodsGridCell::badgeImageName(int promType) { return promotionIconName(promType); }

void TLDPGoodsGridCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double w = cardWidth();
    imageViewLeft = TLBImageView::getTypeI10WithFrame(CGRectMake(0, 0, w, w));
    imageViewRight = TLBImageView::getWithFrame(CGRectMake(0, 0, w, w));
    imageViewRight->setBackgroundColor(UIColor::whiteColor());
    // The pictures must exist before this call, which puts them into the cards; the labels are the
    // other way round, created by makeCard and handed back through its reference parameters.
    controlLeft = makeCard(10, 0, imageViewLeft, titleLabelLeft, priceLabelLeft);
    controlRight = makeCard(ShopValues::screenWidth() / 2 + 5, 1, imageViewRight, titleLabelRight, priceLabelRight);
}

// Builds one card and stores its new title and price labels in the caller's members. The review
// label and the badges get no member, so fill finds them again by tag.
Ref<UIControl> TLDPGoodsGridCell::makeCard(
    double x, long tag, const Ref<TLBImageView>& picture, Ref<UILabel>& title, Ref<UILabel>& price)
{
    double w = cardWidth();
    auto card = std::make_shared<UIControl>();
    card->initWithFrame(CGRectMake(x, 5, w, w + 80));
    // Must be the good's index in _items, 0 or 1. These values also stay clear of the tags inside
    // the card, 10 to 12 for badges and 100 for the review count, which are looked up from the
    // card itself.
    card->tag = tag;
    card->setBackgroundColor(ControlStyle::rgbColor(248, 248, 248));
    card->layer()->borderWidth = 0.5;
    card->layer()->borderColor = ControlStyle::borderGrey();
    card->addTarget(self<TLDPGoodsGridCell>(), &TLDPGoodsGridCell::didSelectItem, UIControlEvents::TouchUpInside);
    card->addSubview(picture);
    title = makeLabel(CGRectMake(5, w + 5, w - 10, 30));
    title->numberOfLines = 2;
    title->setFont(UIFont::systemFontOfSize(12));
    card->addSubview(title);
    price = makeLabel(CGRectMake(0, w + 35, w, 20));
    price->setFont(UIFont::boldSystemFontOfSize(14));
    price->setTextColor(ControlStyle::red());
    card->addSubview(price);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(8, w + 61, 10, 10));
    icon->setImage(UIImage::imageNamed("pl0317.png"));
    card->addSubview(icon);
    auto reviews = makeLabel(CGRectMake(27, w + 55, 180, 20));
    reviews->tag = reviewCountTag;
    reviews->setFont(UIFont::systemFontOfSize(11));
    reviews->setTextColor(UIColor::grayColor());
    reviews->setText("0人评价");
    card->addSubview(reviews);
    // Added after the picture so that the badges lie on top of it, at x 5, 25 and 45.
    for (long index = 0; index < badgeCount; ++index) {
        auto badge = std::make_shared<UIImageView>();
        badge->initWithFrame(CGRectMake(5 + 20 * index, 5, 15, 15));
        badge->tag = firstBadgeTag + index;
        card->addSubview(badge);
    }
    contentView()->addSubview(card);
    return card;
}

void TLDPGoodsGridCell::setItems(const Json& items)
{
    if (items == _items)
        return;
    // Replaced before the checks below, so taps are judged against the new value even when nothing
    // is redrawn. Anything but an array becomes an empty one, and didSelectItem then ignores both
    // cards.
    _items = items.is_array() ? items : Json::array();
    if (_items.empty())
        return;
    if (!_items[0].is_object())
        return;
    fill(*controlLeft, *imageViewLeft, *titleLabelLeft, *priceLabelLeft, _items[0]);
    // Hidden first and shown again only for a second object, so a row that held two goods before
    // does not keep its old right card.
    controlRight->setHidden(true);
    if (_items.size() >= 2 && _items[1].is_object()) {
        controlRight->setHidden(false);
        fill(*controlRight, *imageViewRight, *titleLabelRight, *priceLabelRight, _items[1]);
    }
}

void TLDPGoodsGridCell::fill(UIControl& card, TLBImageView& picture, UILabel& title, UILabel& price, const Json& good)
{
    picture.setImageURL(JsonField::text(good, "productImgURL"));
    title.setText(JsonField::text(good, "goodsName"));
    price.setText(priceText(good));
    if (auto reviews = std::dynamic_pointer_cast<UILabel>(card.viewWithTag(reviewCountTag)))
        reviews->setText(TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(good, "evaluatecount")) + "人评价");
    auto promotions = ShopValues::array(good, "promList");
    // Goes through the badge slots rather than the promotions: with two promotions the third slot
    // is given an empty name, and a fourth promotion is not shown.
    for (long index = 0; index < badgeCount; ++index) {
        auto badge = std::dynamic_pointer_cast<UIImageView>(card.viewWithTag(firstBadgeTag + index));
        if (!badge)
            continue;
        std::string name;
        if (static_cast<size_t>(index) < promotions.size())
            name = badgeImageName(JsonField::intValue(promotions[static_cast<size_t>(index)], "promType"));
        badge->setImageNamed(name);
    }
}

void TLDPGoodsGridCell::didSelectItem(UIControl& card)
{
    // Keeps the cell alive until the end of the call, even if the delegate drops the last other
    // reference to it.
    auto protectedSelf = self<TLDPGoodsGridCell>();
    if (card.tag < 0 || static_cast<size_t>(card.tag) >= _items.size())
        return;
    // A copy, because the delegate may call setItems and replace _items while it still reads the
    // good.
    Json good = _items[static_cast<size_t>(card.tag)];
    if (auto listener = delegate.lock())
        listener->dpGoodsGridCell(*this, good);
}
