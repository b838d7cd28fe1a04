/*
 * Composes the signed registration address from the app key and the profile id, and reduces the
 * reply to `isSuccess`; both end handlers let the base class finish first and then read the reply
 * the same way.
 */
#include "src/chat/core/TLFZXKFRegesterKeFuRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFRegesterKeFuRequest, TULO_PROPERTY(strProfileID), TULO_PROPERTY(isSuccess))

std::string TLFZXKFRegesterKeFuRequest::getStrRequestURL()
{
    auto appKey = TLFZXKFDefaultUrl::productionRegestSDK();
    // The signed user name must match the one in the path: profile id 42 gives "42u" in both.
    auto signature
        = TLFZXKFEMRegistUtil::getSortDicMd5(Json { { "appkey", appKey }, { "username", strProfileID + "u" } });
    return TLFZXKFDefaultUrl::productionRegestUrl() + "/api/rest/users/" + appKey + "/" + strProfileID
        + "u?sign=" + signature.value("sign", "");
}

void TLFZXKFRegesterKeFuRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    keepState();
}

void TLFZXKFRegesterKeFuRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    keepState();
}

void TLFZXKFRegesterKeFuRequest::keepState()
{
    // Cleared first, so a reply without a usable state cannot keep the success of an earlier send.
    isSuccess = false;
    if (!idHandleredResult.is_object())
        return;
    auto state = idHandleredResult.find("state");
    if (state == idHandleredResult.end())
        return;
    if (state->is_boolean())
        isSuccess = state->get<bool>();
    else if (state->is_number())
        isSuccess = state->get<double>() != 0;
    else if (state->is_string()) {
        auto text = state->get<std::string>();
        // Only the first character counts: "true", "Yes" and "1" succeed, "false", "0" and an
        // empty text do not.
        isSuccess = !text.empty()
            && (text[0] == 'Y' || text[0] == 'y' || text[0] == 'T' || text[0] == 't'
                || (text[0] >= '1' && text[0] <= '9'));
    }
}
