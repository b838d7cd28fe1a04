/*
 * Lays out one goods row and refills it whenever new goods arrive. initWithStyle creates the
 * views, and setdataWithDict writes into them; because a row may have shown other goods before, it
 * also resets what those changed, such as hidden labels and the position of the price. The parts
 * shared with other rows come from ZuiTuLuoRowParts. A tap on the heart only calls `favorite` and
 * leaves the heart's state alone.
 */
#include "src/home/activities/TLzuiTuLuoPuTongCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/home/activities/ZuiTuLuoRowParts.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLzuiTuLuoPuTongCell)

namespace {

Ref<UIColor> accentColour() { return ControlStyle::rgbColor(239, 48, 48); }

// The kind may arrive as a number or as text. Numbers are compared by value, so 2.0 passes, while
// text must be exactly "0" or "2".
bool isOrdinary(const Json& goods)
{
    auto text = JsonField::textOrNumber(goods, "goodType");
    auto value = JumpSupport::valueFor(goods, "goodType");
    if (value.is_number())
        return value.get<double>() == 0 || value.get<double>() == 2;
    return text == "0" || text == "2";
}

}

void TLzuiTuLuoPuTongCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = ControlStyle::screenWidth();
    ZuiTuLuoRowParts::addHairlines(*this, height);
    goodImageView = ZuiTuLuoRowParts::makePicture(*this);
    imageLabel = ZuiTuLuoRowParts::makeBadge(*this);
    goodNameLabel = ZuiTuLuoRowParts::makeNameLine(*this, CGRectMake(165, 16, width - 175, 40));
    adNameLabel = std::make_shared<UILabel>();
    adNameLabel->initWithFrame(CGRectMake(165, 61, width - 175, 45));
    adNameLabel->setFont(UIFont::systemFontOfSize(12));
    adNameLabel->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    adNameLabel->numberOfLines = 0;
    contentView()->addSubview(adNameLabel);
    explainLabel = std::make_shared<UILabel>();
    explainLabel->initWithFrame(CGRectMake(165, 121, 75, 15));
    explainLabel->setFont(UIFont::boldSystemFontOfSize(11));
    explainLabel->setTextColor(accentColour());
    explainLabel->setTextAlignment(NSTextAlignment::Center);
    explainLabel->layer()->borderWidth = 1;
    explainLabel->layer()->borderColor = accentColour();
    contentView()->addSubview(explainLabel);
    nowLabel = ZuiTuLuoRowParts::makePrice(*this, CGRectMake(165, 148, 100, 20), accentColour());
    // This call also creates the strike-through line and stores it in lineImageView.
    originalLabel = ZuiTuLuoRowParts::makeListPrice(*this, CGRectMake(167, 163, 70, 15), lineImageView);
    auto heart = UIImage::imageNamed("favoriteHeart");
    auto size = heart ? heart->size() : CGSizeMake(20, 18);
    collectButton = UIButton::buttonWithType(UIButtonType::Custom);
    // The frame is 10 larger than the heart on each side, to give the finger more room. With a 20
    // by 18 heart on a 320 wide screen it is 40 by 38 at (275, 147), and the heart in its middle
    // stays 15 from the right and bottom edges of the row.
    collectButton->setFrame(
        CGRectMake(width - 25 - size.width, height - 25 - size.height, size.width + 20, size.height + 20));
    collectButton->setImage(heart, UIControlState::Normal);
    // The red heart appears through the selected state, so setdataWithDict only has to set that
    // state.
    collectButton->setImage(UIImage::imageNamed("favoriteHeartRed"), UIControlState::Selected);
    collectButton->addTarget(
        self<TLzuiTuLuoPuTongCell>(), &TLzuiTuLuoPuTongCell::collectButtonPressed, UIControlEvents::TouchUpInside);
    contentView()->addSubview(collectButton);
}

void TLzuiTuLuoPuTongCell::setdataWithDict(const Json& goods)
{
    if (!isOrdinary(goods))
        return;
    ZuiTuLuoRowParts::fillPicture(*goodImageView, goods);
    ZuiTuLuoRowParts::fillBadge(*imageLabel, goods);
    ZuiTuLuoRowParts::fillNameLine(*goodNameLabel, goods, accentColour());
    auto description = JsonField::textOrNumber(goods, "skuLongDesc");
    adNameLabel->setText(description);
    // The width of 145 is that of the label on a 320 wide screen. The height of 1000 leaves room
    // to measure the full text.
    double fitted = TLBExtension::tlSizeWithFont(description, adNameLabel->font(), CGSizeMake(145, 1000), 0).height;
    auto frame = adNameLabel->frame();
    // A label centres its text vertically, so a short text gets a frame of its own height to stay
    // at the top. A fitted height of 29 is used as it is; 58 is limited to 45, and the text is cut
    // there.
    frame.size.height = fitted <= 43 ? fitted : 45;
    adNameLabel->setFrame(frame);

    auto saving = JsonField::textOrNumber(goods, "skuReducePrice");
    auto amount = Decimal::fromString(saving);
    // No saving or a zero one, such as "0.00", hides the label. Text that isn't a number gives
    // NaN, which doesn't count as zero, and is shown as sent.
    if (saving.empty() || (!amount.isNaN() && amount.isZero())) {
        explainLabel->setHidden(true);
    } else {
        explainLabel->setHidden(false);
        explainLabel->setText("省:￥" + saving);
    }
    auto price = JsonField::textOrNumber(goods, "skuPromoPrice");
    nowLabel->setText("￥" + price);
    auto original = JsonField::textOrNumber(goods, "skuOriginalPrice");
    auto priceFrame = nowLabel->frame();
    // The prices are compared as text, so "99" and "99.0" count as different and both are shown.
    if (original == price) {
        originalLabel->setHidden(true);
        lineImageView->setHidden(true);
        auto heart = collectButton->frame();
        // With no list price below it, the price moves down beside the heart. For a heart frame at
        // 147 with height 38 that gives 147 + 23 / 2 = 158.5.
        priceFrame.origin.y = heart.origin.y + (heart.size.height - 15) / 2;
    } else {
        ZuiTuLuoRowParts::showListPrice(*originalLabel, *lineImageView, original);
        // Puts the price back in case earlier goods in this row had moved it.
        priceFrame.origin.y = 148;
    }
    nowLabel->setFrame(priceFrame);
    // The login state is read only here, so a later login or logout shows once the row is filled
    // again.
    collectButton->setSelected(
        TLFBaseUserInfo::shared()->isLogined && !JsonField::textOrNumber(goods, "favoriteId").empty());
}

void TLzuiTuLuoPuTongCell::collectButtonPressed(UIControl&)
{
    // The callback may make the page drop this row; the extra reference keeps the cell alive until
    // the call returns.
    auto protectedSelf = self<TLzuiTuLuoPuTongCell>();
    // Calling an empty std::function throws, so a row without a handler ignores the tap.
    if (favorite)
        favorite();
}
