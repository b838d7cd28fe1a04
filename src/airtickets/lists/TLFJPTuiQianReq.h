#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <cstdint>
#include <string>

// The change, refund and endorsement rules of one cabin fare, filled from the reply's "data"; a rule the reply
// leaves out reads as the empty text.
class TLFJPTuiQianMod : public SBModel {
    TULO_OBJECT(TLFJPTuiQianMod, SBModel)
public:
    std::string ggtj;
    std::string tptj;
    std::string qztj;
};

// The rules of one cabin of one flight on one day ("dflights/changerules"), without login. The caller reads the
// reply's "data" from the handled result.
class TLFJPTuiQianReq : public SBRequest {
    TULO_OBJECT(TLFJPTuiQianReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    // "specialPolicyId" travels as a number.
    Json getDicParam() override;

    std::string cabin;
    std::string flightNo;
    std::string depDate;
    std::int64_t specialPolicyId { 0 };
    std::string beginAirPort;
    std::string endAirPort;
};
