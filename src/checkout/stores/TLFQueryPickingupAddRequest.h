#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The pick-up points of the order being filled in; the server finds the order from the login cookies. Callers pass
// their own parameters and no URL.
class TLFQueryPickingupAddRequest : public SBRequest {
    TULO_OBJECT(TLFQueryPickingupAddRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
