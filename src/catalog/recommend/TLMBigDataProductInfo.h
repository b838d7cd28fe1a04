#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One recommended product of a guess-you-like reply.
class TLMBigDataProductInfo : public SBModel {
    TULO_OBJECT(TLMBigDataProductInfo, SBModel)
public:
    // The product's group id: the 14th "|"-separated field of maima_param when it has more than 13, else "".
    // Screens put it into the recommendation position code they give the product page.
    std::string strGroupID() const;

    std::string pid; // Goods number.
    std::string sid; // SKU id.
    std::string pn; // Name.
    std::string price; // Sale price, shown after "￥".
    std::string gprice; // A second price, shown nowhere.
    std::string iurl; // Picture address.
    std::string PriceType; // "1" marks a price for the app only.
    std::string maima_param; // Tracking fields separated by "|".
};
