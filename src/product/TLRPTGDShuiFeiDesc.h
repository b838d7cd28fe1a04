#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>

// Asks for the tariff description of overseas goods.
class TLRPTGDShuiFeiDesc : public SBRequest {
    TULO_OBJECT(TLRPTGDShuiFeiDesc, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // A new modelShuiFei, filled from the reply's top level.
    void handleReqSuccResult() override;

    std::optional<std::string> productId;
    std::optional<std::string> skuId;
    Ref<TLMPTGDHWGShuiFei> modelShuiFei;
};
