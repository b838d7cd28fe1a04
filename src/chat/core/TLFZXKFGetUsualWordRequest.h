#pragma once

#include "src/network/SBRequest.h"

// The common questions of the customer-service web service ("/live800/appFAQInfo"), sent only when they changed
// since the stored verify code; otherwise the cached list, or none.
class TLFZXKFGetUsualWordRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFGetUsualWordRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // One string per question.
    Json aryWord = Json::array();
};
