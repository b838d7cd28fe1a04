// The home side requests: the pop-up, the default keywords, the shop recommendation and the guess-you-like page.

#include "src/home/screen/TLRSYDefaultKeywords.h"
#include "src/home/screen/TLRSYGuessULike.h"
#include "src/home/screen/TLRSYHomePagePop.h"
#include "src/home/screen/TLRSYShopRecommend.h"

#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/screen/HomeRequestSupport.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"
#include "src/home/screen/TLMSYDefaultKeyWords.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"
#include "src/home/screen/TLMSYPopHuoDong.h"
#include "src/home/screen/TLMSYShopRecommend.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRSYHomePagePop)
TULO_REGISTER_CLASS(TLRSYDefaultKeywords)
TULO_REGISTER_CLASS(TLRSYShopRecommend)
TULO_REGISTER_CLASS(TLRSYGuessULike)

namespace {

// Builds a new Model from an object reply and gives null for any other kind, arrays and JSON null
// included. The handlers assign the result directly, so a reply of the wrong kind also drops the
// model that an earlier reply left.
template <class Model> Ref<Model> homeReplyModel(const Json& reply)
{
    if (!reply.is_object())
        return nullptr;
    auto model = std::make_shared<Model>();
    model->toSelf(reply);
    return model;
}

}

std::string TLRSYHomePagePop::getStrRequestURL()
{
    return TLRPromsCMS_New::contentServiceBase() + "/promotion/homepage/homepagepop.jsp";
}

Json TLRSYHomePagePop::getDicParam()
{
    Json parameters = Json::object();
    auto channel = HomeRequestSupport::installChannel();
    // The channel is added only when there is one, so the parameters may end up as an empty
    // object.
    if (!channel.empty())
        parameters["channel"] = channel;
    auto device = HomeRequestSupport::deviceId();
    if (!device.empty()) {
        // Both names carry the same device id, and both are missing when it is empty.
        parameters["imei"] = device;
        parameters["mac"] = device;
    }
    return parameters;
}

void TLRSYHomePagePop::handleReqSuccResult() { modelPopHuoDong = homeReplyModel<TLMSYPopHuoDong>(idHandleredResult); }

std::string TLRSYDefaultKeywords::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/defaultKeywords.jsp";
}

// An empty object, not a null value, stands for having no parameters.
Json TLRSYDefaultKeywords::getDicParam() { return Json::object(); }

void TLRSYDefaultKeywords::handleReqSuccResult()
{
    modelKeywords = homeReplyModel<TLMSYDefaultKeyWords>(idHandleredResult);
}

std::string TLRSYShopRecommend::getStrRequestURL()
{
    return TLRPromsCMS_New::contentServiceBase() + "/promotion/promscms/shopRecommendation.jsp";
}

Json TLRSYShopRecommend::getDicParam()
{
    Json parameters = { { "cid", HomeRequestSupport::deviceId() } };
    auto district = HomeRequestSupport::storedDistrictCode();
    // Only the district is optional: cid goes out even when the device id is empty.
    if (!district.empty())
        parameters["cityCode"] = district;
    return parameters;
}

void TLRSYShopRecommend::handleReqSuccResult()
{
    modelShopRecommend = homeReplyModel<TLMSYShopRecommend>(idHandleredResult);
}

std::string TLRSYGuessULike::getStrRequestURL() { return ServiceHosts::setting(hostSetting) + path; }

Json TLRSYGuessULike::getDicParam()
{
    std::string uid;
    auto baseInfo = TLFBaseUserInfo::shared();
    auto user = TLFUserInfo::shared();
    // Both account objects must exist and the login flag must be set; otherwise uid is sent as "".
    if (baseInfo && baseInfo->isLogined && user)
        uid = user->profileID;
    // Every inner pair starts with a text, so the JSON library builds an object from the list, not
    // an array. The page number goes out as text: intCurrentPage 3 is sent as "3".
    return { { "cid", HomeRequestSupport::deviceId() }, { "from", "app" },
        { "area", HomeRequestSupport::storedDistrictCode() }, { "boxid", boxId }, { "imagesize", "360" },
        { "uni", boxId }, { "pagesize", "20" }, { "currentpage", std::to_string(intCurrentPage) }, { "uid", uid } };
}

void TLRSYGuessULike::handleReqSuccResult()
{
    const auto& reply = idHandleredResult;
    // The default for a missing flag is JSON null, which is unequal to "Y", so such a reply
    // changes nothing.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    modelPageInfo = std::make_shared<TLMSYGuessULikePageInfo>();
    // The paging counters are mapped from the top level of the reply, beside the outer "lst".
    modelPageInfo->toSelf(reply);
    maryGoodsList.clear();
    auto slots = reply.find("lst");
    // The outer "lst" is a list of slots and the goods sit in an inner "lst". From
    // {"lst":[{"lst":[a,b]},{"lst":[c]}]} only a and b are taken.
    if (slots == reply.end() || !slots->is_array() || slots->empty() || !(*slots)[0].is_object())
        return;
    auto goods = (*slots)[0].find("lst");
    // The old goods are already gone here, so this exit leaves an empty list.
    if (goods == (*slots)[0].end() || !goods->is_array())
        return;
    for (const auto& element : *goods) {
        auto entry = std::make_shared<TLMSYCaiNiXiHuanGoods>();
        entry->toSelf(element);
        maryGoodsList.push_back(std::move(entry));
    }
}
