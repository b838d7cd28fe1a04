#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks a shop's pages: its home page, its category goods list and its search results. Absent names, key
// words, page numbers and sort names are written as empty texts.
class TLDianPuBCL final : public NSObject {
    TULO_OBJECT(TLDianPuBCL, NSObject)
public:
    // Opened from the home page (previous page "主页") with an opener dictionary, the state carries that
    // dictionary's "eVar38" as eVar3 and eVar38.
    static void shopHomeBCLWithShopName(
        const Json& shopName, const Json& dicFromeShouye, const Json& shopID, const Json& prop27);
    static void shopGoodsCategoryListBCLWithShopName(
        const Json& shopName, const Json& shopID, const Json& categoryName, const Json& pageNumber, const Json& prop27);
    // The result text "有结果" counts as a search with results.
    static void shopGoodsSearchListBCLWithKeyword(
        const Json& keyword, const Json& isResult, const Json& pageNumber, const Json& prop27, const Json& sortName);
};
