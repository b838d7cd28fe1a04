#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The shipping information of the order being filled in; the caller gives {"businessType"}.
class TLFOrderShippingInfoRequest : public SBRequest {
    TULO_OBJECT(TLFOrderShippingInfoRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
