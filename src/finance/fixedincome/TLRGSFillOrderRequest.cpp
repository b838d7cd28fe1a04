#include "src/finance/fixedincome/TLRGSFillOrderRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGSFillOrderModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packageIssueVal), TULO_PROPERTY(packageIssueValUnit),
    TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY(payBackNote),
    TULO_PROPERTY(packageLeftAmount), TULO_PROPERTY(packageLeftAmountUnit), TULO_PROPERTY(purchaseAmount),
    TULO_PROPERTY(purchaseAmountUnit), TULO_PROPERTY(limitPerTxn), TULO_PROPERTY(limitPerTxnUnit),
    TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit), TULO_PROPERTY(couponAvaliableCount),
    TULO_PROPERTY(serverTime))
TULO_REGISTER_CLASS(TLRGSFillOrderRequest)

Json TLRGSFillOrderRequest::serviceParams() const
{
    Json params { { "reqType", "P500000002" }, { "packageNo", strPackageNo }, { "packageType", strPackageType } };
    if (!strUserNo.empty())
        params["userNo"] = strUserNo;
    return params;
}

void TLRGSFillOrderRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMGSFillOrderModel>();
    model->toSelf(openedReply());
    model->serverTime = clearText("serverTime");
    modFillOrder = model;
}
