#pragma once

#include "src/network/SBRequest.h"

// Sends a reply to a shared-order post; replies are listed only after a review. Only the envelope is read.
class TLDZSPingJiaReq : public SBRequest {
    TULO_OBJECT(TLDZSPingJiaReq, SBRequest)
public:
    static constexpr const char* path = "/activities/jxpd/jxpdShareOrderReply.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strShareId;
    std::string strProductId;
    std::string strContent;
};
