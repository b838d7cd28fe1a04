/*
 * Works out the rectangles and row heights of the rush-buy page from measured texts and the screen
 * width. caculateCellHeightWithGoodsInfoData() rebuilds the row list from scratch: goods,
 * specification, address, reviews and, for shops, the shop row. Inside a row each rectangle starts
 * from the edge of the one before it, so the layout steps must keep their order. Later changes,
 * such as newly chosen attributes or a stock answer, replace single rows by index, so that row
 * order is a fixed rule. modelGoodsDetailData is read here but not set, so the caller fills it
 * first.
 */
#include "src/promotions/flashsale/TLMQGDetailFrame.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>

TULO_REGISTER_CLASS(TLMQGDetailFrame)

namespace {

// Tall enough for any text the page measures.
constexpr double qgFrameUnlimitedHeight = 100000;
// Serves both as the height of a plain row and as the limit above which a specification text
// counts as tall.
constexpr double qgFramePlainRowHeight = 44;
constexpr double qgFrameGuiGeExtraHeight = 30;

CGFloat qgFrameWrappedHeight(const std::string& text, const Ref<UIFont>& font, double width, NSLineBreakMode mode)
{
    return TLBUITools::getTextFrameWithText(text, font, CGSizeMake(width, qgFrameUnlimitedHeight), mode).height;
}

CGSize qgFrameLineSize(const std::string& text, const Ref<UIFont>& font)
{
    return TextMetrics::sizeWithFont(text, font);
}

std::string qgFrameWithoutSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Strips blanks at both ends and keeps those inside: " a b " becomes "a b". For an all-blank text
// begin lands at the end and end at the start, so begin < end fails and the result is empty.
std::string qgFrameTrimmed(const std::string& text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

// A string is returned without JSON quotes and null as an empty text; other values are given as
// their JSON text.
std::string qgFrameTextOfValue(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return JsonDescription::jsonText(value);
}

}

// A missing key, a null value and a texts member that is not an object all read as an empty
// string, so callers can join the results without checks.
std::string TLMQGDetailAddressDict::text(std::string_view key) const
{
    if (!texts.is_object())
        return "";
    auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string() : qgFrameTextOfValue(*found);
}

bool TLMQGDetailFrame::isBbc(const TLMQGDetailData* detailData) { return detailData && detailData->isBbc == "Y"; }

std::string TLMQGDetailFrame::nameText(const TLMQGDetailGoodsInfoData& goodsInfo, const TLMQGDetailData* detailData)
{
    // The self-run tag covers the spaces.
    return isBbc(detailData) ? goodsInfo.skuName : "        " + goodsInfo.skuName;
}

// Spaces are dropped before comparing, so "¥ 0" counts as absent just like "¥0", "0" and an empty
// text. layoutGoodsInfo() then gives the original price no height.
bool TLMQGDetailFrame::isOriginalPriceAbsent(const std::string& price)
{
    auto bare = qgFrameWithoutSpaces(price);
    return bare.empty() || bare == "0" || bare == "¥0";
}

// Joins up to three area names with "＞" and skips empty ones. A municipality's name at the second
// level is dropped because it would repeat the first: "北京", "北京市", "朝阳区" give "北京＞朝阳区".
std::string TLMQGDetailFrame::addressText(const std::optional<TLMQGDetailAddressDict>& address)
{
    if (!address || !address->address)
        return "暂无地址";
    static const std::array<std::string, 4> municipalities { "北京市", "天津市", "上海市", "重庆市" };
    const auto& area = *address->address;
    std::string text;
    const std::optional<std::string>* levels[]
        = { &area.addressLevelName1, &area.addressLevelName2, &area.addressLevelName3 };
    for (size_t level = 0; level < 3; ++level) {
        const auto& name = *levels[level];
        if (!name || name->empty())
            continue;
        if (level == 1 && std::find(municipalities.begin(), municipalities.end(), *name) != municipalities.end())
            continue;
        text += (level == 0 ? "" : "＞") + *name;
    }
    return text;
}

// The separating spaces stay even when a part is missing, so "无货" without freight texts gives "此区域
// 无货" followed by two spaces. Any view showing this line should use this method, as its height is
// measured from it.
std::string TLMQGDetailFrame::tiShiYuText(const std::optional<TLMQGDetailAddressDict>& address)
{
    auto text = [&](std::string_view key) { return address ? address->text(key) : std::string(); };
    return "此区域 " + text("stockStateDesc") + " " + text("yunfei") + " " + text("freightLH");
}

void TLMQGDetailFrame::caculateCellHeightWithGoodsInfoData(
    const Ref<TLMQGDetailGoodsInfoData>& goodsInfo, const Ref<TLMQGDetailData>& detailData)
{
    // Must be set before the layout steps below, which read the detail data through this member
    // for the name, attributes and review.
    modelDetailData = detailData;
    maryCellHeight.clear();
    // Without goods info the first row is still added, with whatever fltFirstCellH holds, so the
    // indexes of the rows after it do not shift.
    if (goodsInfo)
        layoutGoodsInfo(*goodsInfo);
    maryCellHeight.push_back({ goodsInfoRow, fltFirstCellH });

    double width = ControlStyle::screenWidth();
    fltSecondCellH = qgFramePlainRowHeight;
    double extraHeight = 0;
    rectViewGuiGe = CGRectMake(0, 0, width, qgFramePlainRowHeight);
    rectViewShuLiang = CGRectMake(0, 0, width, qgFramePlainRowHeight);
    // With a choice of attributes the second row shows the chosen values; without one it holds the
    // quantity controls at fixed places instead.
    if (haveMoreSkus()) {
        auto values = getStrAttributesValue();
        if (modelGoodsDetailData)
            modelGoodsDetailData->strAttributesValue = values;
        extraHeight = layoutGuiGe(values + "   ");
    } else {
        rectShuLiang = CGRectMake(15, 13, 50, 18);
        rectDecrease = CGRectMake(62, 10, 24, 24);
        rectTextfCount = CGRectMake(86, 10, 47, 24);
        rectAdd = CGRectMake(133, 10, 24, 24);
    }
    maryCellHeight.push_back({ guiGeRow, extraHeight + fltSecondCellH });

    // Passing no address makes setMdicAddress() insert the address row at index 2, which needs the
    // first two rows to be in the list already.
    setMdicAddress(std::nullopt);

    layoutPingJia();
    maryCellHeight.push_back({ pingJiaRow, fltFourCellH });

    // A shop id is enough for the shop row, even when the goods are not marked as sold by a shop.
    bool hasShopId = detailData && detailData->bbcShopInfo && !detailData->bbcShopInfo->bbcShopId.empty();
    if (isBbc(detailData.get()) || hasShopId)
        maryCellHeight.push_back({ dianPuRow, dianPuRowHeight });
}

void TLMQGDetailFrame::layoutGoodsInfo(const TLMQGDetailGoodsInfoData& goodsInfo)
{
    double width = ControlStyle::screenWidth();
    rectZiYing = CGRectMake(15, 15, 25, 12);
    rectJianTou = CGRectMake(width - 30, 15, 9, 19);

    auto nameFont = UIFont::systemFontOfSize(15);
    double nameWidth = width - 55;
    // The name never takes more than two lines.
    double nameHeight = std::min(qgFrameWrappedHeight(nameText(goodsInfo, modelDetailData.get()), nameFont, nameWidth,
                                     NSLineBreakMode::ByTruncatingTail),
        qgFrameWrappedHeight("抢\n抢", nameFont, nameWidth, NSLineBreakMode::ByTruncatingTail));
    rectName = CGRectMake(15, 12, nameWidth, nameHeight);

    auto priceFont = UIFont::systemFontOfSize(16);
    auto priceSize = qgFrameLineSize("抢购价 : " + goodsInfo.skuGrouponPriceDesc, priceFont);
    rectQiangGouJia = CGRectMake(15, CGRectGetMaxY(rectName) + 12, priceSize.width, priceSize.height);
    double zeKouX = CGRectGetMaxX(rectQiangGouJia) + 10;
    rectZeKou = CGRectMake(zeKouX, rectQiangGouJia.origin.y, width - zeKouX, rectQiangGouJia.size.height);
    // An absent original price gets height 0 and also loses its gap of 12, so the remaining-pieces
    // line moves up and leaves no hole.
    if (isOriginalPriceAbsent(goodsInfo.skuOriginalPrice))
        rectYuanJia = CGRectMake(15, CGRectGetMaxY(rectQiangGouJia), width - 15, 0);
    else
        rectYuanJia = CGRectMake(15, CGRectGetMaxY(rectQiangGouJia) + 12, width - 15, rectQiangGouJia.size.height);
    // The y value leaves out the price label's origin, so this strike-through line is placed
    // relative to that label. For a label 20 high it sits at 9.5, the middle.
    rectDelete = CGRectMake(
        45, rectYuanJia.size.height * 0.5 - 0.5, qgFrameLineSize(goodsInfo.skuOriginalPrice, priceFont).width, 1);

    // Subtracting as unsigned makes an overflow wrap, where signed overflow would be undefined.
    // Ordinary values are unaffected: 100 - 30 gives 70, and 5 - 7 comes back as -2.
    auto restNum = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(goodsInfo.totalNum) - static_cast<std::uint32_t>(goodsInfo.boughtNum));
    auto restSize = qgFrameLineSize("仅剩 : " + std::to_string(restNum) + "件", UIFont::systemFontOfSize(15));
    rectRestNum = CGRectMake(15, CGRectGetMaxY(rectYuanJia) + 12, restSize.width, restSize.height);
    // Centres the 7-point bar on the text beside it: with the text at y 100 and 18 high, the bar
    // starts at 100 + 9 - 3 = 106.
    rectProgv = CGRectMake(
        CGRectGetMaxX(rectRestNum) + 10, rectRestNum.origin.y + rectRestNum.size.height * 0.5 - 3, width * 0.25, 7);
    double xianGouX = CGRectGetMaxX(rectProgv) + 10;
    rectXianGouNum = CGRectMake(xianGouX, rectRestNum.origin.y, width - xianGouX, rectRestNum.size.height);
    fltFirstCellH = CGRectGetMaxY(rectRestNum) + 12;
}

// Lays out the attribute text and returns the extra row height separately, because fltSecondCellH
// is also the height of the text itself. A text 36 high keeps 44 with no extra; one 60 high gives
// 60 plus 30, so the caller makes the row 90.
double TLMQGDetailFrame::layoutGuiGe(const std::string& measured)
{
    double width = ControlStyle::screenWidth();
    double height
        = qgFrameWrappedHeight(measured, UIFont::systemFontOfSize(14), width - 95, NSLineBreakMode::ByCharWrapping);
    double extraHeight = 0;
    double top = 1;
    fltSecondCellH = qgFramePlainRowHeight;
    if (height > qgFramePlainRowHeight) {
        fltSecondCellH = height;
        extraHeight = qgFrameGuiGeExtraHeight;
        top = 15;
    }
    rectViewGuiGe = CGRectMake(0, 0, width, fltSecondCellH);
    rectGuiGeTitle = CGRectMake(15, 15, 45, 17);
    rectGuiGe = CGRectMake(60, top, width - 95, fltSecondCellH);
    return extraHeight;
}

// Re-measures after another choice of attributes and touches only the second row. Before the rows
// have been built, the rectangles change but no row is added.
void TLMQGDetailFrame::updateGuiGeCellHeightWithShuXingValue(const std::string& values)
{
    double extraHeight = layoutGuiGe(values);
    replaceRow(1, { guiGeRow, extraHeight + fltSecondCellH });
}

// Measures the address row in two modes. With an address it updates rectangles and fltThirdCellH
// only, and the caller must write the new height into the row list. Without one it also inserts
// the row, so a second such call on the same list would add a duplicate.
void TLMQGDetailFrame::setMdicAddress(const std::optional<TLMQGDetailAddressDict>& address)
{
    mdicAddress = address;
    double width = ControlStyle::screenWidth();
    auto font = UIFont::systemFontOfSize(14);
    double textWidth = width - 120;
    rectAddress = CGRectMake(62, 13, textWidth,
        qgFrameWrappedHeight(addressText(address), font, textWidth, NSLineBreakMode::ByCharWrapping));
    rectTiShiYu = CGRectMake(62, CGRectGetMaxY(rectAddress) + 10, textWidth,
        qgFrameWrappedHeight(tiShiYuText(address), font, textWidth, NSLineBreakMode::ByCharWrapping));
    // With both texts 17 high: the address spans 13 to 30, the hint 40 to 57, and the row becomes
    // 77.
    fltThirdCellH = CGRectGetMaxY(rectTiShiYu) + 20;
    if (address)
        return;
    TLMQGDetailRow row { diZhiRow, fltThirdCellH };
    if (maryCellHeight.size() >= 2)
        maryCellHeight.insert(maryCellHeight.begin() + 2, row);
    else
        maryCellHeight.push_back(row);
}

// Stores the texts without measuring or touching the rows. An empty argument keeps the old
// dictionary instead of clearing it.
void TLMQGDetailFrame::updateAddressInfoWithoutKVO(const std::optional<TLMQGDetailAddressDict>& address)
{
    if (address)
        mdicAddress = address;
}

void TLMQGDetailFrame::layoutPingJia()
{
    double width = ControlStyle::screenWidth();
    rectPingJiaNum = CGRectMake(15, 1, (width - 30) * 0.5, 43);
    rectHaoPingDu = CGRectMake(width - 135, 15, 100, 18);
    // strtoll() yields 0 for an empty or non-numeric count, so such a reply is treated as having
    // no reviews and the row shrinks to its plain height.
    auto count = modelGoodsDetailData ? std::strtoll(modelGoodsDetailData->appraiseCount.c_str(), nullptr, 10) : 0;
    if (count == 0) {
        fltFourCellH = qgFramePlainRowHeight;
        return;
    }
    // The count may be positive without a newest review; empty texts then stand in and the layout
    // still runs.
    auto review = modelDetailData ? modelDetailData->newestGoodAppraise : nullptr;
    std::string userName = review ? review->userName : "";
    std::string summary = review ? review->appraiseSummary : "";
    rectDivider = CGRectMake(15, 0, width - 15, TLBUITools::scaleAdaptWidth(1));
    rectUser = CGRectMake(15, 12, 34, 34);
    rectUserName = CGRectMake(60, 20, qgFrameLineSize(userName, UIFont::fontWithName("Arial", 14)).width, 17);
    rectUserGrade = CGRectMake(CGRectGetMaxX(rectUserName) + 10, 20, 18, 18);
    rectUserContent = CGRectMake(15, CGRectGetMaxY(rectUser) + 15, width - 25,
        qgFrameWrappedHeight(summary, UIFont::systemFontOfSize(12), width - 25, NSLineBreakMode::ByWordWrapping));
    // rectUserContent is measured inside this view, so its bottom edge is the view's height. With
    // a summary 15 high: user picture ends at 46, text spans 61 to 76, the view spans 44 to 120,
    // and the row is 135.
    rectViewContent = CGRectMake(0, qgFramePlainRowHeight, width, CGRectGetMaxY(rectUserContent));
    fltFourCellH = CGRectGetMaxY(rectViewContent) + 15;
}

// An index past the end is ignored, so this never lengthens the list.
void TLMQGDetailFrame::replaceRow(size_t index, const TLMQGDetailRow& row)
{
    if (index < maryCellHeight.size())
        maryCellHeight[index] = row;
}

// One property with at least two values is enough: a single colour with three sizes gives true,
// one colour with one size gives false. Malformed properties are skipped.
bool TLMQGDetailFrame::haveMoreSkus() const
{
    if (!modelDetailData || !modelDetailData->salesPropertyList.is_array())
        return false;
    for (const auto& property : modelDetailData->salesPropertyList) {
        if (!property.is_object())
            continue;
        auto values = property.find("attrList");
        if (values != property.end() && values->is_array() && values->size() > 1)
            return true;
    }
    return false;
}

// Collects the chosen title of each property in list order. Chosen values "红色" and "XL" first give
// " 红色 XL", and the final trim removes the leading space.
std::string TLMQGDetailFrame::getStrAttributesValue() const
{
    std::string text;
    if (!modelDetailData || !modelDetailData->salesPropertyList.is_array())
        return text;
    for (const auto& property : modelDetailData->salesPropertyList) {
        if (!property.is_object())
            continue;
        auto values = property.find("attrList");
        if (values == property.end() || !values->is_array())
            continue;
        for (const auto& value : *values) {
            // The object test has to come first, since value() throws on anything that is not an
            // object. The break below takes only the first chosen value of a property.
            if (!value.is_object() || qgFrameTextOfValue(value.value("target", Json())) != "Y")
                continue;
            text += " " + qgFrameTextOfValue(value.value("title", Json()));
            break;
        }
    }
    return qgFrameTrimmed(text);
}
