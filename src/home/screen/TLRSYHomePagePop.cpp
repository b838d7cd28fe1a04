/*
 * Asks the content service for the home pop-up's activity and maps an object reply onto a new
 * model.
 */
#include "src/home/screen/TLRSYHomePagePop.h"

#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/screen/HomeRequestSupport.h"
#include "src/home/screen/TLMSYPopHuoDong.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRSYHomePagePop)

std::string TLRSYHomePagePop::getStrRequestURL()
{
    return TLRPromsCMS_New::contentServiceBase() + "/promotion/homepage/homepagepop.jsp";
}

Json TLRSYHomePagePop::getDicParam()
{
    Json parameters = Json::object();
    auto channel = HomeRequestSupport::installChannel();
    // An empty channel or device id is left out of the parameters, not sent as a blank text.
    if (!channel.empty())
        parameters["channel"] = channel;
    auto device = HomeRequestSupport::deviceId();
    if (!device.empty()) {
        parameters["imei"] = device;
        // The one device id fills both fields.
        parameters["mac"] = device;
    }
    return parameters;
}

void TLRSYHomePagePop::handleReqSuccResult()
{
    // Any other reply leaves the earlier modelPopHuoDong untouched.
    if (!idHandleredResult.is_object())
        return;
    modelPopHuoDong = std::make_shared<TLMSYPopHuoDong>();
    modelPopHuoDong->toSelf(idHandleredResult);
}
