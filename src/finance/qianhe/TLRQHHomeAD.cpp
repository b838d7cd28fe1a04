/*
 * Fetches a promotion content page chosen by its key, the one parameter sent. On success the reply
 * is mapped directly, with no envelope to open, into a new model.
 */
#include "src/finance/qianhe/TLRQHHomeAD.h"

#include "src/finance/qianhe/TLMQHHomeAD.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHHomeAD, TULO_PROPERTY(strKeyProms))

std::string TLRQHHomeAD::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/promotion/promscms/promscms.jsp";
}

Json TLRQHHomeAD::getDicParam() { return Json { { "keyProms", strKeyProms } }; }

void TLRQHHomeAD::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto page = std::make_shared<TLMQHHomeAD>();
    page->toSelf(idHandleredResult);
    modQHAD = page;
}
