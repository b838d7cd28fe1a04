/*
 * Registers the goods line model, whose fields mix plain values, raw JSON lists and lists of typed
 * models. The typed lists hold the promotions and warranties a line can choose from, and their
 * headers are included here because the class header brings in only Forward.h.
 */
#include "src/cart/TLMSCGoodsModel.h"

#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopPromModel.h"

#include "platform/core/Registration.h"

// The four JSON fields name "NSArray" explicitly, since Json as a C++ type does not say which
// collection it holds.
TULO_REGISTER_CLASS(TLMSCGoodsModel, TULO_PROPERTY(type), TULO_PROPERTY_CLASS(peijianGoodsList, "NSArray"),
    TULO_PROPERTY(canModify), TULO_PROPERTY(canDel), TULO_PROPERTY(skuID), TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuNo),
    TULO_PROPERTY(skuName), TULO_PROPERTY(commerceItemID), TULO_PROPERTY(goodsType), TULO_PROPERTY(skuThumbImgUrl),
    TULO_PROPERTY(goodsCount), TULO_PROPERTY(originalPrice), TULO_PROPERTY(totalPrice), TULO_PROPERTY(maxBuyQuantity),
    TULO_PROPERTY(reserveState), TULO_PROPERTY(tariff), TULO_PROPERTY(appliedRate), TULO_PROPERTY(tariffDesc),
    TULO_PROPERTY(isHaiWaiGoods), TULO_PROPERTY(reserveStateDesc), TULO_PROPERTY(goodsStatusCode),
    TULO_PROPERTY(goodsStatusDesc), TULO_PROPERTY(goodIsSelected), TULO_PROPERTY(canSelect), TULO_PROPERTY(favoriteId),
    TULO_PROPERTY(activityId), TULO_PROPERTY_CLASS(attributes, "NSArray"), TULO_PROPERTY_CLASS(itemPromList, "NSArray"),
    TULO_PROPERTY(hasBuyWarranty), TULO_PROPERTY_CLASS(warrantyPromList, "NSArray"), TULO_PROPERTY(priceTag),
    TULO_PROPERTY(canSelectPromList), TULO_PROPERTY(canSelectWarrantyInfos), TULO_PROPERTY(isBbc),
    TULO_PROPERTY(strGoodIsSelected))
