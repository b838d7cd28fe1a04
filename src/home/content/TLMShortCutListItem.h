#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMShortCutPromoItem;

// One shortcut entry.
class TLMShortCutListItem : public SBModel {
    TULO_OBJECT(TLMShortCutListItem, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMShortCutListItem();

    long long menuCode { 0 }; // What the entry opens; the jump-type filter lists the accepted codes.
    std::string menuName;
    std::string menuImg;
    std::string menuLink;
    std::string extendContent;
    std::string plugId;
    std::string fontColor;
    std::vector<Ref<TLMShortCutPromoItem>> promoList;
};
