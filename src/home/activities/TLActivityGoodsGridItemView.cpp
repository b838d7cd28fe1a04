/*
 * Shows one goods item of an activity as a square picture with name, prices, a flag and promotion
 * icons, in colours the activity may choose. initWithFrameProductInfoInfoColor stores the two
 * dictionaries, builds the subviews once and ends with updateView, which does all the filling.
 * updateView reads only dataDict and colorDictionary and writes to those subviews, so it may run
 * again after a change of data but not before the initialiser. A tap on the picture goes to the
 * delegate.
 */
#include "src/home/activities/TLActivityGoodsGridItemView.h"

#include "platform/core/Decimal.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PromotionIcon.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLFlagView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLActivityGoodsGridItemView)

namespace {

// Gives -1 for an entry without a usable type, which cannot be mistaken for type 6 below. Text is
// read up to its first non-digit, so "6" gives 6, and text without a leading number gives 0.
long long promTypeOf(const Json& entry)
{
    if (!entry.is_object())
        return -1;
    auto found = entry.find("promType");
    if (found == entry.end())
        return -1;
    if (found->is_number())
        return JsonNumber::integerOr<long long>(*found, 0LL);
    if (found->is_string())
        return std::strtoll(found->get_ref<const std::string&>().c_str(), nullptr, 10);
    return -1;
}

}

std::string TLActivityGoodsGridItemView::iconNameForPromType(long long promType) { return promotionIconName(promType); }

void TLActivityGoodsGridItemView::initWithFrameProductInfoInfoColor(
    const CGRect& frame, const Json& productInfo, const Json& infoColor)
{
    UIView::initWithFrame(frame);
    // Anything but an object is replaced by an empty one, so updateView can look up keys without
    // checking.
    dataDict = productInfo.is_object() ? productInfo : Json::object();
    colorDictionary = infoColor.is_object() ? infoColor : Json::object();
    // All positions derive from the width; the height of the given frame is not used. A side of
    // 100 gives a container 150 high, a picture of 90 by 90 and a price line at y 128.
    double side = frame.size.width;
    container = std::make_shared<UIView>();
    container->initWithFrame(CGRectMake(0, 0, side, side + 50));
    container->tag = containerTag;
    container->layer()->borderWidth = 1;
    addSubview(container);
    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, 0, side, side));
    panel->setBackgroundColor(UIColor::whiteColor());
    container->addSubview(panel);
    picture = TLBImageView::getWithFrame(CGRectMake(5, 5, side - 10, side - 10));
    picture->tag = pictureTag;
    picture->addTarget({ self<TLActivityGoodsGridItemView>(), &TLActivityGoodsGridItemView::itemTap });
    container->addSubview(picture);

    nameLabel = std::make_shared<UILabel>();
    nameLabel->initWithFrame(CGRectMake(5, side, side - 10, 35));
    nameLabel->tag = nameTag;
    nameLabel->numberOfLines = 2;
    nameLabel->setFont(UIFont::systemFontOfSize(11));
    container->addSubview(nameLabel);

    // Two price columns with margins of 5 and a gap of 5 between them. With a side of 100 each is
    // 42.5 wide, the second starts at 52.5 and ends at 95.
    double half = (side - 15) / 2;
    priceLabel = std::make_shared<UILabel>();
    priceLabel->initWithFrame(CGRectMake(5, side + 28, half, 20));
    priceLabel->tag = priceTag;
    priceLabel->setFont(UIFont::boldSystemFontOfSize(12));
    priceLabel->setTextAlignment(NSTextAlignment::Left);
    priceLabel->adjustsFontSizeToFitWidth = true;
    container->addSubview(priceLabel);

    listPriceLabel = std::make_shared<UILabel>();
    listPriceLabel->initWithFrame(CGRectMake(half + 10, side + 28, half, 20));
    listPriceLabel->tag = listPriceTag;
    listPriceLabel->setFont(UIFont::systemFontOfSize(12));
    container->addSubview(listPriceLabel);
    strikeLine = std::make_shared<UIView>();
    // Starts with no width, since its length depends on the text that updateView measures. As a
    // child of the list price label it is hidden together with it.
    strikeLine->initWithFrame(CGRectMake(-1, 10, 0, 1));
    strikeLine->tag = strikeLineTag;
    listPriceLabel->addSubview(strikeLine);

    flag = TLFlagView::getZhangshangFlagWithPoint(CGPointMake(88, side + 31));
    flag->tag = flagTag;
    container->addSubview(flag);

    firstIcon = std::make_shared<UIImageView>();
    firstIcon->initWithFrame(CGRectMake(0, 0, 16, 16));
    firstIcon->tag = firstIconTag;
    container->addSubview(firstIcon);
    secondIcon = std::make_shared<UIImageView>();
    secondIcon->initWithFrame(CGRectMake(27, 0, 16, 16));
    secondIcon->tag = secondIconTag;
    container->addSubview(secondIcon);
    // Must stay last, as it writes to each of the views made above.
    updateView();
}

void TLActivityGoodsGridItemView::updateView()
{
    productId = JsonField::textOrNumber(dataDict, "goodsNo");
    productName = JsonField::textOrNumber(dataDict, "skuName");
    imageUrl = JsonField::textOrNumber(dataDict, "skuThumbImgUrl");
    skuOriginalPrice = JsonField::textOrNumber(dataDict, "originalPrice");
    promPrice = JsonField::textOrNumber(dataDict, "promPrice");
    goodsbgColor = JsonField::textOrNumber(colorDictionary, "goodsbgColor");
    goodsBorderColorString = JsonField::textOrNumber(colorDictionary, "goodsBorderColor");
    skuNameColor = JsonField::textOrNumber(colorDictionary, "skuNameColor");
    promPriceColor = JsonField::textOrNumber(colorDictionary, "promPriceColor");
    skuOrgPriceColor = JsonField::textOrNumber(colorDictionary, "skuOrgPriceColor");

    // A colour the activity leaves out or sends broken keeps the tile's own one, the store's red card with a white
    // name, a yellow price and a black list price, as on the group-buy grid: the conversion's black for it turned the
    // whole tile black under its black list price.
    auto red = ControlStyle::rgbColor(239, 48, 48);
    container->layer()->borderColor = TLBExtension::tlColorWithHexString(goodsBorderColorString, red);
    container->setBackgroundColor(TLBExtension::tlColorWithHexString(goodsbgColor, red));
    nameLabel->setText(productName);
    nameLabel->setTextColor(TLBExtension::tlColorWithHexString(skuNameColor, UIColor::whiteColor()));

    // Prices are compared and written as decimals, so that "12.10" and "12.1" are one price.
    bool hasPrice = TLBMoneyCompute::isAboveZero(promPrice);
    auto listPrice = Decimal::fromString(skuOriginalPrice);
    // Equal texts need no parsing. Otherwise an unreadable list price counts as different, tested
    // before the comparison so that the result does not hang on how NaN compares.
    bool differs = skuOriginalPrice != promPrice && (listPrice.isNaN() || listPrice != Decimal::fromString(promPrice));
    // A list price is shown only beside a real sale price; without one the tile says just that
    // there is no price.
    if (differs && hasPrice) {
        auto colour = TLBExtension::tlColorWithHexString(skuOrgPriceColor, UIColor::blackColor());
        auto text = "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(skuOriginalPrice);
        listPriceLabel->setText(text);
        listPriceLabel->setTextColor(colour);
        listPriceLabel->setHidden(false);
        // The line begins 1 point left of the text and is 2 wider, so it sticks out by a point on
        // both sides. The font size measured here must match the one the label was given.
        strikeLine->setFrame(
            CGRectMake(-1, 10, TLBExtension::tlWidthWithFont(text, UIFont::systemFontOfSize(12)) + 2, 1));
        strikeLine->setBackgroundColor(colour);
    } else {
        listPriceLabel->setHidden(true);
    }
    priceLabel->setText(hasPrice ? "¥ " + TLBMoneyCompute::twoPlaces(promPrice) : std::string("暂无价格"));
    priceLabel->setTextColor(TLBExtension::tlColorWithHexString(promPriceColor, ControlStyle::rgbColor(255, 255, 0)));

    // Has to follow the list price block: the flag stands on the same line, so the list price that
    // may just have been shown is hidden again.
    if (JsonField::textOrNumber(dataDict, "isSkuPalmVipPrice") == "Y") {
        flag->setHidden(false);
        listPriceLabel->setHidden(true);
    } else {
        flag->setHidden(true);
    }
    if (!imageUrl.empty())
        picture->setImageURL(imageUrl);

    // Cleared first, because the code below sets an icon only when there is one, and a second
    // updateView would otherwise keep the old pictures.
    firstIcon->clearImage();
    secondIcon->clearImage();
    auto list = dataDict.is_object() && dataDict.contains("promList") ? dataDict["promList"] : Json();
    if (list.is_array() && !list.empty()) {
        auto first = iconNameForPromType(promTypeOf(list[0]));
        if (!first.empty())
            firstIcon->setImage(UIImage::imageNamed(first));
        // Looks past the first promotion for type 6 and stops at the first match, as there is only
        // one view for it.
        for (size_t index = 1; index < list.size(); ++index) {
            if (promTypeOf(list[index]) == 6) {
                secondIcon->setImage(UIImage::imageNamed("cuxiao6"));
                break;
            }
        }
    }
}

void TLActivityGoodsGridItemView::itemTap(UIControl&)
{
    // Keeps the tile alive until the listener returns, even if the listener removes it from its
    // parent.
    auto protectedSelf = self<TLActivityGoodsGridItemView>();
    // The delegate is held weakly; once it is gone a tap does nothing.
    if (auto listener = delegate.lock())
        listener->itemChooseForView(*this);
}
