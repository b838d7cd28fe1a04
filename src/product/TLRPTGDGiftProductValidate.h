#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <string>

// Asks whether the goods may be sent as a gift under a gift model.
class TLRPTGDGiftProductValidate : public SBRequest {
    TULO_OBJECT(TLRPTGDGiftProductValidate, SBRequest)
public:
    std::string getStrRequestURL() override;
    // All three entries, an unset text as "".
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string goodsNo;
    std::string skuID;
    std::string modelId; // The gift model id.
    bool isGiftProduct { false };
};
