/*
 * Requests the second profile address and, once the base handling of a successful reply has run,
 * passes the result to TLFUserInfo.
 */
#include "src/account/TLRUserProfileB.h"

#include "src/account/TLFUserInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRUserProfileB)

std::string TLRUserProfileB::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRUserProfileB::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    TLFUserInfo::shared()->SetUserValue(idHandleredResult);
}
