/*
 * Asks for a project's description by package number and, on success, fills a fresh model from the
 * opened reply after the base class has run.
 */
#include "src/finance/crowdfunding/TLZCXMXQInfoRequest.h"

#include "src/finance/crowdfunding/TLZCXQInfoModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCXMXQInfoRequest)

Json TLZCXMXQInfoRequest::ownParams() const { return Json { { "packageNo", strPackageNo } }; }

void TLZCXMXQInfoRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLZCXMXQInfoModel>();
    model->toSelf(openedReply());
    modelZCXMXQInfo = model;
}
