/*
 * Fetches one P2P order, either its full detail or its pay figures. Both requests build their
 * parameters through p2pOrderParams and differ in the request type; on success each opens the
 * encrypted reply into a fresh model. The detail model starts with blank prototype elements for
 * mapping, and its handler removes those that the reply did not replace.
 */
#include "src/finance/p2p/TLFP2POrderDetailRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMOrderFXCouponInf.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2POrderDetailPayListModel, TULO_PROPERTY(stopDt), TULO_PROPERTY(payStat),
    TULO_PROPERTY(payAmount), TULO_PROPERTY(payAmountUnit), TULO_PROPERTY(payType), TULO_PROPERTY(payChannels))
TULO_REGISTER_CLASS(TLMP2POrderDetailModel, TULO_PROPERTY(packageNm), TULO_PROPERTY(orderNo), TULO_PROPERTY(orderStat),
    TULO_PROPERTY(orderStatNm), TULO_PROPERTY(payBeginTm), TULO_PROPERTY(packageRate), TULO_PROPERTY(packageRateUnit),
    TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY(packageStopDt),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(totalAmount),
    TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(totalAmountDesc), TULO_PROPERTY(payChannels),
    TULO_PROPERTY(refundTitle), TULO_PROPERTY(refundDescList), TULO_PROPERTY(payList), TULO_PROPERTY(couponInfo))
TULO_REGISTER_CLASS(TLMP2PODPayModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(packageNo), TULO_PROPERTY(orderAmount),
    TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(leftTime), TULO_PROPERTY(note), TULO_PROPERTY(orderStat),
    TULO_PROPERTY(orderStatNm))
TULO_REGISTER_CLASS(TLFP2POrderDetailRequest)
TULO_REGISTER_CLASS(TLFP2PODPayRequest)

TLMP2POrderDetailModel::TLMP2POrderDetailModel()
    : payList { std::make_shared<TLMP2POrderDetailPayListModel>() }
    , couponInfo { std::make_shared<TLMOrderFXCouponInf>() }
{
}

namespace {

// The request type goes inside the encrypted parameters, next to the order's keys. Empty numbers
// are sent as empty texts, not left out.
Json p2pOrderParams(const char* reqType, const std::string& packageNo, const std::string& orderNo,
    const std::string& userNo)
{
    return TLP2PPublicUnit::getP2PRequestEncryptDict(Json { { "reqType", reqType }, { "packageNo", packageNo },
        { "orderNo", orderNo }, { "userNo", userNo } });
}

}

std::string TLFP2POrderDetailRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2POrderDetailRequest::getDicParam()
{
    return p2pOrderParams("P200000011", strPackageNo, strOrderNo, strUserNo);
}

void TLFP2POrderDetailRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    auto model = std::make_shared<TLMP2POrderDetailModel>();
    model->toSelf(opened);
    // The element prototypes stay when the reply has no such list: they are no repayment and no coupon.
    auto listed = [](const Json& object, const char* key) {
        // An empty array counts as listed and is left to the mapping; a missing key, a null or a
        // single object does not. Testing is_object first matters because a reply that did not
        // open into an object has no keys to look up.
        return object.is_object() && object.contains(key) && object[key].is_array();
    };
    // With the prototype left in, payList.size() would be 1 for an order without repayments, and
    // the detail screen would count one blank row.
    if (!listed(opened, "payList"))
        model->payList.clear();
    // value() throws on anything but an object, so a reply of another type is turned into a null
    // coupon here.
    auto coupon = opened.is_object() ? opened.value("couponInfo", Json()) : Json();
    // A fresh coupon replaces whatever the mapping left, so that couponInfo is not null for those
    // who read the order.
    if (!coupon.is_object())
        model->couponInfo = std::make_shared<TLMOrderFXCouponInf>();
    // This must follow the replacement above: for a missing coupon the null Json is not listed
    // either, so the later coupons of the fresh object are cleared as well.
    if (model->couponInfo && !listed(coupon, "couponListDelay"))
        model->couponInfo->couponListDelay.clear();
    modelP2POD = model;
}

std::string TLFP2PODPayRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PODPayRequest::getDicParam() { return p2pOrderParams("P200000012", strPackageNo, strOrderNo, strUserNo); }

// The pay model holds only texts, so there are no prototypes to clear away after the mapping.
void TLFP2PODPayRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMP2PODPayModel>();
    model->toSelf(TLP2PPublicUnit::openedReply(idHandleredResult));
    modelP2PODPay = model;
}
