#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The flights of one route and day ("dflights/flights"). The reply's "data" fills a flight result store; a failure
// "404:查询的航班信息不存在!" means the route has no flight that day.
class TLFJPSearchReq : public SBRequest {
    TULO_OBJECT(TLFJPSearchReq, SBRequest)
public:
    static constexpr const char* noFlightsReason = "404:查询的航班信息不存在!";

    std::string getStrRequestURL() override;
    // "depCity", "arrCity", "depDate", "cabin", "airline" in the envelope without login.
    Json getDicParam() override;

    std::string depCity;
    std::string arrCity;
    std::string depDate;
    std::string backDate;
    std::string callFrom;
    std::string cabin;
    std::string airline;
};
