#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Tracks the time-limited sale flows: the product page of a flash sale (page type 0) or group buy (page type
// 1), the flash-sale goods list of one time slot, and the fill order of either flow. A tracker keeps the name
// of the last record it sent; each class method makes a new tracker, sends through it and answers it.
class TLQGMaiMa final : public NSObject {
    TULO_OBJECT(TLQGMaiMa, NSObject)
public:
    // The opener's dictionary gives eVar3 and eVar38; a non-empty shop id makes a shop product; only a
    // non-empty text activity id adds eVar41; arrCategory holds up to three category names.
    static Ref<TLQGMaiMa> sendQGDetailBCLWithDic(const Json& dic, unsigned long pageType, const Json& goodsName,
        const Json& prop27, const Json& skuId, const Json& bbcShopId, const Json& bbcShopName, const Json& pageFrom,
        const Json& activityId, const Json& arrCategory);
    Ref<TLQGMaiMa> sendQGDetailBCLWithDicPageTypeGoodsNameProp27SkuIdBbcShopIdBbcShopNamePageFromActivityIdArrCategory(
        const Json& dic, unsigned long pageType, const Json& goodsName, const Json& prop27, const Json& skuId,
        const Json& bbcShopId, const Json& bbcShopName, const Json& pageFrom, const Json& activityId,
        const Json& arrCategory);

    // A page state for the first tab (selected index "0"), else an action naming the tab.
    static Ref<TLQGMaiMa> sendQGListBCLWithChangCi(
        const Json& changCi, const Json& pageNum, const Json& selectedIndex, const Json& prop27);
    Ref<TLQGMaiMa> sendQGListBCLWithChangCiPageNumSelectedIndexProp27(
        const Json& changCi, const Json& pageNum, const Json& selectedIndex, const Json& prop27);

    static Ref<TLQGMaiMa> sendTianXieOrderBCLWithPageType(
        unsigned long pageType, const Json& skuId, const Json& prop27);
    Ref<TLQGMaiMa> sendTianXieOrderBCLWithPageTypeSkuIdProp27(
        unsigned long pageType, const Json& skuId, const Json& prop27);

    std::string pageName;
};
