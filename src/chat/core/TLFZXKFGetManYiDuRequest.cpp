/*
 * Fetches a company's satisfaction options and keeps aryManYiDu and the stored copy in step.
 * getDicParam sends the stored verify code, and handleReqSuccResult either takes and saves the new
 * list or falls back to the stored one, then saves the reply's code for the next request.
 */
#include "src/chat/core/TLFZXKFGetManYiDuRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFGetManYiDuRequest, TULO_PROPERTY(strCompanyID), TULO_PROPERTY(aryManYiDu))

std::string TLFZXKFGetManYiDuRequest::getStrRequestURL()
{
    return TLFZXKFDefaultUrl::productionZXKFUrl() + "/live800/queryAppSatisfaction";
}

Json TLFZXKFGetManYiDuRequest::getDicParam()
{
    auto code = TLFZXKFEMRegistUtil::getManYiDuOnlyVerify();
    return Json { { "companyID", strCompanyID }, { "onlyVerifyCode", code.is_string() ? code : Json("") } };
}

void TLFZXKFGetManYiDuRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult.is_object() ? idHandleredResult : Json::object();
    auto list = reply.find("surveyinfos");
    // An empty list counts as no news here: the stored options stay.
    if (list != reply.end() && list->is_array() && !list->empty()) {
        Json options = Json::array();
        // Copied by value because the reply is const and each option gains a templateID, null when
        // the reply has none.
        for (auto option : *list) {
            if (option.is_object())
                option["templateID"] = reply.value("templateID", Json());
            options.push_back(option);
        }
        aryManYiDu = options;
        TLFZXKFEMRegistUtil::saveManYiDus(aryManYiDu);
    } else {
        auto cached = TLFZXKFEMRegistUtil::getManYiDuAry();
        if (cached.is_array())
            aryManYiDu = cached;
    }
    TLFZXKFEMRegistUtil::saveManYiDuOnlyVerifyCode(reply.value("onlyVerifyCode", Json()));
}
