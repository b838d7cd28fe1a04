#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Asks whether the chosen presale goods, SKU and quantity may be booked; only success or failure matters.
class TLRPresellCheck : public SBRequest {
    TULO_OBJECT(TLRPresellCheck, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strSkuID;
    std::string strProductId; // The goods number.
    std::string strPreSellItemId;
    long long intBuyCount { 0 };
};
