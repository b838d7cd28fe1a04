#include "src/finance/crowdfunding/TLZCPayRequest.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLZCPayRequest)

void TLZCPayRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    strPayTraidid = replyText(openedReply(), "payTradid");
}
