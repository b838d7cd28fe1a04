/*
 * Builds the row's subviews once in initWithStyle and refills them in setGoodsDict whenever the
 * row gets another entry. Labels are found again by tag, while the pictures and the more button
 * are kept as fields. The price text is measured before the label pictures are placed, because
 * their position comes from the price frame. A tap on the more button goes to the weakly held
 * delegate together with the entry last set.
 */
#include "src/catalog/goodslist/TLGoodListCell.h"

#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLFlagView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLGoodListCell)

namespace {

Ref<UILabel> makeListLabel(const CGRect& frame, long long tag, const Ref<UIColor>& color, const Ref<UIFont>& font)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->tag = tag;
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextColor(color);
    // A null font keeps the label's default one; the price label is made this way, and its font is
    // read back later to measure the text.
    if (font)
        label->setFont(font);
    return label;
}

}

void TLGoodListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    setFrame(CGRectMake(0, 0, width, 125));
    contentView()->setFrame(CGRectMake(0, 0, width, 125));
    contentView()->setBackgroundColor(UIColor::whiteColor());
    auto selectedBackground = std::make_shared<UIImageView>();
    selectedBackground->initWithFrame(bounds());
    selectedBackground->setImage(UIImage::imageNamed("cell_bg_selected"));
    setSelectedBackgroundView(selectedBackground);

    auto bottomLine = std::make_shared<UIView>();
    bottomLine->initWithFrame(CGRectMake(0, 124.5, width, 1));
    bottomLine->setBackgroundColor(UIColor::colorWithWhite(0.2, 0.2));
    contentView()->addSubview(bottomLine);

    auto pictureBox = std::make_shared<UIView>();
    // The box is 104 points wide and the picture 100, set 2 points in on both axes, so the border
    // shows as a frame around the picture.
    pictureBox->initWithFrame(CGRectMake(8, 10, 104, 104));
    pictureBox->setBackgroundColor(UIColor::clearColor());
    pictureBox->layer()->borderWidth = 1;
    pictureBox->layer()->borderColor = TLBExtension::tlColorWithHexString("e5e5e5");
    contentView()->addSubview(pictureBox);
    itemBgView = TLBImageView::getTypeI20WithFrame(CGRectMake(10, 12, 100, 100));
    contentView()->addSubview(itemBgView);

    auto title = makeListLabel(
        CGRectMake(126, 8, width - 140, 40), titleTag, ControlStyle::midGrey(), UIFont::systemFontOfSize(14));
    title->numberOfLines = 0;
    contentView()->addSubview(title);
    auto price = makeListLabel(CGRectMake(122, 60, width - 140, 20), priceTag, ControlStyle::red(), nullptr);
    price->setText("￥0.00");
    contentView()->addSubview(price);
    auto reviews = makeListLabel(CGRectMake(126, 79, 180, 20), reviewCountTag, ControlStyle::rgbColor(153, 153, 153),
        UIFont::systemFontOfSize(11));
    reviews->setText("0人评论");
    contentView()->addSubview(reviews);

    // Both label pictures start at the origin and hidden; only their size counts here, as
    // placeBesidePrice works out the position from it.
    zhangshangFlag = TLBImageView::getWithFrame(CGRectMake(0, 0, 57, 14));
    zhangshangFlag->setHidden(true);
    contentView()->addSubview(zhangshangFlag);
    imagVHaiWaiGou = TLBImageView::getWithFrame(CGRectMake(0, 0, 54, 15), UIImage::imageNamed("biaoqian"));
    imagVHaiWaiGou->setHidden(true);
    contentView()->addSubview(imagVHaiWaiGou);

    auto flag = TLFlagView::getPromFlagWithPoint(CGPointMake(127, 12), 1);
    flag->setText("自营");
    flag->tag = selfOperatedTag;
    flag->setHidden(true);
    contentView()->addSubview(flag);

    moreBtn = std::make_shared<UIButton>();
    // The button fills the row's lower right corner (69 + 56 = 125). The insets leave the icon 15
    // by 5 points (56 - 33 - 8 and 56 - 40 - 11), so the touch area is much larger than the
    // picture.
    moreBtn->initWithFrame(CGRectMake(width - 56, 69, 56, 56));
    moreBtn->setImage(UIImage::imageNamed("gd.png"), UIControlState::Normal);
    moreBtn->setImageEdgeInsets(UIEdgeInsetsMake(40, 33, 11, 8));
    moreBtn->addTarget(self<TLGoodListCell>(), &TLGoodListCell::moreBtnClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(moreBtn);
}

void TLGoodListCell::setHiddenMoreBtn(bool hidden)
{
    // The flag is stored even when no button exists yet, and moreBtnClicked checks it as well.
    hiddenMoreBtn = hidden;
    if (moreBtn)
        moreBtn->setHidden(hidden);
}

void TLGoodListCell::moreBtnClicked(UIControl&)
{
    // Keeps the row alive while the delegate runs, since the delegate may drop the last reference
    // to it.
    auto protectedSelf = self<TLGoodListCell>();
    auto listener = delegate.lock();
    if (hiddenMoreBtn || !listener)
        return;
    listener->callMoreFunction(*this, goodsDict.value_or(Json::object()));
}

// Needs the final price frame. With a price at x 122, y 60, 50 wide and 20 high, a 14-point-high
// picture goes to x 122 + 50 + 5 = 177 and y 60 + (20 - 14) / 2 = 63.
void TLGoodListCell::placeBesidePrice(UIView& view) const
{
    auto price = contentView()->viewWithTag(priceTag);
    CGRect priceFrame = price->frame();
    CGRect frame = view.frame();
    frame.origin.x = priceFrame.origin.x + priceFrame.size.width + 5;
    frame.origin.y = priceFrame.origin.y + (priceFrame.size.height - frame.size.height) / 2;
    view.setFrame(frame);
}

void TLGoodListCell::setGoodsDict(const Json& entry)
{
    // Entries are compared by value, so a change in any field redraws the row.
    if (goodsDict && *goodsDict == entry)
        return;
    goodsDict = entry;
    auto title = dynamicCast<UILabel>(contentView()->viewWithTag(titleTag));
    auto price = dynamicCast<UILabel>(contentView()->viewWithTag(priceTag));
    auto reviews = dynamicCast<UILabel>(contentView()->viewWithTag(reviewCountTag));
    auto flag = contentView()->viewWithTag(selfOperatedTag);

    itemBgView->setImageURL(JsonField::description(entry, "productImgURL"));
    std::string goodsName = JsonField::description(entry, "goodsName");
    reviews->setText(TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(entry, "evaluatecount")) + "人评论");
    price->setText(GoodsEntry::priceText(entry));

    // The width is measured without a limit, so the price stays on one line and its frame ends
    // where the text ends.
    CGRect priceFrame = price->frame();
    priceFrame.size.width = TLBUITools::getTextFrameWithText(price->text(), price->font(),
        CGSizeMake(std::numeric_limits<double>::max(), priceFrame.size.height), NSLineBreakMode::ByWordWrapping)
                                .width;
    price->setFrame(priceFrame);
    TLBExtension::setOriginY(*reviews, priceFrame.origin.y + priceFrame.size.height + 7);

    placeBesidePrice(*zhangshangFlag);
    if (auto promoType = GoodsEntry::promoTagsType(entry)) {
        zhangshangFlag->setImage(UIImage::imageNamed("goodListPromoType_" + *promoType + ".png"));
        zhangshangFlag->setHidden(false);
    } else {
        zhangshangFlag->setHidden(true);
    }

    // Any value other than exactly "Y" counts as self-operated.
    bool isSelfOperated = JsonField::description(entry, "isBbc") != "Y";
    flag->setHidden(!isSelfOperated);
    // The eight spaces keep the first line clear of the flag, which is drawn over the title's
    // start.
    title->setText(isSelfOperated ? "        " + goodsName : goodsName);

    // Runs after the two label steps above because it overrides them: an overseas entry shows
    // neither flag nor promotion picture, and its title loses the leading spaces.
    if (GoodsEntry::isOverseas(entry)) {
        flag->setHidden(true);
        zhangshangFlag->setHidden(true);
        title->setText(goodsName);
        placeBesidePrice(*imagVHaiWaiGou);
        imagVHaiWaiGou->setHidden(false);
    } else {
        // A reused row may still show the picture of an earlier overseas entry.
        imagVHaiWaiGou->setHidden(true);
    }

    double titleWidth = ControlStyle::screenWidth() - 140;
    // Measured after the title has its final text, spaces included. A text 17 points high gets a
    // 17-point label; one of 51 is cut to 40.
    double titleHeight = std::min(40.0, TLBExtension::tlHeightWithFont(title->text(), title->font(), titleWidth));
    title->setFrame(CGRectMake(126, 10, titleWidth, titleHeight));
}
