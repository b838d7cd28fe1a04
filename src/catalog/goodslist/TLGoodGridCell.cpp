/*
 * Builds and fills a table row that shows goods in two identical boxes. initWithStyle makes the
 * parts once through buildBox, and setItems then writes entries into them through fillBox, so a
 * reused row only changes its contents. Parts without a member of their own are found again by tag
 * inside their box. A box's own tag is the index of its entry in items, which didSelectItem uses
 * to hand the tapped entry to the weakly held delegate.
 */
#include "src/catalog/goodslist/TLGoodGridCell.h"

#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLPromImageView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLFlagView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLGoodGridCell)

namespace {

Ref<UILabel> makeGridLabel(const CGRect& frame, long long tag, const Ref<UIColor>& color, double fontSize)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->tag = tag;
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextColor(color);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    return label;
}

constexpr int promIconCount = 3;

}

void TLGoodGridCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    setFrame(CGRectMake(0, 0, width, 240));
    contentView()->setFrame(CGRectMake(0, 0, width, 240));
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    // On a 320-point screen each box is 140 wide: the left one spans 10 to 150 and the right one
    // 170 to 310.
    buildBox({ controlLeft, imageViewLeft, titleLabelLeft, priceLabelLeft }, 10, 0);
    buildBox({ controlRight, imageViewRight, titleLabelRight, priceLabelRight }, width / 2 + 10, 1);
}

// The box is passed by value, but its fields are references to the cell's members, so the
// assignments here fill controlLeft, imageViewLeft and the rest.
void TLGoodGridCell::buildBox(ItemBox box, double x, long long boxTag)
{
    double boxWidth = ControlStyle::screenWidth() / 2 - 20;
    box.control = std::make_shared<UIControl>();
    box.control->initWithFrame(CGRectMake(x, 5, boxWidth, 225));
    box.control->tag = boxTag;
    box.control->layer()->cornerRadius = 3;
    box.control->setClipsToBounds(true);
    box.control->layer()->borderWidth = 1;
    box.control->layer()->borderColor = ControlStyle::rgbColor(224, 224, 224);
    box.control->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    box.control->addTarget(self<TLGoodGridCell>(), &TLGoodGridCell::didSelectItem, UIControlEvents::TouchUpInside);
    contentView()->addSubview(box.control);

    box.imageView = TLBImageView::getWithFrame(CGRectMake(0, 0, boxWidth, 145));
    box.imageView->tag = 0;
    box.imageView->setBackgroundColor(UIColor::whiteColor());
    box.imageView->userInteractionEnabled = false;
    box.control->addSubview(box.imageView);

    box.titleLabel = makeGridLabel(CGRectMake(5, 150, boxWidth - 10, 30), 1, UIColor::blackColor(), 12);
    box.titleLabel->numberOfLines = 2;
    box.control->addSubview(box.titleLabel);

    // Sits at the title's own corner and is added after it, so it is drawn over the start of the
    // title; fillBox indents the text to make room.
    auto flag = TLFlagView::getPromFlagWithPoint(CGPointMake(5, 150), 1);
    flag->setText("自营");
    flag->tag = selfOperatedTag;
    flag->setHidden(true);
    box.control->addSubview(flag);

    box.priceLabel = makeGridLabel(CGRectMake(0, 180, boxWidth, 20), 2, ControlStyle::rgbColor(255, 0, 0), 15);
    box.control->addSubview(box.priceLabel);

    auto reviewIcon = std::make_shared<UIImageView>();
    reviewIcon->initWithFrame(CGRectMake(8, 206, 10, 10));
    reviewIcon->setImage(UIImage::imageNamed("pl0317.png"));
    box.control->addSubview(reviewIcon);

    auto reviews
        = makeGridLabel(CGRectMake(27, 200, boxWidth, 20), reviewCountTag, ControlStyle::rgbColor(153, 153, 153), 11);
    reviews->setText("0人评价");
    box.control->addSubview(reviews);

    // Shares the strip of the review count and, being added later, lies over the review icon,
    // which stays visible throughout: the icon spans 8 to 18 across and 206 to 216 down, inside
    // this view's 5 to 62 and 203 to 217.
    auto promoLabel = TLBImageView::getWithFrame(CGRectMake(5, 203, 57, 14));
    promoLabel->tag = promoLabelTag;
    promoLabel->setHidden(true);
    box.control->addSubview(promoLabel);

    for (int index = 0; index < promIconCount; ++index) {
        auto icon = std::make_shared<TLPromImageView>();
        icon->initWithFrame(CGRectMake(30 * index, 0, 25, 25));
        icon->opaque = true;
        icon->tag = firstPromIconTag + index;
        icon->setHidden(true);
        box.control->addSubview(icon);
    }
}

void TLGoodGridCell::setItems(const Json& newItems)
{
    if (items && *items == newItems)
        return;
    // Stored before the check below, so after an empty or non-array value the boxes keep their old
    // look but a tap finds no entry to report.
    items = newItems;
    if (!newItems.is_array() || newItems.empty())
        return;
    ItemBox left { controlLeft, imageViewLeft, titleLabelLeft, priceLabelLeft };
    ItemBox right { controlRight, imageViewRight, titleLabelRight, priceLabelRight };
    fillBox(left, newItems[0]);
    // Hidden first, because a reused row may still show a second goods from its last use.
    controlRight->setHidden(true);
    if (newItems.size() == 2) {
        controlRight->setHidden(false);
        fillBox(right, newItems[1]);
    }
}

void TLGoodGridCell::fillBox(const ItemBox& box, const Json& entry)
{
    auto reviews = dynamicCast<UILabel>(box.control->viewWithTag(reviewCountTag));
    auto promoLabel = dynamicCast<UIImageView>(box.control->viewWithTag(promoLabelTag));
    auto flag = box.control->viewWithTag(selfOperatedTag);

    box.imageView->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    box.imageView->setImageURL(JsonField::description(entry, "productImgURL"));
    std::string goodsName = JsonField::description(entry, "goodsName");
    box.titleLabel->setText(goodsName);
    box.priceLabel->setText(GoodsEntry::priceText(entry));
    reviews->setText(TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(entry, "evaluatecount")) + "人评价");

    // The type becomes part of the image name: type 3 shows goodListPromoType_3.png in place of
    // the review count. Both branches set both views, since a reused box keeps its last state.
    if (auto promoType = GoodsEntry::promoTagsType(entry)) {
        reviews->setHidden(true);
        promoLabel->setImage(UIImage::imageNamed("goodListPromoType_" + *promoType + ".png"));
        promoLabel->setHidden(false);
    } else {
        reviews->setHidden(false);
        promoLabel->setHidden(true);
    }

    // The key is tested first because operator[] on a const object requires it to exist.
    const Json* promotions = entry.is_object() && entry.contains("promList") ? &entry["promList"] : nullptr;
    size_t promotionCount = promotions && promotions->is_array() ? promotions->size() : 0;
    for (int index = 0; index < promIconCount; ++index) {
        auto icon = dynamicCast<TLPromImageView>(box.control->viewWithTag(firstPromIconTag + index));
        // With two promotions, icons 0 and 1 show and icon 2 is hidden; entries from the fourth on
        // are ignored.
        if (static_cast<size_t>(index) < promotionCount) {
            const Json& promotion = (*promotions)[index];
            icon->setPromType(promotion.is_object() && promotion.contains("promType")
                    ? JsonDescription::intValue(promotion["promType"])
                    : 0);
            icon->setHidden(false);
        } else {
            if (promotionCount == 0)
                icon->setPromType(0);
            icon->setHidden(true);
        }
    }

    // Has to follow the promotion branch: overseas goods show their own label even when a
    // promotion type has already chosen another image.
    if (GoodsEntry::isOverseas(entry)) {
        reviews->setHidden(true);
        promoLabel->setImage(UIImage::imageNamed("biaoqian"));
        promoLabel->setHidden(false);
        flag->setHidden(true);
    } else if (JsonField::description(entry, "isBbc") == "Y") {
        flag->setHidden(true);
    } else {
        flag->setHidden(false);
        // The spaces push the name clear of the flag. The other branches rely on the plain name
        // set earlier, which also removes the indent left by a former entry.
        box.titleLabel->setText("        " + goodsName);
    }
}

void TLGoodGridCell::didSelectItem(UIControl& box)
{
    auto protectedSelf = self<TLGoodGridCell>();
    auto listener = delegate.lock();
    if (!listener || !items || !items->is_array())
        return;
    auto index = static_cast<size_t>(box.tag);
    if (index >= items->size())
        return;
    // The entry is a reference into items, so it lasts only until setItems replaces them;
    // protectedSelf keeps the cell, and with it items, alive through the call.
    listener->dpGoodsGridCell(*this, (*items)[index]);
}
