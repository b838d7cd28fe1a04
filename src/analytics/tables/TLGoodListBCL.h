#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstddef>

// The records of the goods list and search result pages: the page states after each list reply, the sort,
// filter and display-menu taps, and adding a goods to the cart from a list. Texts may be null (written as "").
// Integer codes outside a row's list give "" where the row uses a word. Keeps no state.
class TLGoodListBCL final : public NSObject {
    TULO_OBJECT(TLGoodListBCL, NSObject)
public:
    // Site search results. `local` is the entry point code, `searchType` the search kind code, `resultCount`
    // the length of the result list (0 for none), `fromGoodsOrShop` "商品" or "店铺".
    static void seachGoodListFinishBCLWithLocal(long local, long searchType, const Json& searchWord, size_t resultCount,
        int pageCount, const Json& prop27, const Json& fromGoodsOrShop);
    // Overseas search results.
    static void seachHaiWaiGouGoodListFinishBCLWithSearchWord(
        const Json& searchWord, size_t resultCount, const Json& prop27);
    // A category's goods list; nothing for a null or non-dictionary category.
    static void goodListFinishBCLWithsanJiLevelDict(const Json& levels, int pageCount, const Json& prop27);
    // A sort (0), filter (1), display-menu (2) or promotion-filter (3) tap; `fromType` 1 on a goods list, 0 on
    // search results.
    static void goodListShaiXuanType(long type, const Json& subType, const Json& pageName, long fromType);
    // Adding the goods of the dictionary ("skuID", "lowestSalePrice", "isBbc", "bbcShopInfo"/"bbcShopId") to
    // the cart; `fromType` 0 on search results, anything else on a goods list.
    static void goodListClickAddShopingCartWithGoodsInfoDictL(
        const Json& goods, long fromType, bool isHuoDong, const Json& promoID);
    static void fenLeiListFinishBCLWithProp27(const Json& prop27);
    static void fenLeiClickYuYinBCL();
};
