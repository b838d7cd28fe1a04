#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Removes one goods from the logged-in user's favourites on the server, as a list of one. A refusal comes back
// with the failure code "E004" and a reason meant for the user.
class TLDeleteUserCollectionRequest : public SBRequest {
    TULO_OBJECT(TLDeleteUserCollectionRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strSkuID;
    std::string strGoodsNo;
};
