/*
 * Asks the default host for the search keywords, without parameters, and maps an object reply onto
 * a new model.
 */
#include "src/home/screen/TLRSYDefaultKeywords.h"

#include "src/home/screen/TLMSYDefaultKeyWords.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRSYDefaultKeywords)

std::string TLRSYDefaultKeywords::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/defaultKeywords.jsp";
}

Json TLRSYDefaultKeywords::getDicParam() { return Json::object(); }

void TLRSYDefaultKeywords::handleReqSuccResult()
{
    // A reply of any other kind leaves the modelKeywords of an earlier reply in place.
    if (!idHandleredResult.is_object())
        return;
    modelKeywords = std::make_shared<TLMSYDefaultKeyWords>();
    modelKeywords->toSelf(idHandleredResult);
}
