#include "src/finance/fixedincome/TLRGSGaiShuTouZiRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMGSTouZiInfoModel, TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit),
    TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit), TULO_PROPERTY(packageStat))
TULO_REGISTER_CLASS(TLRGSGaiShuTouZiRequest)

Json TLRGSGaiShuTouZiRequest::serviceParams() const
{
    return Json { { "reqType", "P300000005" }, { "packageNo", strPackageNo }, { "userNo", strUserNo } };
}

void TLRGSGaiShuTouZiRequest::mapReply()
{
    auto opened = openedReply();
    if (opened.is_null())
        return;
    auto model = std::make_shared<TLMGSTouZiInfoModel>();
    model->toSelf(opened);
    modelGSTouZi = model;
}

void TLRGSGaiShuTouZiRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    mapReply();
}

void TLRGSGaiShuTouZiRequest::handleReqFailResult()
{
    TLGSBaseRequest::handleReqFailResult();
    mapReply();
}
