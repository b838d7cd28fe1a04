/*
 * Registers the model at the top of the cart's data: totals and selection state, with the shops
 * below it in shopCartInfoList. Each shop leads on to its goods groups and their lines. Values the
 * cart fills in itself are registered next to those of the reply.
 */
#include "src/cart/TLMSCInfoModel.h"

#include "src/cart/TLMSCShopInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSCInfoModel, TULO_PROPERTY(totalCount), TULO_PROPERTY(totalAmount), TULO_PROPERTY(orderAmount),
    TULO_PROPERTY(totalTariff), TULO_PROPERTY(discountAmount), TULO_PROPERTY(redCouponNum),
    TULO_PROPERTY(usedRedCouponNum), TULO_PROPERTY(usedRedCouponAmount), TULO_PROPERTY(virtualAccountStatus),
    TULO_PROPERTY(virtualAccountStatusDesc), TULO_PROPERTY(shopCartInfoList), TULO_PROPERTY(cartDiscountAmount),
    TULO_PROPERTY(cartIsAllSelected), TULO_PROPERTY(selectTotalCount), TULO_PROPERTY(isZhuoyaInterface),
    TULO_PROPERTY(goodsGroupType), TULO_PROPERTY(haiwaiCartSelectedCount), TULO_PROPERTY(haiwaiCartAmount),
    TULO_PROPERTY(normalCartSelectedCount), TULO_PROPERTY(normalCartAmount), TULO_PROPERTY(strTotalTariff),
    TULO_PROPERTY(strHaiWaiGouShopname), TULO_PROPERTY(isNeedShowGuanShui), TULO_PROPERTY(isHiddenQuanXuan))
