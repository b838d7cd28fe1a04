#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The pay stores of the preferred delivery area ("provinceId", "cityId", "districtId"), for the payment-method screens.
// Callers pass their own parameters and no URL.
class TLFTuloStoreAddressList : public SBRequest {
    TULO_OBJECT(TLFTuloStoreAddressList, SBRequest)
public:
    std::string getStrRequestURL() override;
};
