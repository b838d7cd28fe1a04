/*
 * Fetches the common questions and reduces them to plain strings in aryWord. The stored verify
 * code goes out with the request; the reply's list is saved, or the stored one is read when the
 * reply has no list, and the new code is saved last.
 */
#include "src/chat/core/TLFZXKFGetUsualWordRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFGetUsualWordRequest, TULO_PROPERTY(aryWord))

std::string TLFZXKFGetUsualWordRequest::getStrRequestURL()
{
    return TLFZXKFDefaultUrl::productionZXKFUrl() + "/live800/appFAQInfo";
}

Json TLFZXKFGetUsualWordRequest::getDicParam()
{
    auto code = TLFZXKFEMRegistUtil::getUsualWordOnlyVerify();
    return Json { { "onlyVerifyCode", code.is_string() ? code : Json("") } };
}

void TLFZXKFGetUsualWordRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json& reply = idHandleredResult.is_object() ? idHandleredResult : Json::object();
    auto list = reply.find("userFaqInfos");
    if (list != reply.end()) {
        Json words = Json::array();
        // An entry without a string question becomes an empty string instead of being dropped, so
        // index n in aryWord matches entry n of the reply.
        for (const auto& entry : JsonShape::arrayOrEmpty(*list)) {
            auto question = entry.is_object() ? entry.find("question_content") : entry.end();
            words.push_back(entry.is_object() && question != entry.end() && question->is_string() ? *question : "");
        }
        aryWord = words;
        TLFZXKFEMRegistUtil::saveUsualWords(aryWord);
    } else {
        auto cached = TLFZXKFEMRegistUtil::getUsualWordAry();
        // With nothing stored, words from an earlier reply are cleared.
        aryWord = cached.is_array() ? cached : Json::array();
    }
    TLFZXKFEMRegistUtil::saveUsualWordOnlyVerifyCode(reply.value("onlyVerifyCode", Json()));
}
