#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The lowest fare of each day of a window for one route ("dflights/lowPriceCalendars"); the reply's "data" rows
// carry the day as "rq" and the fare in yuan as "pr".
class TLFJPLowPriceReq : public SBRequest {
    TULO_OBJECT(TLFJPLowPriceReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string depCity;
    std::string arrCity;
    std::string beginDate;
    std::string endDate;
};
