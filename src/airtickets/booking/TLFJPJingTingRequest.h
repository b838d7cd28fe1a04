#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The stopovers of one flight leg ("dflights/getstopinfo"). The caller sends {"data": query} to
// getStrRequestURL itself, without the login envelope.
class TLFJPJingTingRequest : public SBRequest {
    TULO_OBJECT(TLFJPJingTingRequest, SBRequest)
public:
    std::string getStrRequestURL() override;

    std::string flightNo;
    std::string depTime;
    std::string departPort;
    std::string arrivelPort;
};
