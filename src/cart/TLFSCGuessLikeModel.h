#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One recommended goods of the cart's guess-you-like strip.
class TLFSCGuessLikeGoodsModel : public SBModel {
    TULO_OBJECT(TLFSCGuessLikeGoodsModel, SBModel)
public:
    std::string abid;
    std::string iurl; // Picture address.
    std::string pid; // Goods number.
    std::string pn; // Goods name.
    std::string price;
    std::string purl;
    std::string maima_param;
    std::string sid; // SKU id.
    // Filled by the cart from a recommendation record: the group id its position tag carries.
    std::string strGroupID;
};

// The cart's guess-you-like recommendation.
class TLFSCGuessLikeModel : public SBModel {
    TULO_OBJECT(TLFSCGuessLikeModel, SBModel)
public:
    std::string abid;
    std::string abv;
    std::string bid;
    std::string bn; // The list's name, the strip's title when set.
    std::string maima;
    std::vector<Ref<TLFSCGuessLikeGoodsModel>> promProductions;
};
