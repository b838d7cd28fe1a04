/*
 * Asks for one project by its number and the member's, and turns the opened reply into a fresh
 * TLZCXQInfoModel.
 */
#include "src/finance/crowdfunding/TLZCXQInfoRequest.h"

#include "src/finance/crowdfunding/TLZCXQInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCXQInfoRequest)

Json TLZCXQInfoRequest::ownParams() const { return Json { { "packageNo", strPackageNo }, { "userNo", strUserNo } }; }

void TLZCXQInfoRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLZCXQInfoModel>();
    model->toSelf(openedReply());
    // Assigned after toSelf, so a half-filled model never shows here.
    modelZCXQInfo = model;
}
