#include "src/account/messages/TLFMTWuLiuRequest.h"

#include "src/account/messages/TLMMTWuLiuListModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMTWuLiuRequest, TULO_PROPERTY(maryWuliuRequest))

std::string TLFMTWuLiuRequest::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

void TLFMTWuLiuRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryWuliuRequest.clear();
    if (!idHandleredResult.is_object())
        return;
    auto list = idHandleredResult.find("newShippingList");
    if (list == idHandleredResult.end() || !list->is_array())
        return;
    for (auto& event : *list)
        maryWuliuRequest.push_back(TLMMTWuLiuListModel::wuLiuWithDict(event));
}
