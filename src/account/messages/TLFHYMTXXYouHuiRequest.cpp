#include "src/account/messages/TLFHYMTXXYouHuiRequest.h"

#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFHYMTXXYouHuiRequest, TULO_PROPERTY(intPageindex), TULO_PROPERTY(strToken),
    TULO_PROPERTY(intType), TULO_PROPERTY(strPagecount), TULO_PROPERTY(strError))

std::string TLFHYMTXXYouHuiRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getRemotePushUrl() + TLComUtilURL::getHouZhuiUrl();
}

Json TLFHYMTXXYouHuiRequest::getDicParam()
{
    return Json { { "token", strToken }, { "pageindex", std::to_string(intPageindex) },
        { "type", std::to_string(intType) }, { "pagesize", "10" } };
}

void TLFHYMTXXYouHuiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMHYMTXXYouHuiModel>();
    Json reply = idHandleredResult.is_object() && idHandleredResult.contains("reply") ? idHandleredResult["reply"]
                                                                                      : Json::object();
    model->toSelf(reply);
    maryYouhui = model->data;
    strPagecount = JsonField::textOrNumber(reply, "pageCount");
}

void TLFHYMTXXYouHuiRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    strError = JsonField::textOrNumber(idHandleredResult, "errorMsg");
}
