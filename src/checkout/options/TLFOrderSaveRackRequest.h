#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Saves the home-appliance installation choice at once ("commerceItemIds", "rackSelect", "businessType").
class TLFOrderSaveRackRequest : public SBRequest {
    TULO_OBJECT(TLFOrderSaveRackRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
