#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>

// Asks how the SKU's price compares with other online shops.
class TLRPTGDSmartBuy : public SBRequest {
    TULO_OBJECT(TLRPTGDSmartBuy, SBRequest)
public:
    std::string getStrRequestURL() override;
    // "skuID" and "skuPrice", each left out when unset.
    Json getDicParam() override;
    // A new modelSmartBuyList after every success, filled from the reply's top level when it has keys.
    void handleReqSuccResult() override;

    std::optional<std::string> skuId;
    std::optional<std::string> skuPrice;
    Ref<TLMPTGDSmartBuyList> modelSmartBuyList;
};
