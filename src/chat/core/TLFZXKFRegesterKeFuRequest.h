#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Creates the store user's chat account on the IM registration service: a plain-JSON GET of
// "<host>/api/rest/users/<app key>/<profile id>u?sign=<signature>". The reply's "state" is kept as `isSuccess`.
class TLFZXKFRegesterKeFuRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFRegesterKeFuRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override { return nullptr; }
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // The profile id the address names; set before each send.
    std::string strProfileID;
    bool isSuccess { false };

private:
    void keepState();
};
