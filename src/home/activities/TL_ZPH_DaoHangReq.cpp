/*
 * Turns the replies of two requests into lists: channels with their titles, and one page of brand
 * activities. Both let SBRequest handle the reply first and then read idHandleredResult. A reply
 * without the expected list still leaves a usable result, the fixed first channel alone or an
 * empty activity array.
 */
#include "src/home/activities/TL_ZPH_DaoHangReq.h"

#include "src/foundation/ReplyList.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TL_ZPH_DaoHangModel, TULO_PROPERTY(modelName), TULO_PROPERTY(keyword))
TULO_REGISTER_CLASS(TL_ZPH_DaoHangReq)
TULO_REGISTER_CLASS(TL_ZPH_DaPaiDangReq)

std::string TL_ZPH_DaoHangReq::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + path; }

void TL_ZPH_DaoHangReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    std::vector<Ref<TL_ZPH_DaoHangModel>> channels;
    std::vector<std::string> titles;
    auto first = std::make_shared<TL_ZPH_DaoHangModel>();
    first->modelName = firstChannel;
    channels.push_back(first);
    titles.push_back(firstChannel);
    auto& reply = idHandleredResult;
    if (reply.is_object() && reply.contains("channelsList") && reply["channelsList"].is_array()) {
        for (auto& entry : reply["channelsList"]) {
            if (!entry.is_object())
                continue;
            auto channel = std::make_shared<TL_ZPH_DaoHangModel>();
            channel->toSelf(entry);
            // The title is read before the move on the next line, which leaves channel null.
            titles.push_back(channel->modelName);
            channels.push_back(std::move(channel));
        }
    }
    // Both lists grow in step, so one index names the same channel in each. Two objects and a
    // number in "channelsList" give three entries: the fixed channel and the two objects.
    maryData = std::move(channels);
    maryTitle = std::move(titles);
}

Json TL_ZPH_DaPaiDangReq::getDicParam()
{
    Json params { { "currentPage", std::to_string(page) }, { "pageSize", "10" } };
    if (keyword)
        params["keyword"] = *keyword;
    return params;
}

void TL_ZPH_DaPaiDangReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto& reply = idHandleredResult;
    maryData = reply.is_object() && reply.contains("activityList") ? ReplyList::objectsOf(reply["activityList"])
                                                                   : Json::array();
}
