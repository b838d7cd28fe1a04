/*
 * Registers the fields of the three coupon models by name and gives the list-bearing ones their
 * starting content. A new offer or page is not empty: each of its coupon lists begins with one
 * blank coupon.
 */
#include "src/finance/coupons/TLMFXCouponInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMFXCouponInf, TULO_PROPERTY(couponId), TULO_PROPERTY(couponNo), TULO_PROPERTY(couponCarrierType),
    TULO_PROPERTY(startDate), TULO_PROPERTY(dueDate), TULO_PROPERTY(useState), TULO_PROPERTY(couponType),
    TULO_PROPERTY(resultDesc), TULO_PROPERTY(maxValue), TULO_PROPERTY(valueType), TULO_PROPERTY(resultValue),
    TULO_PROPERTY(title), TULO_PROPERTY_CLASS(extendInfo, "NSArray"), TULO_PROPERTY(profitDesc),
    TULO_PROPERTY(couponDesc), TULO_PROPERTY(useStateNm))
TULO_REGISTER_CLASS(TLMFXUseCoupon, TULO_PROPERTY(avaliableList), TULO_PROPERTY(unavaliableList),
    TULO_PROPERTY(couponInfo), TULO_PROPERTY(payAmount), TULO_PROPERTY(avilableCount), TULO_PROPERTY(descWapUrl),
    TULO_PROPERTY(failType))
TULO_REGISTER_CLASS(TLMFXMyAllCoupon, TULO_PROPERTY(couponList), TULO_PROPERTY(totalPage), TULO_PROPERTY(startIndex),
    TULO_PROPERTY(totalCount), TULO_PROPERTY(couponRulesUrl))

TLMFXUseCoupon::TLMFXUseCoupon()
    : avaliableList { std::make_shared<TLMFXCouponInf>() }
    , unavaliableList { std::make_shared<TLMFXCouponInf>() }
{
}

// couponList.size() is therefore 1 on a new page, so a size read before the list is replaced
// counts the blank coupon too.
TLMFXMyAllCoupon::TLMFXMyAllCoupon()
    : couponList { std::make_shared<TLMFXCouponInf>() }
{
}
