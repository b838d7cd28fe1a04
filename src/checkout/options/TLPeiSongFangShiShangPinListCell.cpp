/*
 * Builds a goods row by measuring each text and placing the views by hand from the top down.
 * initWithStyle creates the background and the three labels that last as long as the cell.
 * initCell then fills them and adds the thumbnail, tags and promotion lines as new subviews, so it
 * belongs after initWithStyle and once on a fresh cell. A running y carries the position from the
 * price through drawLinesBelowPrice and the promotions to the service line. shownPromotions picks
 * the promotions both for drawing and for the goods list's row height.
 */
#include "src/checkout/options/TLPeiSongFangShiShangPinListCell.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLPeiSongFangShiShangPinListCell)

using namespace DeliveryRecords;

namespace {

// The cap counts the promotions shown, not the entries looked at: with 60 type-5 entries among
// 100, the first 50 of that type are kept.
constexpr size_t goodsPromotionLimit = 50;

CGSize goodsTextSize(const std::string& text, double fontSize, CGSize bound, NSLineBreakMode mode)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(fontSize), bound, mode);
}

}

TLPeiSongFangShiShangPinListCell::TLPeiSongFangShiShangPinListCell() = default;

TLPeiSongFangShiShangPinListCell::~TLPeiSongFangShiShangPinListCell() = default;

void TLPeiSongFangShiShangPinListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    bgView = std::make_shared<UIView>();
    bgView->initWithFrame(CGRectZero);
    bgView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(bgView);
    shopName = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(12), grey(51));
    goodsCount = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(51));
    goodsCount->setTextAlignment(NSTextAlignment::Right);
    originalPrice = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(14), rgb(239, 48, 48));
}

// Filters in the order received and skips entries that are not objects. Drawing and goodsRowHeight
// both call it, so a change to the filter reaches both; filtering in one place alone would leave
// rows too short or too tall.
std::vector<Json> TLPeiSongFangShiShangPinListCell::shownPromotions(const Json& goods)
{
    std::vector<Json> shown;
    if (auto* promotions = list(goods, "itemPromList")) {
        for (auto& promotion : *promotions) {
            if (shown.size() >= goodsPromotionLimit)
                break;
            if (promotion.is_object() && JsonDescription::intValue(promotion.value("promType", Json())) == 5)
                shown.push_back(promotion);
        }
    }
    return shown;
}

// Two attributes with the values 红 and XL give "红；XL；" and, after the trim, "红；XL". A null or
// absent value adds nothing, not even a separator, and a goods entry without attributes gives an
// empty line.
std::string TLPeiSongFangShiShangPinListCell::attributeLine(const Json& goods)
{
    std::string line;
    if (auto* attributes = list(goods, "attributes")) {
        for (auto& attribute : *attributes) {
            if (attribute.is_object() && attribute.contains("value") && !attribute["value"].is_null())
                line += JsonField::plainDescription(attribute, "value") + "；";
        }
    }
    // The separator takes more than one byte in UTF-8, so its whole length is erased; dropping a
    // single char would leave a broken character at the end.
    if (line.size() >= std::string("；").size() && line.ends_with("；"))
        line.erase(line.size() - std::string("；").size());
    return line;
}

// The plain row adds nothing here, so the promotions start at the y handed in.
double TLPeiSongFangShiShangPinListCell::drawLinesBelowPrice(const Json&, double y) { return y; }

void TLPeiSongFangShiShangPinListCell::initCell(const Json& goods, double height)
{
    auto screenWidth = DeviceProfile::shared().screenWidth;
    bgView->setFrame(CGRectMake(0, 0, screenWidth, height));
    if (!goods.is_object())
        return;
    // Texts start at x 100, right of the thumbnail (10 to 90), and end 10 points before the
    // screen's edge: 100 + 10 = 110.
    auto width = screenWidth - 110;
    auto thumbnail = TLBImageView::getWithFrame(CGRectMake(10, 10, 80, 80));
    if (auto url = goods.value("skuThumbImgUrl", Json()); url.is_string() && !url.get<std::string>().empty())
        thumbnail->setImageURL(url.get<std::string>());
    bgView->addSubview(thumbnail);

    auto name = JsonField::plainDescription(goods, "skuName");
    if (auto warranty = JsonField::plainDescription(goods, "warrantyLable"); !warranty.empty()) {
        auto size = goodsTextSize(warranty, 10, CGSizeMake(width, 2000), NSLineBreakMode::ByWordWrapping);
        auto tag = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(10), rgb(239, 48, 48));
        tag->setFrame(CGRectMake(100, 10, std::ceil(size.width) + 2, std::ceil(size.height) + 1));
        tag->setText(warranty);
        tag->setTextAlignment(NSTextAlignment::Center);
        tag->layer()->borderWidth = 0.5;
        tag->layer()->borderColor = rgb(239, 48, 48);
        tag->layer()->cornerRadius = 1;
        // A lone blank measures nothing as a line of text, so its advance is read.
        auto space = TextMetrics::advanceOfCharacter(U' ', *UIFont::systemFontOfSize(12));
        // The tag sits at the same origin as the name, so the name is pushed aside with leading
        // blanks. A tag 32 wide with blanks 3.5 wide needs ceil(37 / 3.5) = 11 of them. The test
        // for a positive advance avoids a division by zero.
        auto spaces = space > 0 ? static_cast<size_t>(std::ceil((tag->frame().size.width + 5) / space)) : 0;
        name = std::string(spaces, ' ') + name;
    }
    double lineY = 10;
    if (!name.empty()) {
        // The name is measured as if on one very long line; when that reaches the available width,
        // two lines are reserved. A line height of 14.3 then gives 28.6, a label 29 high and a
        // lineY of 38.6 for the attributes.
        auto oneLine = goodsTextSize(name, 12, CGSizeMake(100000, 2000), NSLineBreakMode::ByWordWrapping);
        auto lineHeight = oneLine.height;
        if (oneLine.width >= width)
            lineHeight *= 2;
        shopName->setFrame(CGRectMake(100, 10, width, std::ceil(lineHeight)));
        shopName->numberOfLines = 2;
        shopName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        shopName->setText(name);
        lineY = lineHeight + 10;
    }
    if (auto attributes = attributeLine(goods); list(goods, "attributes") && !list(goods, "attributes")->empty()) {
        // The same approach as for the name: one unbroken line is measured, and its height is
        // doubled when it is wider than the column. The label cuts off whatever does not fit in
        // two lines.
        auto size = goodsTextSize(attributes, 11, CGSizeMake(2000, 2000), NSLineBreakMode::ByCharWrapping);
        auto attributeHeight = size.width > width ? size.height * 2 : size.height;
        auto label = TLBLabel::getWithFrame(CGRectMake(100, lineY + 4, width, std::ceil(attributeHeight)), attributes,
            grey(153), UIFont::systemFontOfSize(11));
        label->numberOfLines = 2;
        label->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
        bgView->addSubview(label);
    }
    // The lower edge of the thumbnail, 10 + 80. The price is aligned to it from below: a text 17
    // high starts at y 73.
    double priceBottom = 90;
    auto price = goods.value("originalPrice", Json());
    // A price of zero or less leaves the label with its empty frame, which the height test below
    // relies on.
    if (decimalValue(price) > Decimal::zero()) {
        auto priceText = yuanText(price);
        auto size = goodsTextSize(priceText, 14, CGSizeMake(width, 2000), NSLineBreakMode::ByWordWrapping);
        originalPrice->setFrame(
            CGRectMake(100, 90 - std::ceil(size.height), std::ceil(size.width), std::ceil(size.height)));
        originalPrice->setText(priceText);
    }
    if (auto pieces = JsonField::count(goods, "goodsCount"); pieces >= 1) {
        auto priceFrame = originalPrice->frame();
        goodsCount->setFrame(CGRectMake(screenWidth - 100, priceFrame.origin.y, 90, priceFrame.size.height));
        goodsCount->setText("x" + std::to_string(pieces));
    }
    // Both ways lead to 97: a drawn price ends at 90 and 7 is added, and without a price the same
    // sum is made from priceBottom. goodsRowHeight starts from the same 97.
    auto y = originalPrice->frame().origin.y + originalPrice->frame().size.height + 7;
    if (originalPrice->frame().size.height == 0)
        y = priceBottom + 7;
    y = drawLinesBelowPrice(goods, y);
    for (auto& promotion : shownPromotions(goods)) {
        auto tagText = "[" + JsonField::plainDescription(promotion, "promLabel") + "]";
        auto tagSize = goodsTextSize(tagText, 12, CGSizeMake(width, 2000), NSLineBreakMode::ByCharWrapping);
        auto tag = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(12), grey(153));
        tag->setFrame(CGRectMake(100, y, tagSize.width, tagSize.height));
        tag->setText(tagText);
        auto description = JsonField::plainDescription(promotion, "promDesc");
        // The description wraps in its own column beside the tag, so its width is what the tag and
        // a gap of 5 leave over. Its height alone moves y on: 28.6 becomes 29 + 5 = 34.
        auto descriptionSize = goodsTextSize(
            description, 12, CGSizeMake(width - tagSize.width - 5, 2000), NSLineBreakMode::ByCharWrapping);
        auto descriptionLabel = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(12), grey(153));
        descriptionLabel->setFrame(
            CGRectMake(100 + tagSize.width + 5, y, descriptionSize.width, descriptionSize.height));
        descriptionLabel->numberOfLines = 0;
        descriptionLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        descriptionLabel->setText(description);
        y += std::ceil(descriptionSize.height) + 5;
    }
    auto* services = list(goods, "supportService");
    if (!services || services->empty())
        return;
    auto& first = services->front();
    auto type = JsonField::plainDescription(first, "serviceType");
    if (type.empty())
        return;
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(100, y, 14, 14));
    // Another service type leaves the icon view without an image, while the service text is still
    // drawn beside it.
    if (type == "6")
        icon->setImage(UIImage::imageNamed("Details_Tag_Service_7day"));
    else if (type == "7")
        icon->setImage(UIImage::imageNamed("Details_Tag_Service_no7day"));
    bgView->addSubview(icon);
    auto label = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(11), grey(153));
    // The text begins 5 points after the icon (100 + 14 + 5) and ends 10 before the screen's edge.
    label->setFrame(CGRectMake(119, y, screenWidth - 129, 12));
    label->setText(JsonField::plainDescription(first, "serviceDesc"));
}
