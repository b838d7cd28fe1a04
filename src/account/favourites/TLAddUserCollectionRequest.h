#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Adds one goods to the logged-in user's favourites on the server. A refusal comes back with the failure code
// "E003" and a reason meant for the user.
class TLAddUserCollectionRequest : public SBRequest {
    TULO_OBJECT(TLAddUserCollectionRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strGoodsNo;
    std::string strSkuID;
};
