#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The request a hybrid page's script sends. Besides the cookie jar it carries the two login cookies and the
// device fingerprint as cookies of the request's own domain and path, but only to the store's hosts.
class TLFHybridRequest : public SBRequest {
    TULO_OBJECT(TLFHybridRequest, SBRequest)
public:
    void setCookiesWithRequest(HTTPRequest& request) override;

    std::string strCallbackId; // The page-script command the reply goes back to.
    bool isLayoutReq { false }; // The request loads the page's layout data.
};
