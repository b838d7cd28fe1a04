#include "src/account/profile/TLRGetPersonFileList.h"

#include "src/account/profile/TLMPersonFileList.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRGetPersonFileList, TULO_PROPERTY(modelPersionFileList))

std::string TLRGetPersonFileList::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRGetPersonFileList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    if (!idHandleredResult.is_object() || idHandleredResult.empty())
        return;
    auto list = std::make_shared<TLMPersonFileList>();
    list->toSelf(idHandleredResult);
    modelPersionFileList = list;
}
