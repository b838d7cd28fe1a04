#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLMQHHomeAD;

// A QianHe content page of the promotion content service, a plain store request (form POST) with the page key;
// its reply, unencrypted, is the page. Filled on a background queue.
class TLRQHHomeAD : public SBRequest {
    TULO_OBJECT(TLRQHHomeAD, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // The home's page unless a subclass names another.
    std::string strKeyProms { "golsovufuxpirEZywHvp4mPh" };
    Ref<TLMQHHomeAD> modQHAD;
};
