#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>
#include <vector>

// Puts the chosen SKU with its quantity, extended warranty and matching goods into the ordinary or, for overseas
// goods, the overseas cart. A reply the store accepted may still refuse the goods: isSubmit tells.
class TLRPTGDAddShopCart : public SBRequest {
    TULO_OBJECT(TLRPTGDAddShopCart, SBRequest)
public:
    // The overseas cart for goods type 28.
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Reads isSubmit with numTotalCount, or strFailReason.
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::optional<std::string> goodsNo;
    std::optional<std::string> skuID;
    std::optional<std::string> strDistrictCode;
    std::string strZPHActivtyId; // The brand-sale activity the page was opened with.
    std::vector<Ref<TLMPTGDSuit>> arySuits; // The bundle's matching goods.
    std::optional<std::string> strSuitsPid; // The bundle's id.
    long long enumGoodsType { 0 };
    long long intBuyCount { 0 };
    Ref<TLMPTGDWarranty> modelSelectWarranty;
    std::vector<long long> arySelectSuitIndex; // Chosen matching goods, as indexes into arySuits.

    bool isSubmit { false };
    long long numTotalCount { 0 }; // The cart's goods count after the addition.
    std::string strFailReason;
};
