/*
 * Builds the address of the summary request and turns its reply into a model.
 */
#include "src/account/messages/TLFMTXiaoXiRequest.h"

#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/messages/TLMMTXiaoXiModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFMTXiaoXiRequest, TULO_PROPERTY(modelXiaoxi))

std::string TLFMTXiaoXiRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + TLRXiaoXiHuoQv::summaryPath;
}

void TLFMTXiaoXiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A new model for each reply leaves the one a screen already holds unchanged.
    modelXiaoxi = std::make_shared<TLMMTXiaoXiModel>();
    modelXiaoxi->toSelf(idHandleredResult);
}
