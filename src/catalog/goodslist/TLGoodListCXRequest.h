#pragma once

#include "src/catalog/Forward.h"
#include "src/network/SBRequest.h"

#include <string>

// The sale promotion shown as a picture atop every goods list ("salesPromotionInfo" of the reply). It sends no
// parameters.
class TLGoodListCXRequest : public SBRequest {
    TULO_OBJECT(TLGoodListCXRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;
};
