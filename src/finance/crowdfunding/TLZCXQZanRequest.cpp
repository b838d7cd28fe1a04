/*
 * Sends a like's project, record number and operation, then keeps the new count and message from
 * the reply as optional texts.
 */
#include "src/finance/crowdfunding/TLZCXQZanRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCXQZanRequest)

Json TLZCXQZanRequest::ownParams() const
{
    return Json { { "packageNo", strPackageNo }, { "recodeNo", strRecodeNo }, { "operationType", strOperationType } };
}

void TLZCXQZanRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    auto reply = openedReply();
    strClickCount = replyText(reply, "clickCount");
    strReqDesc = replyText(reply, "resDesc");
}
