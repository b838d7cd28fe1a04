/*
 * Fetches the figures of a package for its order form and submits the order itself. Both requests
 * wrap their parameters with TLP2PPublicUnit and unwrap the reply held in idHandleredResult into a
 * fresh model. The caller fills the string fields before sending and reads the model once the
 * request has finished.
 */
#include "src/finance/p2p/TLFP2PFillOrderRequest.h"

#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLComUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMP2PFillOrderInfoModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm),
    TULO_PROPERTY(packageRate), TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packageIssueVal),
    TULO_PROPERTY(packageIssueValUnit), TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit),
    TULO_PROPERTY(payBackNote), TULO_PROPERTY(packageLeftAmount), TULO_PROPERTY(packageLeftAmountUnit),
    TULO_PROPERTY(purchaseAmount), TULO_PROPERTY(purchaseAmountUnit), TULO_PROPERTY(limitPerTxn),
    TULO_PROPERTY(limitPerTxnUnit), TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit),
    TULO_PROPERTY(couponAvaliableCount))
TULO_REGISTER_CLASS(TLMP2PFillOrderSubmitModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(packageLeftAmount),
    TULO_PROPERTY(packageLeftAmountUnit), TULO_PROPERTY(leftTime))
TULO_REGISTER_CLASS(TLFP2PFillOrderInfoRequest, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strUserNo))
TULO_REGISTER_CLASS(TLFP2PFillOrderSubmitRequest, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strUserNo),
    TULO_PROPERTY(strOrderAmount), TULO_PROPERTY(strLoginId))

std::string TLFP2PFillOrderInfoRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLFP2PFillOrderInfoRequest::getDicParam()
{
    // The package type "020" is also what the order screen passes when it asks for coupons, so the
    // two must stay alike.
    return TLP2PPublicUnit::getP2PRequestEncryptDict(Json { { "reqType", "P500000002" }, { "userNo", strUserNo },
        { "packageNo", strPackageNo }, { "packageType", "020" } });
}

void TLFP2PFillOrderInfoRequest::handleReqSuccResult()
{
    // The base class handles the reply first; the model is then built whole before it replaces the
    // previous one.
    TLJRBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMP2PFillOrderInfoModel>();
    model->toSelf(TLP2PPublicUnit::openedReply(idHandleredResult));
    modelFillOrderInfo = model;
}

std::string TLFP2PFillOrderSubmitRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

std::string TLFP2PFillOrderSubmitRequest::clientIp()
{
    // Both pointers are tested before the address is read. With the constant as last resort the
    // result is not empty, so "clientIp" carries a text in each order.
    auto info = TLBAppInfo::shared();
    if (info && info->baseInfo && !info->baseInfo->strIP().empty())
        return info->baseInfo->strIP();
    auto device = TLComUtil::getPhoneIP();
    return device.empty() ? "192.168.1.1" : device;
}

Json TLFP2PFillOrderSubmitRequest::getDicParam()
{
    Json params { { "reqType", "P200000007" }, { "packageNo", strPackageNo }, { "userNo", strUserNo },
        { "orderAmount", strOrderAmount }, { "loginId", strLoginId }, { "clientIp", clientIp() } };
    if (!aryCouponArray.empty())
        params["couponArray"] = aryCouponArray;
    return TLP2PPublicUnit::getP2PRequestEncryptDict(params);
}

void TLFP2PFillOrderSubmitRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    openReply();
}

// A refusal is opened too, because the screen takes the amount still open from the model to
// rewrite its row.
void TLFP2PFillOrderSubmitRequest::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    openReply();
}

void TLFP2PFillOrderSubmitRequest::openReply()
{
    auto model = std::make_shared<TLMP2PFillOrderSubmitModel>();
    auto opened = TLP2PPublicUnit::openedReply(idHandleredResult);
    // The order number is set after toSelf, as toSelf would otherwise put the loosely read value
    // back. Without a usable id it becomes empty, which the screen takes as no order.
    model->toSelf(opened);
    // Only a real id names the order: the model would take a blank or a boolean ("1") as one.
    model->orderNo = ReplyId::idOf(opened, "orderNo").value_or(std::string());
    modelFillOrderSubmit = model;
}
