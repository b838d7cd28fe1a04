#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Records the checkout's pay store ("storeId"), for the pay-store chooser. Callers pass their own parameters and no
// URL.
class TLFSaveTuloStoreAddressRequest : public SBRequest {
    TULO_OBJECT(TLFSaveTuloStoreAddressRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
