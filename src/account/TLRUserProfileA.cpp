/*
 * Both requests use the same address, but only TLRUserProfileA overrides the success hook, where
 * it runs the base handling and then passes the result to TLFUserInfo.
 */
#include "src/account/TLRUserProfileA.h"

#include "src/account/TLFUserInfo.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRUserProfileA)
TULO_REGISTER_CLASS(TLFUserProfileARequest)

std::string TLRUserProfileA::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRUserProfileA::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    TLFUserInfo::shared()->SetUserValue(idHandleredResult);
}

std::string TLFUserProfileARequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + TLRUserProfileA::path;
}
