#pragma once

#include "src/topup/common/TLRMCGenOrderBaseRequest.h"

#include <string>
#include <vector>

class TLMActInf;

// "crtorder": turns a priced phone-credit or data top-up into an order.
class TLRMCGenOrderRequest : public TLRMCGenOrderBaseRequest {
    TULO_OBJECT(TLRMCGenOrderRequest, TLRMCGenOrderBaseRequest)
public:
    // Empty (nothing is sent) when a pay password would go to a host that is not https.
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    long long longlongPhoneNumber { 0 };
    long long intBrandID { 0 };
    long long intCategoryID { 0 };
    long long intShopID { 0 };
    long long intSalePrice { 0 };
    std::string strPayPassWord; // A secret: never logged.
    long long longKeyTime { 0 };
    std::vector<Ref<TLMActInf>> aryActivity;

protected:
    void forgetPayPassword() override { strPayPassWord.clear(); }
};
