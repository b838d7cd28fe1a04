#pragma once

#include "src/network/SBRequest.h"

#include <string>

// A new order in place of an unpaid one whose price changed ("orders/reOrder"). The caller builds the parameters
// (in the login envelope) and reads the reply's "data" itself.
class TLFJPReorderRequset : public SBRequest {
    TULO_OBJECT(TLFJPReorderRequset, SBRequest)
public:
    std::string getStrRequestURL() override;
};
