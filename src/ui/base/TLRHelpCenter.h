#pragma once

#include "src/network/SBRequest.h"

// The style guide's sample request: the mobile API's hot-keyword list, sent without parameters.
class TLRHelpCenter : public SBRequest {
    TULO_OBJECT(TLRHelpCenter, SBRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;
    Json getDicParam() override;
    // The mobile API host (TULO_MOBILE_HOST when set), then "/mobile/product/hotKeywords.jsp".
    std::string getStrRequestURL() override;
};
