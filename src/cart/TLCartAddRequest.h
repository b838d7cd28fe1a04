#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Puts one goods line into the ordinary or the overseas cart for screens outside the cart. The reply's
// "totalCount" is the cart's new goods count; callers read it from idHandleredResult.
class TLCartAddRequest : public SBRequest {
    TULO_OBJECT(TLCartAddRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // All five entries, an unset text as "".
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strSkuID;
    std::string strGoodsNo;
    int intNumber { 0 };
    int intGoodsType { 0 };
    std::string strDistrictCode;
    bool isHaiWaiGou { false }; // The overseas cart.
};
