#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The push host's record of whether this device wants pushes of new messages: "push" -1 only asks, 0 sets off, 1
// sets on; the reply's "push" is the state the host keeps. A GET of the form stack (request type 2).
class TLFMTSheZhiRequest : public SBRequest {
    TULO_OBJECT(TLFMTSheZhiRequest, SBRequest)
public:
    static constexpr const char* path = "/MessagePush/DevicePushStatistic.ashx";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intPush { -1 };
    std::string strToken;
    long long intIsOn { 0 };
};
