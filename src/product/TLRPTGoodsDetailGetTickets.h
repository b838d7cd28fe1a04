#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>

// Asks which coupons can be collected for a product or a shop.
class TLRPTGoodsDetailGetTickets : public SBRequest {
    TULO_OBJECT(TLRPTGoodsDetailGetTickets, SBRequest)
public:
    std::string getStrRequestURL() override;
    // All four keys always: the product type as a number, a missing text as "".
    Json getDicParam() override;
    // A new modelTicket after every success, filled from the reply's top level when it has keys.
    void handleReqSuccResult() override;

    long long intProductType { 0 }; // 0 the store's own goods, 1 a shop's goods or a shop's coupons.
    std::optional<std::string> strAreaId;
    std::optional<std::string> strSkuId;
    std::optional<std::string> strMerchantId;
    Ref<TLMPTGoodsDetailTicket> modelTicket;
};
