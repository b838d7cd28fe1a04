/*
 * Turns a tap in a home floor cell, or on a guess-you-like goods, into the screen it opens and the
 * tracking sent with it. jumpWithModel is the entry: it hands goods to guessGoodsJump, and for a
 * floor it builds the tracking and picks a branch by templetCode. Floor pictures count from 1, and
 * 0 is the title on floors that have one, so the branches subtract an offset and let elementAt
 * absorb whatever falls outside the list. Screens are configured first and pushed last.
 */
#include "src/home/screen/TLFShouYeVC.h"

#include "src/foundation/NamedSetters.h"
#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMAreaFloorPhotoTemplet.h"
#include "src/home/content/TLMBigSmallTemplet.h"
#include "src/home/content/TLMDynamicChannelListItem.h"
#include "src/home/content/TLMFloorCarouselTemplet.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromoWordListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/content/TLMShortCutListItem.h"
#include "src/home/content/TLMShortCutTemplet.h"
#include "src/home/exclusive/TLFZSZXChannelJump.h"
#include "src/home/exclusive/TLFZSZXMainVC.h"
#include "src/home/screen/TLFSYCellTapIndex.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLFCMSJump.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// The tap index the rush-buy strip reports when it is dragged past its end.
constexpr long long rushBuyDraggedPastEnd = 999;
// The recommendation box code is this part of a guess-you-like goods' tracking fields.
constexpr size_t recommendBoxPart = 13;

// Element k of a list, or nothing when k lies outside it.
template <class Item> Ref<Item> elementAt(const std::vector<Ref<Item>>& items, long long k)
{
    // Callers pass values such as n - 1, which is -1 for a title tap. The signed test catches that
    // before the cast to size_t, where it would wrap to a huge index. A null entry inside the list
    // also comes back as nothing.
    if (k < 0 || k >= static_cast<long long>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(k)];
}

// The same text goes under both keys, so the two tracking variables agree for a tap.
Json trackingOf(const std::string& text) { return Json { { "eVar3", text }, { "eVar38", text } }; }

// Splits the text at each bar and keeps empty parts, so a part's index is its position: "a||c"
// gives "a", "" and "c". A text with fewer than 14 parts, the empty one included, yields an empty
// code.
std::string recommendBoxCode(const std::string& maimaParam)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        auto bar = maimaParam.find('|', start);
        // Without a further bar the rest of the text is the last part. It is added before the loop
        // ends, so the part after the final bar is not lost.
        parts.push_back(maimaParam.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return parts.size() > recommendBoxPart ? parts[recommendBoxPart] : std::string();
}

// Offers the plugin id to the hybrid app manager, which is reached by name, and reports whether it
// took over the jump. With no navigation controller an empty value is passed in its place.
bool hybridPluginOpened(const std::string& plugId, const Ref<UINavigationController>& navigation)
{
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
        "judgeIsJumpToHybridAppPlugId:withNav:", { Value(plugId), navigation ? Value(navigation) : Value() });
    auto* json = answer.json();
    // The answer may be a boolean or a number, where nonzero means yes. No JSON at all, or another
    // type such as a string, counts as not opened, and the caller goes on with its own jump.
    return json && ((json->is_boolean() && json->get<bool>()) || (json->is_number() && json->get<double>() != 0));
}

}

std::string TLFShouYeVC::promotionPageURL(const std::string& keyProms)
{
    return TLFZSZXChannelJump::promotionPageURL(keyProms);
}

// Builds "sy-box-part", where part is "t" for the title and otherwise the tap index. A floor with
// templetId "7" gives "sy-7-t" for tap 0 and "sy-7-2" for tap 2; a shop floor gives "sy-box211-2",
// whatever its templetId.
std::optional<Json> TLFShouYeVC::cmsMaiMaDataWithModel(
    const TLMPromsCMSTempletItem& model, const TLFSYCellTapIndex& index)
{
    if (model.templetCode == "rushBuyTemplet" && index.intTapIndex == rushBuyDraggedPastEnd)
        return std::nullopt;
    auto box = model.templetCode == "shopTemplet" ? std::string("box211") : model.templetId;
    auto part = index.intTapIndex == 0 ? std::string("t") : std::to_string(index.intTapIndex);
    return trackingOf("sy-" + box + "-" + part);
}

void TLFShouYeVC::jumpWithModel(const Ref<NSObject>& model, const TLFSYCellTapIndex& index)
{
    // Goods leave here at once because guessGoodsJump sends its own tracking; falling through to
    // the end would need a floor's template code and tap data.
    if (auto goods = std::dynamic_pointer_cast<TLMSYCaiNiXiHuanGoods>(model)) {
        guessGoodsJump(*goods, index);
        return;
    }
    auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!floor)
        return;
    // Holds the screen until the method returns, since the jumps below hand control to other
    // screens and helpers.
    auto protectedSelf = self<TLFShouYeVC>();
    auto tracking = cmsMaiMaDataWithModel(*floor, index);
    // A rush-buy strip dragged past its end has no tracking, so this becomes a null JSON. The jump
    // still runs and opens the rush-buy screen.
    auto dicMaiMa = tracking.value_or(Json());
    auto n = index.intTapIndex;
    auto root = self<UIViewController>();
    // A tap index outside the list arrives here as a null item and opens nothing, while the
    // tracking at the end of the method is still sent.
    auto generalJump = [&](const Ref<NSObject>& item) {
        if (item)
            TLFCMSJump::CMSGeneralJumpWithModel(item, root, std::string(pageName), dicMaiMa);
    };
    const auto& code = floor->templetCode;
    if (code == "focusPhotoListTemplet") {
        // The index is applied after the filter, so n is a position in the filtered list. With
        // three entries of which the first is dropped, tap 1 opens the second raw entry. A cell
        // must number its taps over the same filtered list.
        generalJump(elementAt(TLFSYJumpTypeFilter::commonJumpTypeFilter(floor->focusPhotoListTemplet), n - 1));
    } else if (code == "tagShortcutTemplet") {
        if (floor->tagShortcutTemplet)
            if (auto item = elementAt(
                    TLFSYJumpTypeFilter::shortCutJumpTypeFilter(floor->tagShortcutTemplet->shortcutList), n - 1))
                TLFCMSJump::CMSShortCutJumpWithModel(item, root, std::string(pageName), dicMaiMa);
    } else if (code == "promoWordListTemplet") {
        generalJump(elementAt(TLFSYJumpTypeFilter::commonJumpTypeFilter(floor->promoWordListTemplet), n - 1));
    } else if (code == "dailyPhotosTemplet") {
        generalJump(elementAt(TLFSYJumpTypeFilter::commonJumpTypeFilter(floor->dailyPhotosTemplet), n - 1));
    } else if (code == "rushBuyTemplet") {
        pushScreen(makeChannelScreen("TLFQGSYTabBarVC"));
    } else if (code == "dynamicFloorTemplet") {
        // Here n - 1 is a channel type and not a list position: tap 1 asks for type 0 and tap 4
        // for type 3. The order of the entries in the floor's list does not matter.
        if (n >= 1)
            dynamicFloorJumpWithModel(*floor, n - 1);
    } else if (code == "floorPhotoTemplet" || code == "areaFloorPhotoTemplet") {
        // Tap 0 is the floor's title and leads to its promotion. Pictures start at 1 and, unlike
        // the photo lists above, are indexed in the raw imgList with no filter.
        if (n == 0) {
            commonTitleJumpWithModel(*floor);
        } else if (code == "floorPhotoTemplet") {
            if (floor->floorPhotoTemplet)
                generalJump(elementAt(floor->floorPhotoTemplet->imgList, n - 1));
        } else if (floor->areaFloorPhotoTemplet) {
            generalJump(elementAt(floor->areaFloorPhotoTemplet->imgList, n - 1));
        }
    } else if (code == "bigSmallTemplet") {
        if (n == 0)
            commonTitleJumpWithModel(*floor);
        else
            bigSmallTempletJumpWithModel(*floor, n, dicMaiMa);
    } else if (code == "floorCarouselTemplet") {
        if (n == 0)
            commonTitleJumpWithModel(*floor);
        else
            floorCarouseTempletJumpWithModel(*floor, n);
    } else if (code == "shopTemplet") {
        if (n == 0) {
            commonTitleJumpWithModel(*floor);
        } else if (auto shop = elementAt(floor->shopTemplet, n - 1)) {
            auto home = makeChannelScreen("TLDPHomeVC");
            if (home) {
                // The merchant id and the tap's tracking are handed over before the push, so the
                // shop's home has both when it appears.
                ClassRegistry::shared().performOn(*home, "initWithMerchantId:", { Value(shop->shopId) });
                NamedSetters::setKey(*home, "dicFromShouYe", Value(dicMaiMa));
                pushScreen(home);
            }
        }
    }
    // Reached by every floor tap, including one whose template code matches no branch or whose
    // item was not found.
    TLAppCount::sendAction(pageName, dicMaiMa);
}

// Opens what a floor's title stands for, trying three routes in order: the hybrid plugin, the
// merchant list for a shop floor, then the scheme opener for the rest.
void TLFShouYeVC::commonTitleJumpWithModel(const TLMPromsCMSTempletItem& model)
{
    if (hybridPluginOpened(model.plugId, navigationController()))
        return;
    // A promotion key wins over the floor's own address, which is used only when the key is empty.
    auto address = model.keyProms.empty() ? model.promsUrl : promotionPageURL(model.keyProms);
    if (model.templetCode == "shopTemplet") {
        auto list = makeChannelScreen("TLFMerchantListVC");
        if (list) {
            ClassRegistry::shared().performOn(*list, "initWithMerchantListURL:", { Value(address) });
            pushScreen(list);
        }
        // Returns even when the list screen could not be made, so a shop title never falls back to
        // the scheme opener.
        return;
    }
    auto link = std::make_shared<TLFSchemeModel>();
    link->strURL = address;
    link->strTitle = model.templetPromo;
    link->dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(Json(model.templetPromo), Json(""), Json(pageName));
    auto opener = std::make_shared<TLFSchemeVC>();
    opener->initSchemeVC(self<TLFShouYeVC>(), link, Json());
}

// Opens a channel by its type. Types 0, 2 and 3 lead to fixed screens and need no entry in the
// floor's list; type 1 takes its address and title from the entry.
void TLFShouYeVC::dynamicFloorJumpWithModel(const TLMPromsCMSTempletItem& model, long long channelType)
{
    Ref<TLMDynamicChannelListItem> channel;
    for (auto& candidate : model.dynamicFloorTemplet) {
        // Null entries are skipped, and of several entries with the same type the first one wins.
        if (candidate && candidate->channelType == channelType) {
            channel = candidate;
            break;
        }
    }
    switch (channelType) {
    case 0: {
        auto exclusive = std::make_shared<TLFZSZXMainVC>();
        exclusive->prop27 = pageName;
        pushScreen(exclusive);
        break;
    }
    case 1: {
        if (!channel)
            break;
        auto link = std::make_shared<TLFSchemeModel>();
        link->strURL = channel->keyProms.empty() ? channel->promsUrl : promotionPageURL(channel->keyProms);
        link->strTitle = channel->channelTitle;
        auto opener = std::make_shared<TLFSchemeVC>();
        opener->initSchemeVC(self<TLFShouYeVC>(), link, Json());
        break;
    }
    case 2: {
        auto selection = makeChannelScreen("TLZuiTuLuoVC");
        if (selection) {
            NamedSetters::setKey(*selection, "isShowFuWuShuoMing", Value(true));
            NamedSetters::setKey(*selection, "isZuiTuLuo", Value(true));
            pushScreen(selection);
        }
        break;
    }
    case 3:
        pushScreen(makeChannelScreen("TLFTGShouYeVC"));
        break;
    default:
        break;
    }
}

// Maps the tapped position to one of three picture lists. imgNum chooses the layout and seqType
// the order of the pictures in it, so this mapping must match the order in which the floor's cell
// numbers its taps.
void TLFShouYeVC::bigSmallTempletJumpWithModel(const TLMPromsCMSTempletItem& model, long long n, const Json& dicMaiMa)
{
    if (!model.bigSmallTemplet || n < 1)
        return;
    const auto& templet = *model.bigSmallTemplet;
    const auto& big = templet.bigImgList;
    const auto& small = templet.smallImgList;
    const auto& img = templet.imgList;
    auto bigFirst = elementAt(big, 0);
    Ref<TLMImgListItem> chosen;
    switch (templet.imgNum) {
    case 3:
        // With seqType 1 the big picture comes first: taps 1, 2, 3 give big, small 0, small 1.
        // Otherwise it comes last: small 0, small 1, big.
        if (templet.seqType == 1)
            chosen = n == 1 ? bigFirst : elementAt(small, n - 2);
        else if (n <= 2)
            chosen = elementAt(small, n - 1);
        else if (n == 3)
            chosen = bigFirst;
        break;
    case 4:
        if (templet.seqType == 1) {
            // With seqType 1, taps 1 to 4 give big, img 0, small 0, small 1. Otherwise they give
            // img 0, small 0, small 1, big, and a missing small picture falls back to the big one.
            chosen = n == 1 ? bigFirst : n == 2 ? elementAt(img, 0) : elementAt(small, n - 3);
        } else if (n == 1) {
            chosen = elementAt(img, 0);
        } else if (n <= 3) {
            chosen = elementAt(small, n - 2);
            if (!chosen)
                chosen = bigFirst;
        } else {
            chosen = bigFirst;
        }
        break;
    case 5:
        // This layout ignores seqType: tap 1 is big, taps 2 and 3 are img 0 and 1, taps 4 and 5
        // are small 0 and 1. A higher tap opens nothing.
        if (n == 1)
            chosen = bigFirst;
        else if (n <= 3)
            chosen = elementAt(img, n - 2);
        else if (n <= 5)
            chosen = elementAt(small, n - 4);
        break;
    default:
        break;
    }
    if (chosen)
        TLFCMSJump::CMSGeneralJumpWithModel(chosen, self<UIViewController>(), std::string(pageName), dicMaiMa);
}

// Position 1 opens a fixed screen, so the pictures start at position 2 and the offset is 2: tap 3
// opens item 1 of the filtered list.
void TLFShouYeVC::floorCarouseTempletJumpWithModel(const TLMPromsCMSTempletItem& model, long long n)
{
    if (n == 1) {
        pushScreen(makeChannelScreen("TL_ZPH_ViewController"));
        return;
    }
    if (n < 2 || !model.floorCarouselTemplet)
        return;
    auto item = elementAt(TLFSYJumpTypeFilter::floorCarouselJumpTypeFilter(model.floorCarouselTemplet->imgList), n - 2);
    // The tracking for this jump is built here and carries eVar3 alone; jumpWithModel afterwards
    // sends its own pair for the same tap.
    if (item)
        TLFCMSJump::CMSGeneralJumpWithModel(item, self<UIViewController>(), std::string(pageName),
            Json { { "eVar3", "sy-" + model.templetId + "-" + std::to_string(n) } });
}

// Tap 0 opens the goods itself and tap 1 the similar goods; another index does nothing and sends
// no tracking.
void TLFShouYeVC::guessGoodsJump(const TLMSYCaiNiXiHuanGoods& goods, const TLFSYCellTapIndex& index)
{
    // Tracking counts goods from 1, so the cell at index 4 reports "sy-box210-5", or
    // "sy-box210-s5" for similar goods.
    auto position = std::to_string(index.intCellIndex + 1);
    if (index.intTapIndex == 0) {
        if (auto detail = makeChannelScreen(GoodsPage::className)) {
            GoodsPage::setKeys(*detail,
                GoodsPageLink { .goodsNo = goods.pid,
                    .skuId = goods.sid,
                    .strRecommendPostion = "box210-" + recommendBoxCode(goods.maima_param) + "-0_" + position }
                    .keys());
            pushScreen(detail);
        }
        TLAppCount::sendAction(pageName, trackingOf("sy-box210-" + position));
        return;
    }
    if (index.intTapIndex != 1)
        return;
    // Sent before the screen is made, so the tap is counted even when no screen comes back.
    TLAppCount::sendAction(pageName, trackingOf("sy-box210-s" + position));
    auto similar = makeChannelScreen("TLXiangSiSPVC");
    if (!similar)
        return;
    // The similar goods screen receives the goods as one dictionary, and the box id by name before
    // the push.
    ClassRegistry::shared().performOn(*similar, "initWithDic:",
        { Value(Json { { "goodsNo", goods.pid }, { "skuID", goods.sid }, { "skuName", goods.pn },
            { "skuPrice", goods.price }, { "thumbImgUrl", goods.purl } }) });
    NamedSetters::setKey(*similar, "strBoxid", Value("box212"));
    pushScreen(similar);
}
