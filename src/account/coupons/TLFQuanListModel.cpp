/*
 * Registers three models of the coupon lists, naming their fields as properties. TLFQuanListModel
 * reaches coupons directly by kind, or through a shop's shopCouponList. The names repeat the
 * members' own spelling, so both have to change together.
 */
#include "src/account/coupons/TLFQuanListModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFQuanModel, TULO_PROPERTY(couponAmount), TULO_PROPERTY(couponDesc), TULO_PROPERTY(couponId),
    TULO_PROPERTY(expirationDate), TULO_PROPERTY(selected), TULO_PROPERTY(startDate), TULO_PROPERTY(nameList),
    TULO_PROPERTY(name), TULO_PROPERTY(shippingId), TULO_PROPERTY(shopName), TULO_PROPERTY(available))
TULO_REGISTER_CLASS(TLFShopListModel, TULO_PROPERTY(shippingId), TULO_PROPERTY(shopName), TULO_PROPERTY(shopCouponList))
TULO_REGISTER_CLASS(TLFQuanListModel, TULO_PROPERTY(couponDesc), TULO_PROPERTY(isSupportSuperCode),
    TULO_PROPERTY(blueCouponList), TULO_PROPERTY(brandCouponList), TULO_PROPERTY(discountCoupnList),
    TULO_PROPERTY(redTicketList), TULO_PROPERTY(shopList))
