#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <string>

// Asks what the current SKU costs in the preferred delivery area, whether it can be delivered there, and which
// activities, promotions, services, warranties, matching goods and subsidies apply. One object per inquiry.
class TLRPTGDInventory : public SBRequest {
    TULO_OBJECT(TLRPTGDInventory, SBRequest)
public:
    std::string getStrRequestURL() override;
    // Also works out itemFlag.
    Json getDicParam() override;
    // Replaces modelInventory, filled from the reply's "data" with the envelope's "isSuccess" and "serverTime".
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string goodsNo;
    std::string skuId; // Sent as "skuID".
    Ref<TLAddressModel> modelAddress;
    bool isYuShou { false }; // The page was opened for a presale.
    std::string zhenPinHuiActivityId; // The brand-sale activity the page was opened from.
    long long itemFlag { 0 }; // 1 an ordinary item, 6 a brand-sale item.
    Ref<TLMPTGDInventory> modelInventory; // Written on the request stack's queue before the success block.
};
