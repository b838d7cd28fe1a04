#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Leaves a message for the customer service while no agent is online ("/live800/appMessage"), signed.
class TLFZXKFSubmitLiuYanRequest final : public SBRequest {
    TULO_OBJECT(TLFZXKFSubmitLiuYanRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strMobile;
    std::string strOrderno;
    std::string strEmail;
    std::string strContent;
    bool isSuccess { false };
};
