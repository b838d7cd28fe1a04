#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Records the checkout's pay store ("storeId"), for the store list chooser. Callers pass their own parameters and no
// URL.
class TLFSaveTuloStoreAddress : public SBRequest {
    TULO_OBJECT(TLFSaveTuloStoreAddress, SBRequest)
public:
    std::string getStrRequestURL() override;
};
