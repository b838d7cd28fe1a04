/*
 * Builds the parameters of the detail and verification requests, which differ in their "reqType",
 * and maps the opened replies to models. In both handlers the base class's handling runs first,
 * and the finished model is stored last for the screen to read.
 */
#include "src/finance/bill/TLFPJXQInfoRequest.h"

#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJXQInfoRequest)
TULO_REGISTER_CLASS(TLFPJXQZhuanQianRequest)

Json billDetailParams(const char* reqType, const std::string& packageNo, const std::string& userNo)
{
    return Json { { "packageNo", packageNo }, { "reqType", reqType }, { "userNo", userNo }, { "systemNo", "0002" },
        { "version", "3.0" } };
}

Json TLFPJXQInfoRequest::serviceParams() const { return billDetailParams("P100000003", strPackageNo, strUserNo); }

void TLFPJXQInfoRequest::measureEntries(TLFPJXiangQingModel& model)
{
    // The bill list lays its entries out as the fixed-income one does.
    TLMGuShouGaiShuModel::measureActivities(model.activityPackageTitle);
}

void TLFPJXQInfoRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFPJXiangQingModel>();
    model->toSelf(openedReply());
    // The time inside the opened reply wins, and clearText supplies it when that one is empty. The
    // screen hands it to the footer together with the sale's start time.
    if (model->serverTime.empty())
        model->serverTime = clearText("serverTime");
    // Measured before the model is stored, since activityRowHeight adds up these heights.
    measureEntries(*model);
    modelPJXQ = model;
}

Json TLFPJXQZhuanQianRequest::serviceParams() const { return billDetailParams("P100000008", strPackageNo, strUserNo); }

void TLFPJXQZhuanQianRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLFPJXQYanZhengModel>();
    model->toSelf(openedReply());
    modelPJXQYanZheng = model;
}
