#pragma once

#include "src/network/SBRequest.h"

// Asks how many goods the cart holds, for the cart tab's badge: the reply's "totalCount". Made by name by the
// app shell.
class TLRShopCartNumRequestObject : public SBRequest {
    TULO_OBJECT(TLRShopCartNumRequestObject, SBRequest)
public:
    std::string getStrRequestURL() override;
    // No parameters.
    Json getDicParam() override;
    void handleReqSuccResult() override;
};
