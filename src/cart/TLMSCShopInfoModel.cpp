/*
 * Registers the shop level of the cart, which ties the seller's details to the goods groups in
 * normalCartGroups. Coupons, promotions and shopGoodsList stay raw JSON lists, while the seller
 * and the groups are typed models.
 */
#include "src/cart/TLMSCShopInfoModel.h"

#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMShopInfoModel.h"

#include "platform/core/Registration.h"

// shopOrderPromList is the one list registered as "NSMutableArray", in keeping with its entries
// being rewritten in place; the other JSON lists are "NSArray".
TULO_REGISTER_CLASS(TLMSCShopInfoModel, TULO_PROPERTY(shopInfo), TULO_PROPERTY(freeMailTip), TULO_PROPERTY(isTulo),
    TULO_PROPERTY(mainItemCount), TULO_PROPERTY(canFetchCoupon), TULO_PROPERTY(shippingId), TULO_PROPERTY(totalCount),
    TULO_PROPERTY(subtotalAmount), TULO_PROPERTY(totalAmount), TULO_PROPERTY(shopTariff), TULO_PROPERTY(shopDiscount),
    TULO_PROPERTY(shopIsAllSelected), TULO_PROPERTY(normalCartGroups), TULO_PROPERTY(usedBrandCouponNum),
    TULO_PROPERTY(usedBrandCouponAmount), TULO_PROPERTY_CLASS(brandCouponSelectList, "NSArray"),
    TULO_PROPERTY_CLASS(shopCouponSelectList, "NSArray"), TULO_PROPERTY_CLASS(shopPromSelectList, "NSArray"),
    TULO_PROPERTY_CLASS(shopPromList, "NSArray"), TULO_PROPERTY_CLASS(shopPromUnappliedList, "NSArray"),
    TULO_PROPERTY_CLASS(shopOrderPromList, "NSMutableArray"), TULO_PROPERTY(canSelectCount),
    TULO_PROPERTY(isAllSelectedForEditing), TULO_PROPERTY(isHaiWaiGou), TULO_PROPERTY_CLASS(shopGoodsList, "NSArray"),
    TULO_PROPERTY(isNeedShortSeparateLine), TULO_PROPERTY(strOriginShopIsAllSelected))
