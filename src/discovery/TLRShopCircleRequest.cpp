/*
 * Fetches the user's interest tags and rebuilds maryUserTag from each reply.
 */
#include "src/discovery/TLRShopCircleRequest.h"

#include "src/discovery/TLMShopingCircleModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRShopCircleRequest, TULO_PROPERTY(maryUserTag))

std::string TLRShopCircleRequest::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLRShopCircleRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before the checks, so a reply without a "tagList" array does not leave earlier tags
    // behind.
    maryUserTag.clear();
    if (!idHandleredResult.is_object())
        return;
    auto list = idHandleredResult.find("tagList");
    if (list == idHandleredResult.end() || !list->is_array())
        return;
    // Elements are not filtered: a list of three objects gives three tags, even if one is empty.
    for (auto& element : *list) {
        auto tag = std::make_shared<TLMShopingCircleModel>();
        tag->toSelf(element);
        maryUserTag.push_back(tag);
    }
}
