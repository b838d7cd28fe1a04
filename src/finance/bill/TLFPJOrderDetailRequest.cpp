/*
 * Asks for one bill order by its package, order and user numbers and turns the opened reply into a
 * TLFPJOrderDetailModel. After the general filling by toSelf, the coupon part is checked against
 * the raw reply, so that a null couponInfo can stand for an order without coupons.
 */
#include "src/finance/bill/TLFPJOrderDetailRequest.h"

#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJOrderDetailModel, TULO_PROPERTY(packageNm), TULO_PROPERTY(orderNo), TULO_PROPERTY(orderStat),
    TULO_PROPERTY(orderStatNm), TULO_PROPERTY(payBeginTm), TULO_PROPERTY(packageRate), TULO_PROPERTY(packagePeriod),
    TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY(packageStopDt), TULO_PROPERTY(ensureNm), TULO_PROPERTY(orderAmount),
    TULO_PROPERTY(payChannels), TULO_PROPERTY(totalAmount), TULO_PROPERTY(totalAmountDesc),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(totalAmountUnit),
    TULO_PROPERTY(refundTitle), TULO_PROPERTY(refundDescList), TULO_PROPERTY(couponInfo))
TULO_REGISTER_CLASS(TLFPJOrderDetailRequest)

Json TLFPJOrderDetailRequest::serviceParams() const
{
    return Json { { "systemNo", "0002" }, { "reqType", "P100000007" }, { "packageNo", strPackageNo },
        { "userNo", strUserNo }, { "orderNo", strOrderNo }, { "version", "3.0" } };
}

void TLFPJOrderDetailRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLFPJOrderDetailModel>();
    model->toSelf(opened);
    // value() of the JSON library throws on anything but an object, hence the test first; a
    // missing key gives a null Json, which the next test treats as no coupons.
    auto coupon = opened.is_object() ? opened.value("couponInfo", Json()) : Json();
    if (!coupon.is_object())
        model->couponInfo = nullptr;
    else if (model->couponInfo && !financeReplyHasList(coupon, "couponListDelay"))
        model->couponInfo->couponListDelay.clear();
    modelOrderDetail = model;
}
