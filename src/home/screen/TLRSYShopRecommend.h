#pragma once

#include "src/network/SBRequest.h"

class TLMSYShopRecommend;

// The shops of the home shop floor, for this device and the stored district.
class TLRSYShopRecommend : public SBRequest {
    TULO_OBJECT(TLRSYShopRecommend, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    Ref<TLMSYShopRecommend> modelShopRecommend;
};
