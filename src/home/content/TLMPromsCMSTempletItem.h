#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMAreaFloorPhotoTemplet;
class TLMBigSmallTemplet;
class TLMCMSBottomColumnTemplet;
class TLMCMSTopColumnTemplet;
class TLMCommonBottomColumnTemplet;
class TLMCommonTabTagItem;
class TLMDynamicChannelListItem;
class TLMFloorCarouselTemplet;
class TLMFloorPhotoTemplet;
class TLMFocusPhotoListItem;
class TLMGoodsCarouselTemplet;
class TLMGoodsTemplet;
class TLMPromoWordListItem;
class TLMRushBuyTemplet;
class TLMShopTempletItem;
class TLMShortCutTemplet;
class TLMTagGoodsListTemplet;

// One floor of a content page. A floor names its kind in templetCode and carries its content in the field of
// the same name; the other content fields stay absent or empty.
//
// On the home page a floor is also its own floor model: it answers its rows (hiding itself when its content
// cannot be shown), a 10-point margin row above the floors that have one, and the cell class of each row.
// Every answer is worked out anew from the fields, the jump-type filter and the login state.
class TLMPromsCMSTempletItem : public SBModel,
                               public TLDSYFloorModelDelegate,
                               public TLDSYModelHuiZhiDelegate,
                               public TLDSYModelXiDingHuiZhiDelegate {
    TULO_OBJECT(TLMPromsCMSTempletItem, SBModel)
public:
    // The height of the band a margin row draws, in points.
    static constexpr double marginRowHeight = 10;

    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMPromsCMSTempletItem();

    long long numbersOfSubModel() override;
    Ref<NSObject> rowModelAtIndex(long long index) override;
    std::optional<std::string_view> floorIdentifier() override;
    Ref<NSObject> headerFloorModelAtIndex(long long) override { return nullptr; }
    // Whether floors for new users show: always for a guest, else only for a user whose isNewProfile is "Y".
    static bool isNewProfile();

    std::string templetCode;
    std::string templetId;
    std::string templetVerson; // The floor format's version; its part before the first "." is the major version.
    std::string displayName;
    std::string displayColor;
    std::string templetPromo;
    std::string logoImgUrl;
    std::string backImgUrl;
    std::string keyProms;
    std::string promsUrl;
    std::string plugId;
    std::vector<Ref<TLMFocusPhotoListItem>> focusPhotoListTemplet;
    Ref<TLMFloorPhotoTemplet> floorPhotoTemplet;
    Ref<TLMBigSmallTemplet> bigSmallTemplet;
    Ref<TLMGoodsCarouselTemplet> goodsCarouselTemplet;
    Ref<TLMGoodsTemplet> goodsTemplet;
    Ref<TLMTagGoodsListTemplet> tagGoodsListTemplet;
    Ref<TLMRushBuyTemplet> rushBuyTemplet;
    std::vector<Ref<TLMDynamicChannelListItem>> dynamicFloorTemplet;
    std::vector<Ref<TLMPromoWordListItem>> promoWordListTemplet;
    std::vector<Ref<TLMFocusPhotoListItem>> dailyPhotosTemplet;
    Ref<TLMFloorCarouselTemplet> floorCarouselTemplet;
    Ref<TLMShortCutTemplet> tagShortcutTemplet;
    Ref<TLMAreaFloorPhotoTemplet> areaFloorPhotoTemplet;
    std::vector<Ref<TLMShopTempletItem>> shopTemplet;
    Ref<TLMCMSTopColumnTemplet> topColumnTemplet;
    Ref<TLMCMSBottomColumnTemplet> bottomColumnTemplet;
    std::vector<Ref<TLMCommonTabTagItem>> commonTabTagTemplet;
    Ref<TLMCommonBottomColumnTemplet> commonBottomColumnTemplet;

private:
    // Row 0 of a floor with rows: the floor itself, or a margin row above it.
    bool hasMarginRow() const;
};
