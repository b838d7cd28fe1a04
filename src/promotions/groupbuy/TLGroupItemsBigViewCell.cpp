/*
 * Builds a large group-buy card and fills it from one JSON record. Construction stores the record,
 * creates the views and then runs the same fill that a reused cell needs after setDataDict, which
 * redraws nothing by itself. Tagged parts are looked up under the card on every fill; the badge,
 * the overlay with its label and the ticket picture are held as members. The name's measured
 * height places the badge, and the badge places the joined count, while the price has a fixed top.
 */
#include "src/promotions/groupbuy/TLGroupItemsBigViewCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/GroupItemsCellSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGroupItemsBigViewCell)

namespace {

// Labels start with an empty frame; buildViews sizes the overlay's text, and updateViews sizes the
// others once the record's text is known. Tag 0 goes to labels reached through a member instead of
// viewWithTag.
Ref<UILabel> cardLabel(const Ref<UIFont>& font, const Ref<UIColor>& colour, long long tag)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->setFont(font);
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    label->tag = tag;
    return label;
}

}

// The order matters: updateViews reads dataDict and needs the views that buildViews makes. A
// record that is not a JSON object is stored as an empty object.
void TLGroupItemsBigViewCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Json& record)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setDataDict(record);
    buildViews();
    updateViews();
}

void TLGroupItemsBigViewCell::buildViews()
{
    double width = GroupBuySupport::screenWidth();
    contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    auto card = std::make_shared<UIImageView>();
    card->initWithFrame(CGRectMake(6.5, 10, width - 13, 274));
    // The bottom 72 and right 107 points of the image stay unstretched while the rest grows with
    // the card. Other numbers depend on them: 274 - 72 = 202 is the overlay's height, and 107 is
    // the width in which updateViews centres the price.
    if (auto background = UIImage::imageNamed("dt-background"))
        card->setImage(background->resizableImageWithCapInsets(UIEdgeInsetsMake(0, 0, 72, 107)));
    card->tag = cardTag;
    contentView()->addSubview(card);
    auto picture = TLBImageView::getWithFrame(CGRectMake(5, 2, width - 23, 196));
    picture->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    picture->tag = pictureTag;
    card->addSubview(picture);
    // Created without a parent; updateViews attaches or removes it by sale state, and the member
    // keeps it alive while it is detached.
    imagePlaceView = std::make_shared<UIView>();
    imagePlaceView->initWithFrame(CGRectMake(0, 0, width - 13, 202));
    imagePlaceView->setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    stateLabel = cardLabel(UIFont::systemFontOfSize(20), UIColor::whiteColor(), 0);
    stateLabel->setFrame(CGRectMake(0, 0, width - 13, 200));
    stateLabel->setTextAlignment(NSTextAlignment::Center);
    imagePlaceView->addSubview(stateLabel);
    ziYinImageView = std::make_shared<UIImageView>();
    auto ticket = UIImage::imageNamed("tuanGouShopTicket");
    ziYinImageView->initWithFrame(
        CGRectMake(0, 0, ticket ? ticket->size().width : 0, ticket ? ticket->size().height : 0));
    ziYinImageView->setImage(ticket);
    card->addSubview(ziYinImageView);
    auto name = cardLabel(UIFont::boldSystemFontOfSize(14), ControlStyle::rgbColor(51, 51, 51), nameTag);
    name->numberOfLines = 2;
    name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    card->addSubview(name);
    kuanShiLabel = cardLabel(UIFont::systemFontOfSize(10), UIColor::whiteColor(), 0);
    kuanShiLabel->setTextAlignment(NSTextAlignment::Center);
    kuanShiLabel->layer()->cornerRadius = 2;
    kuanShiLabel->layer()->masksToBounds = true;
    card->addSubview(kuanShiLabel);
    auto bought
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(12));
    bought->tag = boughtTag;
    card->addSubview(bought);
    auto price = TLBLabel::getWithFrame(
        CGRectZero, "", UIColor::whiteColor(), UIFont::systemFontOfSize(17), NSTextAlignment::Left);
    price->tag = groupPriceTag;
    card->addSubview(price);
    auto greyish = GroupBuySupport::hexColor("d5d5d5");
    card->addSubview(cardLabel(UIFont::systemFontOfSize(12), greyish, originalPriceTag));
    auto strike = std::make_shared<UIView>();
    strike->initWithFrame(CGRectZero);
    strike->setBackgroundColor(greyish);
    strike->tag = strikeTag;
    card->addSubview(strike);
}

void TLGroupItemsBigViewCell::updateViews()
{
    double width = GroupBuySupport::screenWidth();
    const auto& record = dataDict;
    auto card = contentView()->viewWithTag(cardTag);
    auto picture = card ? std::dynamic_pointer_cast<TLBImageView>(card->viewWithTag(pictureTag)) : nullptr;
    auto name = card ? std::dynamic_pointer_cast<UILabel>(card->viewWithTag(nameTag)) : nullptr;
    auto bought = card ? std::dynamic_pointer_cast<TLBLabel>(card->viewWithTag(boughtTag)) : nullptr;
    auto original = card ? std::dynamic_pointer_cast<UILabel>(card->viewWithTag(originalPriceTag)) : nullptr;
    auto strike = card ? card->viewWithTag(strikeTag) : nullptr;
    auto price = card ? std::dynamic_pointer_cast<TLBLabel>(card->viewWithTag(groupPriceTag)) : nullptr;
    // A missing card makes all six lookups null, so this check also covers the member views used
    // below, which buildViews creates along with the card.
    if (!picture || !name || !bought || !original || !strike || !price)
        return;
    auto pictureURL = GroupBuySupport::valueFor(record, "grouponGoodsImgUrl");
    if (GroupBuySupport::isNonEmptyText(pictureURL))
        picture->setImageURL(pictureURL.get<std::string>());
    auto state = GroupItemsCellSupport::stateText(JsonField::longLongValue(record, "saleState"));
    if (state.empty()) {
        imagePlaceView->removeFromSuperview();
    } else {
        stateLabel->setText(state);
        // Index 1 lies just above the picture, which buildViews adds first, so the overlay dims
        // the picture but stays beneath the ticket and the texts.
        card->insertSubview(imagePlaceView, 1);
    }

    auto nameText = JsonField::textOrNumber(record, "skuName");
    name->setText(nameText);
    // Measured at 190 points, which equals width - 130 on a 320-point screen, then capped at 36. A
    // height of 17 puts the name's bottom at 222 and the badge at 232; a height of 51 is cut to
    // 36, giving 241 and 251.
    double nameHeight = TLBUITools::getTextFrameWithText(
        nameText, UIFont::boldSystemFontOfSize(14), CGSizeMake(190, 1000), NSLineBreakMode::ByWordWrapping)
                            .height;
    name->setFrame(CGRectMake(10, 205, width - 130, nameHeight <= 36 ? nameHeight : 36));

    auto title = JsonField::textOrNumber(record, "grouponGoodsTitle");
    auto badgeImage = UIImage::imageNamed("mpt-icon");
    double badgeY = CGRectGetMaxY(name->frame()) + 10;
    kuanShiLabel->setHidden(title.empty());
    kuanShiLabel->setText(title);
    kuanShiLabel->setBackgroundColor(
        GroupItemsCellSupport::badgeColour(JsonField::textOrNumber(record, "grouponGoodsTitleColor")));
    kuanShiLabel->setFrame(
        CGRectMake(10, badgeY, GroupItemsCellSupport::badgeWidth(title), badgeImage ? badgeImage->size().height : 16));
    bought->setAttributedText(GroupItemsCellSupport::boughtText(record, ControlStyle::rgbColor(153, 153, 153)));
    // Without a title the count moves to the hidden badge's left edge at 10; after a badge 40
    // points wide it starts at 10 + 40 + 7 = 57.
    double boughtX = title.empty() ? 10 : CGRectGetMaxX(kuanShiLabel->frame()) + 7;
    bought->setFrame(CGRectMake(boughtX, badgeY + 2, GroupItemsCellSupport::boughtWidth(record), 20));

    auto priceText = JsonField::textOrNumber(record, "skuGrouponBuyPriceDesc");
    double priceWidth = GroupItemsCellSupport::textWidth(priceText, 17, 100);
    price->setText(priceText);
    // Centres the price in a 107-point band starting at width - 119: on a 320-point screen, a
    // price 61 points wide gets x = 201 + 23 = 224.
    price->setFrame(CGRectMake(width - 119 + (107 - priceWidth) / 2, 220, priceWidth, 20));

    bool noOriginal = GroupItemsCellSupport::originalPriceMissing(record);
    original->setHidden(noOriginal);
    strike->setHidden(noOriginal);
    // Positions come from the price's frame, so the price must be laid out first: its bottom at
    // 240 is the label's top, and the strike lies at the label's middle, 250.
    if (!noOriginal) {
        auto originalText = JsonField::textOrNumber(record, "skuOriginalPriceDesc");
        double originalWidth = GroupItemsCellSupport::textWidth(originalText, 12, 80);
        original->setText(originalText);
        original->setFrame(CGRectMake(price->frame().origin.x + 2, CGRectGetMaxY(price->frame()), originalWidth, 20));
        strike->setFrame(
            CGRectMake(original->frame().origin.x + 2, CGRectGetMidY(original->frame()), originalWidth, 1));
    }

    ziYinImageView->setHidden(JsonField::longLongValue(record, "isBbc") == 1);
}
