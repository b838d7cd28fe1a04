#include "src/finance/fixedincome/TLRGuShouGaiShuRequest.h"

#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRGuShouGaiShuRequest)

Json TLRGuShouGaiShuRequest::serviceParams() const
{
    return Json { { "reqType", "P300000003" }, { "packageNo", strPackageNo }, { "userNo", strUserNo } };
}

void TLRGuShouGaiShuRequest::handleReqSuccResult()
{
    TLGSBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMGuShouGaiShuModel>();
    model->toSelf(openedReply());
    model->serverTime = clearText("serverTime");
    model->strCoopPartner = TLMGuShouGaiShuModel::coopPartnerText(model->coopPartner, model->coopPartnerDesc);
    TLMGuShouGaiShuModel::measureActivities(model->activityPackageTitle);
    model->dicCellHeight = model->getDicWithModel();
    modelGSGaiShu = model;
}
