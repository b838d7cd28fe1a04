/*
 * Fetches one order and prepares it for the detail screen. The order is named by package, order
 * and member number, which the caller sets before sending. After the base class has handled the
 * reply, the model is filled from the opened text and then compared with it, so that parts the
 * service did not send do not appear as blank ones.
 */
#include "src/finance/fixedincome/TLFGuShouOrderDetailRequest.h"

#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGuShouOrderDetailPayListModel, TULO_PROPERTY(stopDt), TULO_PROPERTY(payStat),
    TULO_PROPERTY(payAmount), TULO_PROPERTY(payAmountUnit), TULO_PROPERTY(payType), TULO_PROPERTY(payChannels))
TULO_REGISTER_CLASS(TLMGuShouOrderDetailModel, TULO_PROPERTY(packageNm), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(orderStat), TULO_PROPERTY(orderStatNm), TULO_PROPERTY(payBeginTm), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit),
    TULO_PROPERTY(packageStopDt), TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit),
    TULO_PROPERTY(payChannels), TULO_PROPERTY(totalAmount), TULO_PROPERTY(totalAmountUnit),
    TULO_PROPERTY(totalAmountDesc), TULO_PROPERTY(refundTitle), TULO_PROPERTY(refundDescList), TULO_PROPERTY(payList),
    TULO_PROPERTY(couponInfo))
TULO_REGISTER_CLASS(TLFGuShouOrderDetailRequest)

TLMGuShouOrderDetailModel::TLMGuShouOrderDetailModel()
    : payList { std::make_shared<TLMGuShouOrderDetailPayListModel>() }
{
}

Json TLFGuShouOrderDetailRequest::serviceParams() const
{
    return Json { { "reqType", "P300000011" }, { "packageNo", strPackageNo }, { "orderNo", strOrderNo },
        { "userNo", strUserNo } };
}

void TLFGuShouOrderDetailRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    auto model = std::make_shared<TLMGuShouOrderDetailModel>();
    model->toSelf(opened);
    // The constructor puts one blank repayment into `payList`; it must not pass for a real one
    // when the reply has no list.
    if (!financeReplyHasList(opened, "payList"))
        model->payList.clear();
    // `value` throws on anything but an object, hence the check first. A missing coupon part
    // becomes a null Json, which the next test treats as no coupon at all.
    auto coupon = opened.is_object() ? opened.value("couponInfo", Json()) : Json();
    if (!coupon.is_object())
        model->couponInfo = nullptr;
    else if (model->couponInfo && !financeReplyHasList(coupon, "couponListDelay"))
        model->couponInfo->couponListDelay.clear();
    modelGuShouOD = model;
}
