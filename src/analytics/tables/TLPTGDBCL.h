#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// The tracking table of the ordinary goods page: the product's page view (ordinary, gift, presale, card and
// overseas products), the page's sub-pages and panels, add to cart and a few taps. Each call sends exactly one
// record through the tracking gateway. The goods page model is read by its property names (modelInventory,
// modelProduct, modelCurrentSku, buyCount), so any registered model with those properties serves; a missing
// model gives empty fields.
class TLPTGDBCL final : public NSObject {
    TULO_OBJECT(TLPTGDBCL, NSObject)
public:
    // A panel of the goods page opened ("聪明购页", "服务页面", "商品晒单").
    static void finishPageBCL(const Json& pageWord, const Json& prop27);
    // A tap: the variable name and value as one entry (none for an absent or empty name), the SKU id as products.
    static void eVarName(const Json& name, const Json& value, const Json& goodsName, const Json& skuID);
    // Page view of an overseas product; itemInfo is its product info (first, second and third category names).
    static void goodsDetailHaiWaiGouBCLWithGoodsName(const Json& goodsName, const Json& productId,
        const Ref<NSObject>& itemInfo, const Json& shopId, const Json& prop27);
    // Page view of any other product. The goods number does not enter the record: the SKU id does.
    static void PtDetailPageFinishBCLWithProductId(const Json& productId, const Json& preViewName,
        const Json& activityId, const Ref<NSObject>& modelPTGD, const Json& prop16, const Json& evar52,
        const Json& evar10, bool isLiWuGou);
    // A sub-page came into view: screen type 0 ordinary, 1 group buy, 2 flash sale; page type 0 instalments,
    // 1 consultation, 2 reviews, 3 information.
    static void GoodsDetailBCLWithVCType(int vcType, int pageType);
    static void PtDetailAddshopCardBCLWithProp27(const Json& prop27, const Json& productID, const Json& activityId,
        const Json& evar10, const Ref<NSObject>& modelPTGD);
    static void haiWaiGouAddCartBCLWithdBCLWithProp27(
        const Json& prop27, const Json& productID, const Ref<NSObject>& modelPTGD);
    static void jieNengBuTieBCLWithSkuId(const Json& skuId);
    static void guangGaoYuBCLWithStrAd(const Json& strAd);
};
