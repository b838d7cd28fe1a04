#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Submits the shopper's evaluation of a service session ("/live800/submitAppSatisfaction"), signed, with the
// session's cookie.
class TLFZXKFSubmitManYiDuRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFSubmitManYiDuRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strCompanyID;
    std::string strUserID;
    std::string strOperatorID;
    std::string strTemplateID;
    std::string strScore;
    const std::string& strSessionId() const { return _strSessionId; }
    // Also sends the session as the cookie "JSESSIONID", but only a session made of cookie-value characters: any
    // other one would let the service's text add fields to the header, so none is sent.
    void setStrSessionId(const std::string& sessionId);

private:
    std::string _strSessionId;
};
