/*
 * Sends a follow operation for one project and member, then keeps the count and message of the
 * opened reply, once the base handler has run.
 */
#include "src/finance/crowdfunding/TLZCXQAttentionRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCXQAttentionRequest)

Json TLZCXQAttentionRequest::ownParams() const
{
    return Json { { "packageNo", strPackageNo }, { "userNo", strUserNo }, { "operationType", strOperationType } };
}

void TLZCXQAttentionRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto reply = openedReply();
    strAttentionCount = replyText(reply, "attentionCount");
    strReqDesc = replyText(reply, "resDesc");
}
