#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Saves the delivery choice of every shipping group ("shippingGroups"); the presale screen gives its own URL.
class TLFSaveShippingmethod : public SBRequest {
    TULO_OBJECT(TLFSaveShippingmethod, SBRequest)
public:
    std::string getStrRequestURL() override;
};
