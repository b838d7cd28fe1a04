#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The airport pick-up counters of a trip's two airports ("flightComm/counters"), in the envelope without login.
class TLFJPZiQuRequest : public SBRequest {
    TULO_OBJECT(TLFJPZiQuRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string qfjc;
    std::string ddjc;
};
