#pragma once

#include "src/network/SBRequest.h"

// The trip check ("orders/checktravel"): the chosen flights and cabins as the flight list handed them in, checked
// and priced by the service in the login envelope. Only the flight fields of each leg travel.
class TLFJPTianXieOrderRequest : public SBRequest {
    TULO_OBJECT(TLFJPTianXieOrderRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    Json dicParams;
};
