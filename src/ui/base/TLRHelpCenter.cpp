/*
 * Supplies the address of one request and leaves the handling of success and failure to SBRequest.
 */
#include "src/ui/base/TLRHelpCenter.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLRHelpCenter)

void TLRHelpCenter::handleReqSuccResult() { SBRequest::handleReqSuccResult(); }

void TLRHelpCenter::handleReqFailResult() { SBRequest::handleReqFailResult(); }

// A null Json, not an empty object, stands for no parameters.
Json TLRHelpCenter::getDicParam() { return nullptr; }

std::string TLRHelpCenter::getStrRequestURL()
{
    auto base = TLComUtilReqURL::getDefaultUrl() + "/mobile";
    return base + "/product/hotKeywords.jsp";
}
