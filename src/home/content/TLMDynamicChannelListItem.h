#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;

// One channel box of the dynamic floor.
class TLMDynamicChannelListItem : public SBModel {
    TULO_OBJECT(TLMDynamicChannelListItem, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMDynamicChannelListItem();

    long long channelType { 0 }; // 0 mobile-exclusive, 1 overseas purchase, 2 selection, 3 group buy.
    std::string channelTitle;
    std::string keyProms;
    std::string promsUrl;
    std::vector<Ref<TLMGoodsListItem>> goodsList;
    std::string infoProms;
};
