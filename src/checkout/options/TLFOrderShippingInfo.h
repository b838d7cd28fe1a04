#pragma once

#include "src/network/SBRequest.h"

// The presale delivery screen's shipping information: the screen gives the URL and no parameters.
class TLFOrderShippingInfo : public SBRequest {
    TULO_OBJECT(TLFOrderShippingInfo, SBRequest)
};
