/*
 * Lets the base class handle a successful reply, then keeps its "payTradid" as the trade id to
 * pay.
 */
#include "src/finance/crowdfunding/TLZCPayRequest.h"

#include "src/foundation/ReplyId.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLZCPayRequest)

void TLZCPayRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    strPayTraidid = ReplyId::idOf(openedReply(), "payTradid");
}
