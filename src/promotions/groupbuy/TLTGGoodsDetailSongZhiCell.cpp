/*
 * Shows an area text with a stock and delivery text below it. initWithStyle builds the labels at
 * fixed places; setAddressDict then measures the area, moves the second label under it and greys
 * parts of its text, so initWithStyle has to run first. The area text comes from areaText, which
 * is static and needs no row.
 */
#include "src/promotions/groupbuy/TLTGGoodsDetailSongZhiCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cmath>

TULO_REGISTER_CLASS(TLTGGoodsDetailSongZhiCell)

namespace {

// The first occurrence of the part in the text, in UTF-16 units.
std::optional<NSRange> firstRange(const std::string& text, const std::string& part)
{
    // std::string::find reports an empty part at offset 0, so without this test an empty delivery
    // time would yield a zero-length range instead of none.
    if (part.empty())
        return std::nullopt;
    auto found = text.find(part);
    if (found == std::string::npos)
        return std::nullopt;
    // find counts bytes, but the label's ranges count UTF-16 units, so offset and length are both
    // converted. In "此区域 有货  明天" the part "明天" starts at byte 18, which is unit 8, and is 2 units
    // long.
    return NSMakeRange(Text::byteOffsetToUtf16Offset(text, found), Text::utf16Length(part));
}

}

bool TLTGGoodsDetailSongZhiCell::isMunicipality(const std::string& cityName)
{
    return cityName == "北京市" || cityName == "天津市" || cityName == "上海市" || cityName == "重庆市";
}

std::string TLTGGoodsDetailSongZhiCell::areaText(const Ref<TLAddressModel>& address)
{
    // Only a null address gives this text; an address whose three names are all missing gives an
    // empty string.
    if (!address)
        return "暂无地址";
    auto province = address->addressLevelName1.value_or("");
    auto city = address->addressLevelName2.value_or("");
    auto district = address->addressLevelName3.value_or("");
    std::string text = province;
    // "北京市", "北京市", "朝阳区" becomes "北京市＞朝阳区", while "江苏省", "南京市", "玄武区" keeps all three levels.
    if (!city.empty() && !isMunicipality(city))
        text += "＞" + city;
    if (!district.empty())
        text += "＞" + district;
    return text;
}

void TLTGGoodsDetailSongZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = GroupBuySupport::screenWidth();
    contentView()->addSubview(TLBLabel::getWithFrame(
        CGRectMake(20, 13, 50, 17), "送至：", GroupBuySupport::hexColor("84898B"), GroupBuySupport::systemFont(14)));
    addressLable = TLBLabel::getWithFrame(
        CGRectMake(62, 13, width - 120, 17), "", GroupBuySupport::hexColor("333333"), GroupBuySupport::systemFont(14));
    addressLable->numberOfLines = 0;
    contentView()->addSubview(addressLable);
    kucunLable = TLBLabel::getWithFrame(
        CGRectMake(62, 63, width - 120, 20), "", GroupBuySupport::hexColor("EF3030"), GroupBuySupport::systemFont(14));
    kucunLable->numberOfLines = 0;
    contentView()->addSubview(kucunLable);
    auto more = std::make_shared<UIImageView>();
    more->initWithImage(UIImage::imageNamed("goodsDetail_more"));
    more->setFrame(CGRectMake(width - 45, 15, 25, 15));
    contentView()->addSubview(more);
}

void TLTGGoodsDetailSongZhiCell::setAddressDict(const AddressDict& dictionary)
{
    addressDict = dictionary;
    auto area = areaText(addressDict.address);
    auto areaFrame = addressLable->frame();
    double areaHeight = std::ceil(GroupBuySupport::textHeight(area, 14, areaFrame.size.width));
    addressLable->setText(area);
    areaFrame.size.height = areaHeight;
    addressLable->setFrame(areaFrame);
    auto stockFrame = kucunLable->frame();
    // The second label follows the measured area: an area 34 points high puts it at y 52.
    stockFrame.origin.y = areaHeight + 18;

    auto stockState = GroupBuySupport::valueFor(addressDict.texts, "stockStateDesc");
    // Without a stock state the prefix is dropped as well, so the search for it further down finds
    // nothing.
    std::string stockPart
        = GroupBuySupport::isNonEmptyText(stockState) ? "此区域 " + stockState.get<std::string>() : std::string();
    auto delivery = JsonField::textOrNumber(addressDict.texts, "expDeliveryTime");
    auto shown = stockPart + "  " + delivery;
    kucunLable->setText(shown);
    auto grey = GroupBuySupport::hexColor("84898B");
    auto font = GroupBuySupport::systemFont(14);
    // Both ranges are offsets into the shown text, so the text is set before they are coloured.
    // What neither range covers keeps the label's red.
    if (auto range = firstRange(shown, delivery))
        kucunLable->setTextColor(grey, font, *range);
    if (auto range = firstRange(shown, "此区域 "))
        kucunLable->setTextColor(grey, font, *range);
    double deliveryHeight = GroupBuySupport::textHeight(delivery, 14, stockFrame.size.width - 30);
    if (deliveryHeight > 20)
        stockFrame.size.height = std::ceil(deliveryHeight) + 2;
    kucunLable->setFrame(stockFrame);
}
