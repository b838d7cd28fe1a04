/*
 * Builds the parameters for loading a bill's purchase facts and for submitting its order, and maps
 * the opened replies into models. The load maps on success; the submit maps on success and on
 * refusal through one shared step. In both, the base handler runs before the reply is mapped, and
 * the caller then reads the model from the request.
 */
#include "src/finance/bill/TLFPJFillOrderRequests.h"

#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBExtensionString.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJFillOrderInfoModel, TULO_PROPERTY(packageNm), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packageIssueAmount), TULO_PROPERTY(packageIssueAmountUnit),
    TULO_PROPERTY(investPeriod), TULO_PROPERTY(investPeriodUnit), TULO_PROPERTY(packageStopDt),
    TULO_PROPERTY(packageLeftAmount), TULO_PROPERTY(packageLeftAmountUnit), TULO_PROPERTY(purchaseAmount),
    TULO_PROPERTY(purchaseAmountUnit), TULO_PROPERTY(limitPerTxn), TULO_PROPERTY(limitPerTxnUnit),
    TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit), TULO_PROPERTY(couponAvaliableCount))
TULO_REGISTER_CLASS(TLFPJFillOrderSubmitModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(orderAmount), TULO_PROPERTY(orderAmountUnit), TULO_PROPERTY(packageLeftAmount),
    TULO_PROPERTY(packageLeftAmountUnit), TULO_PROPERTY(leftPayTime), TULO_PROPERTY(wqdLeftAmount),
    TULO_PROPERTY(wqdLeftAmountUnit), TULO_PROPERTY(wqdStat))
TULO_REGISTER_CLASS(TLFPJFillOrderInfoRequest)
TULO_REGISTER_CLASS(TLFPJFillOrderSubmitRequest)

Json TLFPJFillOrderInfoRequest::serviceParams() const
{
    // The user number is added below when there is one, so a visitor's request has no "userNo" key
    // rather than an empty one.
    Json params { { "packageNo", strPackageNo }, { "reqType", "P500000002" }, { "systemNo", "0002" },
        { "version", "3.0" }, { "packageType", "010" } };
    if (!strUserNo.empty())
        params["userNo"] = strUserNo;
    return params;
}

void TLFPJFillOrderInfoRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFPJFillOrderInfoModel>();
    model->toSelf(openedReply());
    modelFillOrderInfo = model;
}

Json TLFPJFillOrderSubmitRequest::serviceParams() const
{
    // The amount goes out without its spaces: "1 000" is sent as "1000".
    Json params { { "packageNo", strPackageNo }, { "reqType", "P100000005" }, { "userNo", strUserNo },
        { "orderAmount", TLBExtension::tlSpaceTrimAll(strOrderAmount) }, { "loginIn", strLoginIn },
        { "clientIp", strClientIp }, { "systemNo", "0002" }, { "version", "3.0" } };
    // The single coupon id is wrapped in an array: id "C1" is sent as ["C1"].
    if (aryCouponArray)
        params["couponArray"] = Json::array({ *aryCouponArray });
    return params;
}

// Returning early on a body that is not an object leaves the model pointer as it was, null on a
// fresh request, and callers test for that. The id is set after toSelf so that it replaces what
// the mapping put there.
void TLFPJFillOrderSubmitRequest::mapReply()
{
    auto opened = openedReply();
    if (!opened.is_object())
        return;
    auto model = std::make_shared<TLFPJFillOrderSubmitModel>();
    model->toSelf(opened);
    // Only a real id names the order: the model would take a blank or a boolean ("1") as one.
    model->orderNo = ReplyId::idOf(opened, "orderNo").value_or(std::string());
    modelFillOrderSubmit = model;
}

void TLFPJFillOrderSubmitRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    mapReply();
}

void TLFPJFillOrderSubmitRequest::handleReqFailResult()
{
    TLPJBaseRequest::handleReqFailResult();
    mapReply();
}
