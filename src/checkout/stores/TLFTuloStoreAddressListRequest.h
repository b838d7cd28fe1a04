#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The pay stores near a position ("gpsLongitude", "gpsLatitude") or of an area, for the pay-store chooser. Callers pass
// their own parameters and no URL.
class TLFTuloStoreAddressListRequest : public SBRequest {
    TULO_OBJECT(TLFTuloStoreAddressListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
