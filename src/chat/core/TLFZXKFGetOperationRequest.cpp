/*
 * Fetches the skill groups of a company and caches them in one of two slots, complete or partial.
 * strType picks the slot for the code sent, the list saved or read back and the code saved, so it
 * must keep its value from getDicParam until handleReqSuccResult has run.
 */
#include "src/chat/core/TLFZXKFGetOperationRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(
    TLFZXKFGetOperationRequest, TULO_PROPERTY(strCompanyID), TULO_PROPERTY(strType), TULO_PROPERTY(aryOperations))

std::string TLFZXKFGetOperationRequest::getStrRequestURL()
{
    return TLFZXKFDefaultUrl::productionZXKFUrl() + "/live800/appSkillGroups";
}

Json TLFZXKFGetOperationRequest::getDicParam()
{
    auto code = isCompleteList() ? TLFZXKFEMRegistUtil::getAllOperationOnlyVerify()
                                 : TLFZXKFEMRegistUtil::getPartOperationOnlyVerify();
    return Json { { "companyID", strCompanyID }, { "type", strType },
        { "onlyVerifyCode", code.is_string() ? code : Json("") } };
}

void TLFZXKFGetOperationRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult.is_object() ? idHandleredResult : Json::object();
    auto list = reply.find("skillInfos");
    // The key's presence alone decides: an empty list, or a value that is not an array, replaces
    // the stored list with an empty one. Only a reply without the key reads the cache.
    if (list != reply.end()) {
        aryOperations = list->is_array() ? *list : Json::array();
        isCompleteList() ? TLFZXKFEMRegistUtil::saveAllOperations(aryOperations)
                         : TLFZXKFEMRegistUtil::savePartOperations(aryOperations);
    } else {
        auto cached
            = isCompleteList() ? TLFZXKFEMRegistUtil::getAllOperationAry() : TLFZXKFEMRegistUtil::getPartOperationAry();
        if (cached.is_array())
            aryOperations = cached;
    }
    auto code = reply.value("onlyVerifyCode", Json());
    isCompleteList() ? TLFZXKFEMRegistUtil::saveAllOperationOnlyVerifyCode(code)
                     : TLFZXKFEMRegistUtil::savePartOperationOnlyVerifyCode(code);
}
