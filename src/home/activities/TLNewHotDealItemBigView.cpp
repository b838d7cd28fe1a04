/*
 * Builds one wide goods card from a JSON entry and lays it out again whenever the entry changes.
 * Building creates the subviews once, mostly with empty frames, and ends in updateView, which
 * alone sets the texts, the sizes and what is hidden. One test shapes the whole layout: a name
 * higher than 20 points together with at least one promotion makes the card 18 points taller. The
 * static height helpers give a list the same answer before a card exists, so they and updateView
 * have to agree. A tap on the background or on the picture ends in the delegate.
 */
#include "src/home/activities/TLNewHotDealItemBigView.h"

#include "src/home/activities/HotDealFormat.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLNewHotDealItemBigView)

namespace {

Ref<UILabel> cardLabel(long tag, double size, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->tag = tag;
    label->setFont(UIFont::systemFontOfSize(size));
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

double cardTextWidth(const std::string& text, double size, CGSize within)
{
    return TLBExtension::tlSizeWithFont(text, UIFont::systemFontOfSize(size), within, 0).width;
}

}

// The wrapping width must stay the same as the name label's in updateView, screen − 34, or the
// measured height would not fit the drawn text. The limit of 1000 leaves room for long names;
// updateView cuts the result to 36.
double TLNewHotDealItemBigView::nameHeight(const Json& entry)
{
    auto size = TextMetrics::sizeWithFont(JsonField::textOrNumber(entry, "skuName"), UIFont::systemFontOfSize(14),
        CGSizeMake(ControlStyle::screenWidth() - 34, 1000), NSLineBreakMode::ByTruncatingTail);
    return std::ceil(size.height);
}

// Both conditions are needed: a long name without promotions leaves the promotion's line free, so
// the shorter card still has room. updateView works out the same test for itself, and the list
// sizes its rows by this one; change them together.
bool TLNewHotDealItemBigView::isTall(const Json& entry)
{
    return nameHeight(entry) > 20 && !HotDealFormat::promotions(entry).empty();
}

// Call it once for each card, since every call would add another set of subviews. To show another
// entry, set dataDict and call updateView.
void TLNewHotDealItemBigView::initWithFrameProductInfo(const CGRect& frame, const Json& productInfo)
{
    UIView::initWithFrame(frame);
    userInteractionEnabled = true;
    // Anything but an object becomes an empty object, so the lookups by key below find no fields
    // instead of meeting a wrong type.
    dataDict = productInfo.is_object() ? productInfo : Json::object();
    double width = ControlStyle::screenWidth() - 18;
    auto picture = UIImage::imageNamed("bj_cuxiao_da");
    // The caps keep the left 1 and the top 200 points of the image unstretched, so the extra
    // height of a tall card comes from the part below them. A missing image is passed on as null
    // rather than dereferenced.
    _background
        = TLBImageView::getWithFrame(CGRectZero, picture ? picture->stretchableImageWithLeftCapWidth(1, 200) : picture);
    _background->tag = backgroundTag;
    _background->userInteractionEnabled = true;
    _background->addTarget({ self<TLNewHotDealItemBigView>(), &TLNewHotDealItemBigView::itemTap });
    addSubview(_background);

    _picture = TLBImageView::getWithFrame(CGRectMake((width - 162) / 2, 4, 162, 162));
    _picture->tag = pictureTag;
    _picture->exclusiveTouch = true;
    _picture->setBackgroundColor(UIColor::clearColor());
    // The picture lies over the background and has its own target, so a touch there leads to the
    // same itemTap.
    _picture->addTarget({ self<TLNewHotDealItemBigView>(), &TLNewHotDealItemBigView::itemTap });
    _background->addSubview(_picture);

    _name = cardLabel(nameTag, 14, ControlStyle::rgbColor(51, 51, 51));
    _name->numberOfLines = 0;
    _name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    _background->addSubview(_name);
    _promotion = cardLabel(promotionTag, 11, ControlStyle::rgbColor(255, 134, 5));
    _promotion->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    _background->addSubview(_promotion);

    _price = std::make_shared<TLBLabel>();
    _price->initWithFrame(CGRectZero);
    _price->tag = priceTag;
    _price->setBackgroundColor(UIColor::clearColor());
    _price->setHidden(true);
    _background->addSubview(_price);
    _listPrice = cardLabel(listPriceTag, 11, ControlStyle::rgbColor(153, 153, 153));
    _listPrice->setTextAlignment(NSTextAlignment::Center);
    _listPrice->setHidden(true);
    _background->addSubview(_listPrice);
    _saving = cardLabel(savingTag, 11, ControlStyle::rgbColor(23, 14, 15));
    _saving->setTextAlignment(NSTextAlignment::Center);
    _saving->setHidden(true);
    _background->addSubview(_saving);
    _strike = std::make_shared<UIView>();
    _strike->initWithFrame(CGRectZero);
    _strike->tag = strikeTag;
    _strike->setBackgroundColor(ControlStyle::rgbColor(153, 153, 153));
    _strike->setHidden(true);
    _background->addSubview(_strike);

    _firstBadge = std::make_shared<UIImageView>();
    _firstBadge->initWithFrame(CGRectMake(2, 1, 30, 30));
    _firstBadge->tag = firstBadgeTag;
    _background->addSubview(_firstBadge);
    _secondBadge = std::make_shared<UIImageView>();
    _secondBadge->initWithFrame(CGRectMake(28, 1, 30, 30));
    _secondBadge->tag = secondBadgeTag;
    _background->addSubview(_secondBadge);
    // It has to come last: it writes to every subview made above, and the background has no size
    // until it runs.
    updateView();
}

// Safe to repeat on a reused card: each optional part is shown or hidden again on every call, so
// nothing of the previous entry stays visible.
void TLNewHotDealItemBigView::updateView()
{
    double screen = ControlStyle::screenWidth();
    double height = nameHeight(dataDict);
    bool twoLines = height > 20;
    auto promotions = HotDealFormat::promotions(dataDict);
    bool tall = twoLines && !promotions.empty();
    // All the lower parts move by the same 18 points when the card is tall: 278 becomes 296 here,
    // the price goes from 237 to 255 and the saving from 248 to 266.
    _background->setFrame(CGRectMake(0, 0, screen - 18, tall ? 296 : 278));
    _picture->setImageURL(JsonField::textOrNumber(dataDict, "skuThumbImgUrl"));

    _name->setText(JsonField::textOrNumber(dataDict, "skuName"));
    _name->setTextAlignment(NSTextAlignment::Left);
    // The height is cut to 36, so a name measured at 51 points is drawn from 180 to 216 and
    // truncated, clear of the promotion line at 218.
    _name->setFrame(CGRectMake(10, 180, screen - 34, std::min(height, 36.0)));

    _promotion->setHidden(promotions.empty());
    if (!promotions.empty()) {
        auto text = JsonField::textOrNumber(promotions[0], "promDesc");
        _promotion->setText(text);
        _promotion->setTextAlignment(NSTextAlignment::Left);
        // Only the first promotion is written out. It sits at 200 under a short name and at 218
        // under a longer one.
        _promotion->setFrame(
            CGRectMake(10, twoLines ? 218 : 200, cardTextWidth(text, 11, CGSizeMake(screen - 78, 20)), 20));
    }

    _price->setHidden(false);
    double priceWidth = 0;
    if (HotDealFormat::hasPrice(dataDict)) {
        priceWidth = HotDealFormat::fillPrice(*_price, dataDict, "¥", 14, 29, 145 * 3);
    } else {
        // Text, font and colour are all set again, because a reused label may still carry the look
        // of the previous entry's price.
        _price->setText("暂无价格");
        _price->setFont(UIFont::systemFontOfSize(20));
        _price->setTextColor(ControlStyle::rgbColor(239, 48, 48));
        priceWidth = cardTextWidth("暂无价格", 20, CGSizeMake(80, 30));
    }
    _price->setFrame(CGRectMake(10, tall ? 255 : 237, priceWidth, 30));

    auto saving = HotDealFormat::savingText(dataDict);
    _listPrice->setHidden(!saving);
    _saving->setHidden(!saving);
    _strike->setHidden(!saving);
    // The list price and the saving stand to the right of the price, so their x depends on
    // priceWidth, which must be known by now.
    if (saving) {
        auto listText
            = "原价：¥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::textOrNumber(dataDict, "originalPrice"));
        double listWidth = cardTextWidth(listText, 11, CGSizeMake(130, 20));
        _listPrice->setText(listText);
        _listPrice->setFrame(CGRectMake(priceWidth + 25, tall ? 250 : 232, listWidth, 20));
        _strike->setFrame(CGRectMake(priceWidth + 55, tall ? 260 : 242, listWidth - 28, 1));
        auto savingText = "节省：¥" + *saving;
        _saving->setText(savingText);
        _saving->setFrame(
            CGRectMake(priceWidth + 25, tall ? 266 : 248, cardTextWidth(savingText, 11, CGSizeMake(130, 20)), 20));
    }

    HotDealFormat::showBadges(*_firstBadge, *_secondBadge, dataDict, true);
}

void TLNewHotDealItemBigView::itemTap(UIControl&)
{
    // The listener may drop the card while it handles the tap; this reference keeps it alive until
    // the call returns.
    auto protectedSelf = self<TLNewHotDealItemBigView>();
    if (auto listener = delegate.lock())
        listener->itemChooseForBigView0(*this);
}
