/*
 * Decides how one floor shows on the home page, going from templetCode to the content field of the
 * same name. numbersOfSubModel picks between hidden (0 rows), the floor alone (1) and a margin row
 * plus the floor (2). rowModelAtIndex then gives the object for a row, and floorIdentifier names
 * the floor's cell. hasMarginRow repeats the margin part of that decision, so a floor kind added
 * or changed in one of these four has to be kept in step in the others.
 */
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMAreaFloorPhotoTemplet.h"
#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/content/TLMCMSTopColumnTemplet.h"
#include "src/home/content/TLMCommonBottomColumnTemplet.h"
#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMDynamicChannelListItem.h"
#include "src/home/content/TLMFloorCarouselTemplet.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsCarouselTemplet.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromoWordListItem.h"
#include "src/home/content/TLMRushBuyTemplet.h"
#include "src/home/content/TLMSYMargin.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/content/TLMShortCutTemplet.h"
#include "src/home/content/TLMTagGoodsListTemplet.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPromsCMSTempletItem, TULO_PROPERTY(templetCode), TULO_PROPERTY(templetId),
    TULO_PROPERTY(templetVerson), TULO_PROPERTY(displayName), TULO_PROPERTY(displayColor), TULO_PROPERTY(templetPromo),
    TULO_PROPERTY(logoImgUrl), TULO_PROPERTY(backImgUrl), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl),
    TULO_PROPERTY(plugId), TULO_PROPERTY(focusPhotoListTemplet), TULO_PROPERTY(floorPhotoTemplet),
    TULO_PROPERTY(bigSmallTemplet), TULO_PROPERTY(goodsCarouselTemplet), TULO_PROPERTY(goodsTemplet),
    TULO_PROPERTY(tagGoodsListTemplet), TULO_PROPERTY(rushBuyTemplet), TULO_PROPERTY(dynamicFloorTemplet),
    TULO_PROPERTY(promoWordListTemplet), TULO_PROPERTY(dailyPhotosTemplet), TULO_PROPERTY(floorCarouselTemplet),
    TULO_PROPERTY(tagShortcutTemplet), TULO_PROPERTY(areaFloorPhotoTemplet), TULO_PROPERTY(shopTemplet),
    TULO_PROPERTY(topColumnTemplet), TULO_PROPERTY(bottomColumnTemplet), TULO_PROPERTY(commonTabTagTemplet),
    TULO_PROPERTY(commonBottomColumnTemplet),
    TULO_METHOD("numbersOfSubModel",
        [](TLMPromsCMSTempletItem& floor, const Values&) { return Value(Json(floor.numbersOfSubModel())); }),
    TULO_METHOD("floorIdentifier", [](TLMPromsCMSTempletItem& floor, const Values&) {
        // A floor without a cell name answers an empty Value instead of a JSON text.
        auto name = floor.floorIdentifier();
        return name ? Value(Json(*name)) : Value();
    }))

namespace {

// The fewest entries that make a shortcut grid worth showing.
constexpr size_t floorShortCutFewestEntries = 3;
// Whether a big-and-small floor's picture count is one of its layouts.
bool floorHasBigSmallLayout(long long count) { return count >= 3 && count <= 5; }

}

// The single content fields stay absent here, which is why the methods below test them for null
// before reading them.
TLMPromsCMSTempletItem::TLMPromsCMSTempletItem()
    : focusPhotoListTemplet { std::make_shared<TLMFocusPhotoListItem>() }
    , dynamicFloorTemplet { std::make_shared<TLMDynamicChannelListItem>() }
    , promoWordListTemplet { std::make_shared<TLMPromoWordListItem>() }
    , dailyPhotosTemplet { std::make_shared<TLMFocusPhotoListItem>() }
    , shopTemplet { std::make_shared<TLMShopTempletItem>() }
    , commonTabTagTemplet { std::make_shared<TLMCommonTabTagItem>() }
{
}

// Missing base info counts as a guest and gives true. A login without user info gives false, as
// does an isNewProfile text other than exactly "Y".
bool TLMPromsCMSTempletItem::isNewProfile()
{
    auto baseInfo = TLFBaseUserInfo::shared();
    if (!baseInfo || !baseInfo->isLogined)
        return true;
    auto user = TLFUserInfo::shared();
    return user && user->isNewProfile == "Y";
}

// The result must be 2 just where hasMarginRow is true: with 1, rowModelAtIndex would hand out the
// margin and never reach the floor, and with 2 but no margin the floor would appear twice. Codes
// without a branch fall through to 0.
long long TLMPromsCMSTempletItem::numbersOfSubModel()
{
    const auto& code = templetCode;
    // The list is judged after the jump-type filter, so entries that are all filtered out hide the
    // floor.
    if (code == "focusPhotoListTemplet")
        return TLFSYJumpTypeFilter::commonJumpTypeFilter(focusPhotoListTemplet).empty() ? 0 : 1;
    if (code == "tagShortcutTemplet") {
        if (!tagShortcutTemplet)
            return 0;
        // Counted after the filter: four entries of which two are dropped leave 2, below the
        // minimum of 3, and the grid is hidden.
        auto entries = TLFSYJumpTypeFilter::shortCutJumpTypeFilter(tagShortcutTemplet->shortcutList);
        return entries.size() >= floorShortCutFewestEntries ? 1 : 0;
    }
    // A new TLMRushBuyTemplet holds one default item, which is below the two goods needed here.
    if (code == "rushBuyTemplet")
        return rushBuyTemplet && rushBuyTemplet->goodsList.size() >= 2 ? 2 : 0;
    if (code == "dynamicFloorTemplet")
        return 1;
    if (code == "floorPhotoTemplet") {
        if (!floorPhotoTemplet || floorPhotoTemplet->imgList.empty())
            return 0;
        // Type 2 is settled before the margin is looked at, so it has one row whatever
        // templateMargin holds; hasMarginRow excludes type 2 in the same way.
        if (floorPhotoTemplet->templateType == 2)
            return 1;
        // The new-user test applies to type 1 alone; other types go straight to the margin.
        if (floorPhotoTemplet->templateType == 1 && !isNewProfile())
            return 0;
        return floorPhotoTemplet->templateMargin == 0 ? 2 : 1;
    }
    if (code == "bigSmallTemplet") {
        if (!bigSmallTemplet)
            return 0;
        if (bigSmallTemplet->templateType == 1 && !isNewProfile())
            return 0;
        // The same test guards floorIdentifier, so a big-and-small floor that has rows also has a
        // cell name.
        if (!floorHasBigSmallLayout(bigSmallTemplet->imgNum))
            return 0;
        return bigSmallTemplet->templateMargin == 0 ? 2 : 1;
    }
    if (code == "promoWordListTemplet")
        return TLFSYJumpTypeFilter::commonJumpTypeFilter(promoWordListTemplet).empty() ? 0 : 1;
    if (code == "floorCarouselTemplet")
        return 2;
    if (code == "dailyPhotosTemplet")
        return TLFSYJumpTypeFilter::commonJumpTypeFilter(dailyPhotosTemplet).empty() ? 0 : 2;
    if (code == "areaFloorPhotoTemplet")
        return areaFloorPhotoTemplet && !areaFloorPhotoTemplet->imgList.empty() ? 2 : 0;
    // The list starts with one default shop, and a single shop does not show the floor.
    if (code == "shopTemplet")
        return shopTemplet.size() >= 2 ? 2 : 0;
    return 0;
}

// Tells what row 0 is without asking whether the floor shows. With floorPhotoTemplet or
// bigSmallTemplet absent it answers true, which changes no layout, as numbersOfSubModel gives such
// a floor 0 rows.
bool TLMPromsCMSTempletItem::hasMarginRow() const
{
    const auto& code = templetCode;
    if (code == "rushBuyTemplet" || code == "floorCarouselTemplet" || code == "dailyPhotosTemplet"
        || code == "areaFloorPhotoTemplet" || code == "shopTemplet")
        return true;
    if (code == "floorPhotoTemplet")
        return !floorPhotoTemplet || (floorPhotoTemplet->templateType != 2 && floorPhotoTemplet->templateMargin == 0);
    if (code == "bigSmallTemplet")
        return !bigSmallTemplet || bigSmallTemplet->templateMargin == 0;
    return false;
}

// On a two-row floor index 0 is a new TLMSYMargin and index 1 the floor itself; on a one-row floor
// index 0 is the floor. The index is not compared with numbersOfSubModel, so callers must stay
// below that count: a hidden floor of a known kind still yields an object here.
Ref<NSObject> TLMPromsCMSTempletItem::rowModelAtIndex(long long index)
{
    static const char* const floorCodesWithRows[] = { "focusPhotoListTemplet", "tagShortcutTemplet", "rushBuyTemplet",
        "dynamicFloorTemplet", "floorPhotoTemplet", "bigSmallTemplet", "promoWordListTemplet", "floorCarouselTemplet",
        "dailyPhotosTemplet", "areaFloorPhotoTemplet", "shopTemplet" };
    bool isKnown = false;
    for (auto* code : floorCodesWithRows)
        isKnown = isKnown || templetCode == code;
    if (!isKnown)
        return nullptr;
    if (index != 0 || !hasMarginRow())
        return self<TLMPromsCMSTempletItem>();
    auto margin = std::make_shared<TLMSYMargin>();
    margin->numHeight = marginRowHeight;
    return margin;
}

// The names are string literals, so the returned view outlives the floor.
std::optional<std::string_view> TLMPromsCMSTempletItem::floorIdentifier()
{
    const auto& code = templetCode;
    if (code == "focusPhotoListTemplet")
        return "TLFSYJiaoDianTuCell";
    if (code == "tagShortcutTemplet")
        return "TLFSYKuaiJieRuKouCell";
    if (code == "rushBuyTemplet")
        return "TLFSYQiangGouPinDaoCell";
    if (code == "dynamicFloorTemplet")
        return "TLFSYDynamicFloorCell";
    if (code == "floorPhotoTemplet")
        return floorPhotoTemplet && floorPhotoTemplet->templateType == 2 ? "TLFSYCaiNiXiHuanZhuanTiCell"
                                                                         : "TLFSYFloorPhotoCell";
    if (code == "bigSmallTemplet") {
        // An absent templet counts as 0 pictures, which fails the layout test and gives no name.
        auto count = bigSmallTemplet ? bigSmallTemplet->imgNum : 0;
        if (!floorHasBigSmallLayout(count))
            return std::nullopt;
        static constexpr std::string_view bigSmallCells[] = { "TLFSYBigSmall3Cell", "TLFSYBigSmall4Cell",
            "TLFSYBigSmall5Cell" };
        // The layout test leaves counts 3 to 5, so the index runs from 0 to 2: 4 pictures pick
        // index 1, TLFSYBigSmall4Cell.
        return bigSmallCells[count - 3];
    }
    if (code == "promoWordListTemplet")
        return "TLFSYPromoWordListCell";
    if (code == "floorCarouselTemplet")
        return "TLFSYFloorCarouselCell";
    if (code == "dailyPhotosTemplet")
        return "TLFSYPuTongGuangGaoCell";
    if (code == "areaFloorPhotoTemplet")
        return "TLFSYAreaHuoDongCell";
    if (code == "shopTemplet")
        return "TLFSYMerchantCell";
    return std::nullopt;
}
