/*
 * Sends a score for a service session, with the session id in two places: as a signed parameter
 * and, if its characters allow, as a cookie. setStrSessionId has to run before the request is
 * sent, because it alone fills both.
 */
#include "src/chat/core/TLFZXKFSubmitManYiDuRequest.h"

#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The characters a cookie value may hold unquoted: visible ASCII but for the quote, comma, semicolon and backslash.
bool isCookieValue(const std::string& value)
{
    // Spaces, control characters and all bytes from 0x7f up fail, and so does an empty value.
    return !value.empty() && std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return c > 0x20 && c < 0x7f && c != '"' && c != ',' && c != ';' && c != '\\';
    });
}

}

TULO_REGISTER_CLASS(TLFZXKFSubmitManYiDuRequest, TULO_PROPERTY(strCompanyID), TULO_PROPERTY(strUserID),
    TULO_PROPERTY(strOperatorID), TULO_PROPERTY(strTemplateID), TULO_PROPERTY(strScore))

std::string TLFZXKFSubmitManYiDuRequest::getStrRequestURL()
{
    return TLFZXKFDefaultUrl::productionZXKFUrl() + "/live800/submitAppSatisfaction";
}

Json TLFZXKFSubmitManYiDuRequest::getDicParam()
{
    return TLFZXKFEMRegistUtil::getSortDicMd5(
        Json { { "companyID", strCompanyID }, { "userID", strUserID }, { "operatorID", strOperatorID },
            { "templateID", strTemplateID }, { "score", strScore }, { "sessionID", _strSessionId } });
}

void TLFZXKFSubmitManYiDuRequest::setStrSessionId(const std::string& sessionId)
{
    // The parameter keeps the id unchanged even when the cookie is refused: "ab12" gives
    // "JSESSIONID=ab12", while "a;b" gives no cookie but still goes out as sessionID.
    _strSessionId = sessionId;
    if (isCookieValue(sessionId))
        addReqHeadParam(Json { { "Cookie", "JSESSIONID=" + sessionId } });
    else
        addReqHeadParam(nullptr);
}
