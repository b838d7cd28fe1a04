/*
 * Turns a sponsor reply into a TLMZCSponsorInfModel, built anew for each success.
 */
#include "src/finance/crowdfunding/TLRZCSponsorInfRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMZCSponsorInfModel, TULO_PROPERTY(companyNm), TULO_PROPERTY(companyDesc),
    TULO_PROPERTY(companyImgPath), TULO_PROPERTY(supplierCount), TULO_PROPERTY(supportCount),
    TULO_PROPERTY(attentionCount), TULO_PROPERTY(companyConnPhone), TULO_PROPERTY(companyEmail))

TULO_REGISTER_CLASS(TLRZCSponsorInfRequest)

void TLRZCSponsorInfRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMZCSponsorInfModel>();
    model->toSelf(openedReply());
    // Replaces the former sponsor in one step, once the new one is filled; other holders keep the
    // old object.
    modelZCSponsorInfo = model;
}
