/*
 * Builds one goods tile and refills it when its table row is reused. initWithFrame creates the
 * subviews once, tags them and finishes with updateView, which finds them again by tag and writes
 * texts, prices, colours and picture. To show other goods, a caller replaces dataDict and
 * activityExtendAttrDict and then calls updateView, which also renews goodsNo. A tap on the
 * picture goes through itemTap to the delegate, which reads goodsNo from the tile.
 */
#include "src/promotions/groupbuy/TLGroupGridsListView.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGroupGridsListView)

namespace {

// The amount of a loose price; NaN for anything that is no number.
Decimal gridAmount(const Json& goods, const char* key)
{
    // Numbers and texts both reach Decimal through fromString, so a price may be sent in either
    // form.
    auto value = GroupBuySupport::valueFor(goods, key);
    if (value.is_number())
        return Decimal::fromString(JsonDescription::jsonText(value));
    if (value.is_string())
        return Decimal::fromString(value.get<std::string>());
    return Decimal::notANumber();
}

// NaN is ruled out before the comparison, so a missing or unreadable price counts as not above
// zero.
bool isAboveZero(const Decimal& amount) { return !amount.isNaN() && amount > Decimal::zero(); }

}

void TLGroupGridsListView::initWithFrame(
    const CGRect& frame, const Json& productInfo, const std::optional<Json>& colours)
{
    UIView::initWithFrame(frame);
    dataDict = productInfo.is_object() ? productInfo : Json::object();
    // Anything but an object is stored as no colours, which makes the tile use its own.
    activityExtendAttrDict = colours && colours->is_object() ? colours : std::nullopt;
    goodsNo = JsonField::textOrNumber(dataDict, "salePromoItemId");
    double screen = GroupBuySupport::screenWidth();
    // The same sum as gridTileSide in the list screen, and the two must stay equal. For a screen
    // of 320, side is 145 and half is 65: the group price spans 5 to 70 and the original price 75
    // to 140, inside a card 195 high.
    double side = (screen - 30) / 2;
    double half = (side - 15) / 2;

    auto card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(0, 0, side, side + 50));
    card->tag = cardTag;
    card->layer()->borderWidth = 1;
    addSubview(card);
    auto name = TLBLabel::getWithFrame(CGRectMake(5, side, (screen - 50) / 2, 35));
    name->setFont(GroupBuySupport::systemFont(11));
    name->numberOfLines = 2;
    name->setBackgroundColor(UIColor::clearColor());
    name->tag = nameTag;
    card->addSubview(name);
    auto original = TLBLabel::getWithFrame(CGRectMake(half + 10, side + 28, half, 20));
    original->setFont(GroupBuySupport::systemFont(12));
    original->setBackgroundColor(UIColor::clearColor());
    original->tag = originalPriceTag;
    // A child of the original price label, so it is hidden along with it. It has no size until
    // updateView has measured the text.
    auto strike = std::make_shared<UIView>();
    strike->initWithFrame(CGRectZero);
    strike->tag = strikeTag;
    original->addSubview(strike);
    card->addSubview(original);
    auto price = TLBLabel::getWithFrame(CGRectMake(5, side + 28, half, 20));
    price->setFont(UIFont::boldSystemFontOfSize(12));
    price->setTextAlignment(NSTextAlignment::Left);
    price->setBackgroundColor(UIColor::clearColor());
    price->tag = groupPriceTag;
    card->addSubview(price);
    auto square = std::make_shared<UIView>();
    square->initWithFrame(CGRectMake(0, 0, side, side));
    square->setBackgroundColor(UIColor::whiteColor());
    card->addSubview(square);
    auto picture = TLBImageView::getWithFrame(CGRectMake(5, 5, (screen - 50) / 2, (screen - 50) / 2));
    picture->tag = pictureTag;
    picture->addTarget(TLBControlAction { self<TLGroupGridsListView>(), &TLGroupGridsListView::itemTap });
    // Only the picture is given the tap action here; the name and prices below it have none.
    square->addSubview(picture);
    updateView();
}

void TLGroupGridsListView::updateView()
{
    // Read again on each update, so that a tap on a reused tile reports the goods it shows now.
    goodsNo = JsonField::textOrNumber(dataDict, "salePromoItemId");
    const Json colours = activityExtendAttrDict.value_or(Json());
    // A colour the activity does not give as a colour keeps the tile's own one: the conversion's black for a missing
    // or broken key turned the whole tile black, its names and prices unreadable on it.
    auto colour = [&](const char* key, const Ref<UIColor>& own) {
        auto text = JsonField::textOrNumber(colours, key);
        return TLBExtension::tlColorWithHexString(text, own);
    };
    auto card = viewWithTag(cardTag);
    auto name = std::dynamic_pointer_cast<TLBLabel>(viewWithTag(nameTag));
    auto original = std::dynamic_pointer_cast<TLBLabel>(viewWithTag(originalPriceTag));
    auto price = std::dynamic_pointer_cast<TLBLabel>(viewWithTag(groupPriceTag));
    auto picture = std::dynamic_pointer_cast<TLBImageView>(viewWithTag(pictureTag));
    // The subviews exist only after initWithFrame; before that, only goodsNo is updated.
    if (!card || !name || !original || !price || !picture)
        return;
    auto red = ControlStyle::rgbColor(239, 48, 48);
    card->layer()->borderColor = colour("goodsBorderColor", red);
    card->setBackgroundColor(colour("goodsbgColor", red));
    name->setText(JsonField::textOrNumber(dataDict, "skuName"));
    name->setTextColor(colour("skuNameColor", UIColor::whiteColor()));

    auto groupAmount = gridAmount(dataDict, "skuGrouponBuyPrice");
    auto originalAmount = gridAmount(dataDict, "skuOriginalPrice");
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    // The list price's own colour is black, which reads on the tile's red.
    original->setTextColor(colour("skuOrgPriceColor", UIColor::blackColor()));
    // The original price is left out when it reads the same as the group price, or when there is
    // no group price above zero. With 99 against 79 it is shown; with 79 against 79 it is not.
    bool showsOriginal = JsonField::textOrNumber(dataDict, "skuOriginalPrice")
            != JsonField::textOrNumber(dataDict, "skuGrouponBuyPrice")
        && isAboveZero(groupAmount);
    original->setHidden(!showsOriginal);
    if (showsOriginal) {
        std::string text = "¥ " + TLBMoneyCompute::twoPlacesOrUnknown(originalAmount);
        original->setText(text);
        if (auto strike = original->viewWithTag(strikeTag)) {
            // Line and text share the activity's colour when it is given; otherwise the line is
            // grey and the text black.
            strike->setBackgroundColor(colour("skuOrgPriceColor", grey));
            // A box 1000 wide keeps the price on one line, so the result is its full width. A text
            // 40 wide gets a line from -1 to 41, at half the label's height of 20.
            double width = TLBUITools::getTextFrameWithText(
                text, GroupBuySupport::systemFont(12), CGSizeMake(1000, 20), NSLineBreakMode::ByWordWrapping)
                               .width;
            strike->setFrame(CGRectMake(-1, 10, width + 2, 1));
        }
    }
    // A group price that is missing, unreadable, zero or negative is replaced by a notice instead
    // of an amount.
    price->setText(isAboveZero(groupAmount) ? "¥ " + TLBMoneyCompute::twoPlaces(groupAmount) : "暂无价格");
    price->setTextColor(colour("promPriceColor", ControlStyle::rgbColor(255, 255, 0)));
    picture->setImageURL(JsonField::textOrNumber(dataDict, "skuThumbImgUrl"));
    picture->contentMode = UIViewContentMode::ScaleAspectFit;
}

void TLGroupGridsListView::itemTap(UIControl&)
{
    // Keeps the tile alive until the listener returns, even if that call drops it from its row.
    // The delegate is held weakly, so once the listener is gone a tap does nothing.
    auto protectedSelf = self<TLGroupGridsListView>();
    if (auto listener = delegate.lock())
        listener->itemChooseForView(*this);
}
