/*
 * Posts the shopper's contact data and text as signed parameters and records success in isSuccess.
 */
#include "src/chat/core/TLFZXKFSubmitLiuYanRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFSubmitLiuYanRequest, TULO_PROPERTY(strMobile), TULO_PROPERTY(strOrderno),
    TULO_PROPERTY(strEmail), TULO_PROPERTY(strContent), TULO_PROPERTY(isSuccess))

std::string TLFZXKFSubmitLiuYanRequest::getStrRequestURL()
{
    return TLFZXKFDefaultUrl::productionZXKFUrl() + "/live800/appMessage";
}

Json TLFZXKFSubmitLiuYanRequest::getDicParam()
{
    // All four fields go in before signing, empty ones too, so a new parameter belongs inside this
    // object.
    return TLFZXKFEMRegistUtil::getSortDicMd5(
        Json { { "mobile", strMobile }, { "orderno", strOrderno }, { "email", strEmail }, { "content", strContent } });
}

void TLFZXKFSubmitLiuYanRequest::handleReqSuccResult()
{
    // The base class handles the result first; the flag, false from the start, is raised only
    // after that.
    SBRequest::handleReqSuccResult();
    isSuccess = true;
}
