#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A recommended shop, shown by the favourite-shop recommendations. Every reply key is the property's name.
class TLMRecommendDianPuModel : public SBModel {
    TULO_OBJECT(TLMRecommendDianPuModel, SBModel)
public:
    std::string merchantId;
    std::string merchantName;
    std::string shopLogoURL;
};
