#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <string>

// Asks what the goods are: name, categories, shop, every SKU and the sales attributes. One object per load.
class TLRPTGDProductShow : public SBRequest {
    TULO_OBJECT(TLRPTGDProductShow, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Replaces modelProductShow, filled from the reply's "data".
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string goodsNo;
    std::string skuID; // Empty: the server picks the SKU.
    std::string intcmp; // The recommendation position of the opener, passed on.
    Ref<TLAddressModel> modelAddress;
    Ref<TLMPTGDProductShow> modelProductShow; // Written on the request stack's queue before the success block.
};
