#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMShortCutListItem;

// The shortcut grid.
class TLMShortCutTemplet : public SBModel {
    TULO_OBJECT(TLMShortCutTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMShortCutTemplet();

    long long platformType { 0 };
    std::string backgroundImg;
    std::vector<Ref<TLMShortCutListItem>> shortcutList;
};
