#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;

// The rush-buy strip of the current round.
class TLMRushBuyTemplet : public SBModel {
    TULO_OBJECT(TLMRushBuyTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMRushBuyTemplet();

    std::string rondaName;
    std::string rondaId;
    long long delayTime { 0 }; // Seconds left in the round.
    std::vector<Ref<TLMGoodsListItem>> goodsList;
};
